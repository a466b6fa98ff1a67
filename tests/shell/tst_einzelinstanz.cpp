#include "../widgets/zweiterstart.h"
#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "scriptedui.h"
#include "shell/frmvokabeltrainer.h"
#include "shell/hauptstart.h"
#include "testenv.h"
#include "wartefrist.h"

#include <QApplication>
#include <QTest>

// A second start while the program runs: it raises the running main window, or says the program runs
// while only the splash is up. The test program starts itself as the second process ("--zweite <name>").
class TstEinzelinstanz : public QObject {
    Q_OBJECT
private slots:
    void zweiterStartHebtHauptfenster();
};

void TstEinzelinstanz::zweiterStartHebtHauptfenster() {
    TestEnv env;
    Einstellungsspeicher s;
    s.schreibe(Einstellung::LoginAnzeigen, 0);
    s.schreibe(Einstellung::TipAnzeigen, 0);
    AppState app;
    ScriptedUi ui;
    app.setUi(&ui);
    app.BenutzerPfad = env.pfad();
    app.AppInfoDuration = 0;
    const QString name = QStringLiteral("MorvquilMutexShell%1").arg(QCoreApplication::applicationPid());
    SingleInstance erste(name);
    QCOMPARE(erste.sichern(), SingleInstance::Sicherung::Erhalten);
    Hauptstart start(app, erste);

    // Only the splash: nothing to raise.
    QCOMPARE(andererProzess(QStringLiteral("--zweite"), name),
             (QStringList{QStringLiteral("ende"),
                          QStringLiteral("Morvellanquist is already running.|16|Morvellanquist")}));

    QTRY_VERIFY_WITH_TIMEOUT(start.hauptfenster() && start.hauptfenster()->isVisible(), Wartefrist);
    FrmVokabelTrainer* haupt = start.hauptfenster();
    haupt->setMeldungsziel(&ui);
    haupt->showMinimized();
    QTRY_VERIFY(haupt->isMinimized());
    QCOMPARE(andererProzess(QStringLiteral("--zweite"), name), QStringList{QStringLiteral("ende")});
    QVERIFY(!haupt->isMinimized());
    QVERIFY(haupt->isVisible());
    app.setUi(&ui);
}

int main(int argc, char* argv[]) {
    QApplication a(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--zweite")
        return zweiteInstanz(QString::fromLocal8Bit(argv[2]));
    TstEinzelinstanz t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_einzelinstanz.moc"
