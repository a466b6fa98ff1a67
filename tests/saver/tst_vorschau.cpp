// Runs the real program against a private X server: the preview inside a host window, and the full screen
// saver ending on a key. Skipped when no X server can be started.
#include "testausgang.h"
#include "testenv.h"
#include "wartefrist.h"
#include "xserver.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <optional>

class TestVorschau : public QObject {
    Q_OBJECT

    std::optional<SaverTestplatz> platz_;

private:
    // Forwards the saver's standard error to the test's own, so its messages appear in the test
    // log, then starts it and waits for the start.
    void starten(QProcess& p, const XServer& x, const TestEnv& env, const QStringList& argumente) {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        SaverStarten(p, x, env, argumente);
        QVERIFY(p.waitForStarted(Wartefrist));
    }

private slots:
    void init() {
        platz_.emplace();
        if (!platz_->x.laeuft())
            MORV_NICHT_INSTALLIERT("no X server could be started");
    }
    void cleanup() { platz_.reset(); }

    void vorschauImHostfenster() {
        auto& x = platz_->x;
        auto& env = platz_->env;
        const xcb_window_t host = x.fensterAnlegen(200, 150);

        QProcess saver;
        // /p takes the host window id, here in decimal.
        starten(saver, x, env, {QStringLiteral("/p"), QString::number(host)});
        // Waits until the host has a visible child, the preview window.
        QVERIFY(WarteBis([&] { return !x.kinder(host).isEmpty() && x.sichtbar(x.kinder(host).first()); },
                         Wartefrist));
        const xcb_window_t kind = x.kinder(host).first();
        // The preview fills the host exactly.
        QCOMPARE(x.groesse(kind), QSize(200, 150));
        QCOMPARE(x.titel(kind), QStringLiteral("Morvellanquist Word-Screensaver Preview"));
        // The first word's background.
        QVERIFY(WarteBis([&] { return x.pixel(host, 2, 2) == 0x3c91aa; }, Wartefrist));

        // A second preview ends at once and leaves the first alone.
        QProcess zweiter;
        // The same host given in hex is accepted as well.
        starten(zweiter, x, env, {QStringLiteral("/p"), QStringLiteral("0x%1").arg(host, 0, 16)});
        QVERIFY(zweiter.waitForFinished(Wartefrist));
        // Still one child: the second saver added no window, and the first kept running.
        QCOMPARE(x.kinder(host).size(), 1);
        QCOMPARE(saver.state(), QProcess::Running);

        // The host goes away: the preview ends.
        xcb_destroy_window(x.x(), host);
        xcb_flush(x.x());
        // Destroying the host ends the first preview with a normal exit.
        QVERIFY(saver.waitForFinished(Wartefrist));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    }

    // Each row gives /p an unusable host: none, zero, a window that is gone, or a number beyond
    // any 32-bit id. The saver must end by itself, normally.
    void vorschauOhneGueltigesHostfenster_data() {
        QTest::addColumn<QString>("eltern");
        QTest::newRow("no number") << QString();
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("a window that is gone") << QStringLiteral("GONE");
        QTest::newRow("beyond any window") << QStringLiteral("99999999999");
    }
    void vorschauOhneGueltigesHostfenster() {
        QFETCH(QString, eltern);
        auto& x = platz_->x;
        auto& env = platz_->env;
        // GONE becomes the decimal id of a window that no longer exists.
        if (eltern == u"GONE")
            eltern = QString::number(x.verschwundenesFenster());
        QProcess saver;
        starten(saver, x, env,
                QStringList{QStringLiteral("/p")} + (eltern.isEmpty() ? QStringList() : QStringList{eltern}));
        QVERIFY(saver.waitForFinished(Wartefrist));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    }

    void vollbildEndetMitTaste() {
        auto& x = platz_->x;
        auto& env = platz_->env;
        QProcess saver;
        // /s runs full screen, so the saver's window covers the whole 640 by 480 root.
        starten(saver, x, env, {QStringLiteral("/s")});
        xcb_window_t fenster = 0;
        QVERIFY(WarteBis(
            [&] {
                fenster = x.kindMitTitel(x.wurzel(), QStringLiteral("Morvellanquist Word-Screensaver"));
                return fenster != 0;
            },
            Wartefrist));
        QCOMPARE(x.groesse(fenster), QSize(640, 480));
        // Shown, and so able to take the focus the key comes with.
        QVERIFY(WarteBis([&] { return x.sichtbar(fenster); }, Wartefrist));
        QCOMPARE(saver.state(), QProcess::Running);
        // Here a key ends the saver.
        x.taste(fenster);
        QVERIFY(saver.waitForFinished(Wartefrist));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    }
};

int main(int argc, char** argv) {
    // A QCoreApplication is enough, as the windows belong to the saver process.
    return Testausgang::ausfuehren<QCoreApplication, TestVorschau>(argc, argv);
}
#include "tst_vorschau.moc"
