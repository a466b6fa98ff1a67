#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "scriptedui.h"
#include "shell/frmvokabeltrainer.h"
#include "shell/hauptstart.h"
#include "testenv.h"
#include "widgets/programmstart.h"
#include "widgets/singleinstance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <cstdio>

// A second start while the program runs: it raises the running main window, or says the program runs
// while only the splash is up. The test program starts itself as the second process ("--zweite <name>").
namespace {

int zweiteInstanz(const QString& name) {
    ScriptedUi ui;
    AppState st;
    st.setUi(&ui);
    SingleInstance instanz(name);
    std::printf("%s\n", EinzigeInstanz(st, instanz) ? "weiter" : "ende");
    for (const auto& m : ui.meldungen)
        std::printf("%s\n", qPrintable(m.text));
    return 0;
}

QStringList zweiterStart(const QString& name) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--zweite"), name});
    if (!p.waitForStarted())
        return {QStringLiteral("not started")};
    QElapsedTimer uhr;
    uhr.start();
    while (p.state() != QProcess::NotRunning && uhr.elapsed() < 20000)
        QTest::qWait(20); // the running instance answers on its event loop
    return QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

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
    QVERIFY(erste.sichern());
    Hauptstart start(app, erste);

    // Only the splash: nothing to raise.
    QCOMPARE(zweiterStart(name),
             (QStringList{QStringLiteral("ende"), QStringLiteral("Morvellanquist is already running.")}));

    QTRY_VERIFY_WITH_TIMEOUT(start.hauptfenster() && start.hauptfenster()->isVisible(), 10000);
    FrmVokabelTrainer* haupt = start.hauptfenster();
    haupt->setMeldungsziel(&ui);
    haupt->showMinimized();
    QTRY_VERIFY(haupt->isMinimized());
    QCOMPARE(zweiterStart(name), QStringList{QStringLiteral("ende")});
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
