#include "core/appstate.h"
#include "fenstermanager.h"
#include "offenehilfe.h"
#include "rahmentest.h"
#include "scriptedui.h"
#include "testausgang.h"
#include "testenv.h"
#include "widgets/hilfe.h"
#include "widgets/hilfefenster.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>

// Where the help opens beside a question or a dialog, on a real X server with a window manager whose frames
// (title bar and borders) are part of every window's place on the screen.
class TstHilfeplatz : public QObject {
    Q_OBJECT

private slots:
    void nebenDemBesitzer_data() {
        QTest::addColumn<bool>("frage"); // a question's message box; else a dialog with its own help
        QTest::addColumn<QPoint>("ort"); // where the owner's frame stands; -1: centred on that axis
        QTest::newRow("question at the screen's foot: help above") << true << QPoint(-1, 880);
        QTest::newRow("question at the left foot: help beside") << true << QPoint(0, 900);
        QTest::newRow("question at the right edge, at the top") << true << QPoint(1000, 0);
        QTest::newRow("dialog in the middle") << false << QPoint(-1, -1);
        QTest::newRow("dialog at the left foot") << false << QPoint(0, 700);
    }
    // The help stands whole on the screen, its frame included, and covers nothing of its owner's frame.
    void nebenDemBesitzer() {
        QFETCH(bool, frage);
        QFETCH(QPoint, ort);
        TestEnv env;
        ScriptedUi ui;
        AppState app;
        app.setUi(&ui);
        app.HilfePfad = QCoreApplication::applicationDirPath() + QStringLiteral("/Help.html");
        QVERIFY(QFile::exists(app.HilfePfad));

        QMessageBox box(QMessageBox::Question, QStringLiteral("Reset"),
                        QStringLiteral("Should unit 'x' be reset?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Help);
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Settings"));
        dialog.resize(480, 360);
        QDialog& besitzer = frage ? static_cast<QDialog&>(box) : dialog;
        besitzer.setWindowModality(Qt::ApplicationModal);
        besitzer.show();
        QTRY_VERIFY_WITH_TIMEOUT(Gerahmt(&besitzer), Wartefrist);
        const QRect schirm = besitzer.screen()->availableGeometry();
        const QSize groesse = MitRahmen(&besitzer).size();
        QPoint ziel = ort;
        if (ziel.x() < 0)
            ziel.setX(schirm.center().x() - groesse.width() / 2);
        if (ziel.y() < 0)
            ziel.setY(schirm.center().y() - groesse.height() / 2);
        // Kept whole on the screen, as the window manager would keep it.
        ziel.setX(std::min(ziel.x(), schirm.right() + 1 - groesse.width()));
        ziel.setY(std::min(ziel.y(), schirm.bottom() + 1 - groesse.height()));
        QVERIFY2(RahmenSetzen(&besitzer, QRect(ziel, groesse)), qPrintable(Lage(MitRahmen(&besitzer))));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == &besitzer, Wartefrist);

        HilfeThemaZeigen(app, 20);
        HilfeFenster* hilfe = OffeneHilfe();
        QVERIFY(hilfe);
        QCOMPARE(hilfe->parentWidget(), &besitzer);
        QTRY_VERIFY_WITH_TIMEOUT(Gerahmt(hilfe), Wartefrist);
        const QRect h = MitRahmen(hilfe);
        const QRect b = MitRahmen(&besitzer);
        const QString lage = QStringLiteral("help %1, owner %2").arg(Lage(h), Lage(b));
        QVERIFY2(schirm.contains(h), qPrintable(lage));
        QVERIFY2(!h.intersects(b), qPrintable(lage));
        hilfe->close();
    }
};

int main(int argc, char** argv) {
    const Fenstermanager wm;
    if (!wm.laeuft())
        return Testausgang::nichtsLauffaehig(wm.grund() + QStringLiteral(": the frames can't be tried"),
                                             true);
    return Testausgang::ausfuehren<QApplication, TstHilfeplatz>(argc, argv);
}

#include "tst_hilfeplatz.moc"
