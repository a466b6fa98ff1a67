// Runs the real program as xscreensaver starts it, against a private X server: into a window the host
// names, into the root window, into a window of its own, and with windows it can't use.
#include "testausgang.h"
#include "testenv.h"
#include "wartefrist.h"
#include "xserver.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <optional>

namespace {

// Title of the running saver's window; the tests find that window among a parent's children by
// this title.
const QString Lauftitel = QStringLiteral("Morvellanquist Word-Screensaver");

// Words drawn on the background show as more than one colour.
bool ZeigtWoerter(const QByteArray& bild) {
    QSet<quint32> farben;
    // Reads the image as 32-bit pixels and keeps only the low 24 bits, so the top byte does not
    // count, and stops at the second colour found. A background with a word on it yields two
    // colours; a plain background yields one.
    for (qsizetype i = 0; i + 4 <= bild.size() && farben.size() < 2; i += 4)
        farben.insert(*reinterpret_cast<const quint32*>(bild.constData() + i) & 0xffffff);
    return farben.size() >= 2;
}

// Window id in hex after "0x", as the host writes it; for example, 4194305 gives "0x400001".
QString Hex(xcb_window_t fenster) {
    return QStringLiteral("0x%1").arg(fenster, 0, 16);
}

// An environment holding only XSCREENSAVER_WINDOW, set to the given text.
QProcessEnvironment Variable(const QString& wert) {
    QProcessEnvironment e;
    e.insert(QStringLiteral("XSCREENSAVER_WINDOW"), wert);
    return e;
}

} // namespace

class TestHostfenster : public QObject {
    Q_OBJECT

    std::optional<SaverTestplatz> platz_;

private:
    // The saver's window appears in the target and draws a word; a key press does
    // not end it, and it goes on drawing.
    void zeichnetUndBleibt(QProcess& saver, const XServer& x, xcb_window_t ziel, QSize groesse) {
        xcb_window_t fenster = 0;
        // On timeout the saver's standard error becomes the failure message.
        QVERIFY2(WarteBis([&] { return (fenster = x.kindMitTitel(ziel, Lauftitel)) != 0; }, Wartefrist),
                 qPrintable(QString::fromLocal8Bit(saver.readAllStandardError())));
        // The saver's window takes the full size of the target.
        QCOMPARE(x.groesse(fenster), groesse);
        QVERIFY(WarteBis([&] { return ZeigtWoerter(x.bild(ziel)); }, Wartefrist));

        // A key goes to both the saver's window and the target; waitForFinished returning false
        // after 300 ms means the saver is still running.
        x.taste(fenster);
        x.taste(ziel);
        QVERIFY(!saver.waitForFinished(300));
        QCOMPARE(x.kindMitTitel(ziel, Lauftitel), fenster);
        // A changed image after the key proves the saver keeps drawing. Since the change may leave
        // only background, the words are awaited again if they are not shown at once.
        const QByteArray nachTaste = x.bild(ziel);
        QVERIFY(WarteBis([&] { return x.bild(ziel) != nachTaste; }, Wartefrist));
        QVERIFY(ZeigtWoerter(x.bild(ziel)) ||
                WarteBis([&] { return ZeigtWoerter(x.bild(ziel)); }, Wartefrist));
    }

private slots:
    // Each test gets a fresh X server and TestEnv; without an X server the test is skipped.
    void init() {
        platz_.emplace();
        if (!platz_->x.laeuft())
            MORV_NICHT_INSTALLIERT("no X server could be started");
    }
    void cleanup() { platz_.reset(); }

    // HEX and DEC stand for the host window in hex and decimal, ROOT for the root window in hex,
    // and "-" leaves the variable unset. In the last row the variable names the root, yet
    // --window-id sends the saver into the host.
    void zeichnetInsHostfenster_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("variable"); // "-" for unset
        QTest::newRow("--root, XSCREENSAVER_WINDOW as the host writes it") << QStringList{"--root"} << "HEX";
        QTest::newRow("-root, XSCREENSAVER_WINDOW decimal") << QStringList{"-root"} << "DEC";
        QTest::newRow("--window-id hexadecimal") << QStringList{"--window-id", "HEX"} << "-";
        QTest::newRow("-window-id decimal") << QStringList{"-window-id", "DEC"} << "-";
        QTest::newRow("--window-id after --root wins over the variable")
            << QStringList{"--root", "--window-id", "HEX"} << "ROOT";
    }
    void zeichnetInsHostfenster() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, variable);
        auto& x = platz_->x;
        auto& env = platz_->env;
        const xcb_window_t host = x.fensterAnlegen(320, 240);
        const auto einsetzen = [&](QString text) {
            return text.replace(QStringLiteral("HEX"), Hex(host))
                .replace(QStringLiteral("DEC"), QString::number(host))
                .replace(QStringLiteral("ROOT"), Hex(x.wurzel()));
        };
        for (QString& a : argumente)
            a = einsetzen(a);

        QProcess saver;
        // An empty QProcessEnvironment is passed when the variable is to stay unset.
        SaverStarten(saver, x, env, argumente,
                     variable == u"-" ? QProcessEnvironment() : Variable(einsetzen(variable)));
        QVERIFY(saver.waitForStarted(Wartefrist));
        zeichnetUndBleibt(saver, x, host, QSize(320, 240));
        // Drawing into the host must not also create a window on the root.
        QVERIFY(!x.kindMitTitel(x.wurzel(), Lauftitel));
        // The saver does not end on keys here, so the test stops it.
        saver.terminate();
        QVERIFY(saver.waitForFinished(Wartefrist));
    }

    // With --root and no variable the saver draws into the root window, which on this server is
    // 640 by 480.
    void wurzelfensterOhneVariable() {
        auto& x = platz_->x;
        auto& env = platz_->env;
        QProcess saver;
        SaverStarten(saver, x, env, {QStringLiteral("--root")});
        QVERIFY(saver.waitForStarted(Wartefrist));
        zeichnetUndBleibt(saver, x, x.wurzel(), QSize(640, 480));
        saver.terminate();
        QVERIFY(saver.waitForFinished(Wartefrist));
    }

    // -window makes a window of the saver's own as a child of the root, and that window also
    // survives a key press.
    void eigenesFenster() {
        auto& x = platz_->x;
        auto& env = platz_->env;
        QProcess saver;
        SaverStarten(saver, x, env, {QStringLiteral("-window")});
        QVERIFY(saver.waitForStarted(Wartefrist));
        xcb_window_t fenster = 0;
        QVERIFY(WarteBis([&] { return (fenster = x.kindMitTitel(x.wurzel(), Lauftitel)) != 0; }, Wartefrist));
        QVERIFY(WarteBis([&] { return ZeigtWoerter(x.bild(fenster)); }, Wartefrist));
        x.taste(fenster);
        QVERIFY(!saver.waitForFinished(300));
        QCOMPARE(x.kindMitTitel(x.wurzel(), Lauftitel), fenster);
        saver.terminate();
        QVERIFY(saver.waitForFinished(Wartefrist));
    }

    void unbrauchbaresFenster_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("variable"); // "-" for unset
        QTest::addColumn<QString>("meldung");
        // Each row must end the saver with exit code 1, the given message on standard error and no
        // window created. GONE stands for the id of a window that no longer exists, and HOST for a
        // valid host window.
        QTest::newRow("variable empty")
            << QStringList{"--root"} << ""
            << "morvquilsaver: XSCREENSAVER_WINDOW is empty: it must name a window";
        QTest::newRow("variable not a number") << QStringList{"--root"} << "abc"
                                               << "morvquilsaver: XSCREENSAVER_WINDOW \"abc\" is not a "
                                                  "window number (decimal, or hexadecimal after 0x)";
        QTest::newRow("variable names no window")
            << QStringList{"-root"} << "GONE"
            << "morvquilsaver: there is no window GONE (XSCREENSAVER_WINDOW)";
        QTest::newRow("--window-id without a number") << QStringList{"--window-id"} << "-"
                                                      << "morvquilsaver: --window-id needs a window number";
        QTest::newRow("--window-id with text after the digits")
            << QStringList{"--window-id", "12abc"} << "-"
            << "morvquilsaver: --window-id \"12abc\" is not a window number (decimal, or hexadecimal after "
               "0x)";
        // Zero is rejected as a window number.
        QTest::newRow("-window-id 0")
            << QStringList{"-window-id", "0"} << "-"
            << "morvquilsaver: -window-id \"0\" is not a window number (decimal, or hexadecimal after 0x)";
        // 4294967296 is 2 to the 32nd, one past the largest 32-bit window id.
        QTest::newRow("--window-id beyond any window")
            << QStringList{"--window-id", "4294967296"} << "-"
            << "morvquilsaver: --window-id \"4294967296\" is not a window number (decimal, or hexadecimal "
               "after 0x)";
        // Here the variable names a valid host, but the gone window given after --window-id
        // decides, and the message names --window-id as the source.
        QTest::newRow("--window-id of a window that is gone")
            << QStringList{"--window-id", "GONE"} << "HOST"
            << "morvquilsaver: there is no window GONE (--window-id)";
        QTest::newRow("an unknown option") << QStringList{"--root", "--fps"} << "HOST"
                                           << "morvquilsaver: unknown option \"--fps\" beside --root";
    }
    void unbrauchbaresFenster() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, variable);
        QFETCH(QString, meldung);
        auto& x = platz_->x;
        auto& env = platz_->env;
        const xcb_window_t host = x.fensterAnlegen(100, 100);
        const xcb_window_t weg = x.verschwundenesFenster();
        const auto einsetzen = [&](QString text) {
            return text.replace(QStringLiteral("GONE"), Hex(weg)).replace(QStringLiteral("HOST"), Hex(host));
        };
        for (QString& a : argumente)
            a = einsetzen(a);

        QProcess saver;
        SaverStarten(saver, x, env, argumente,
                     variable == u"-" ? QProcessEnvironment() : Variable(einsetzen(variable)));
        QVERIFY(saver.waitForFinished(Wartefrist));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(saver.exitCode(), 1);
        // The expected message has its placeholders replaced too; trimmed drops the trailing
        // newline.
        QCOMPARE(QString::fromLocal8Bit(saver.readAllStandardError()).trimmed(), einsetzen(meldung));
        QVERIFY(x.kinder(host).isEmpty());
        QVERIFY(!x.kindMitTitel(x.wurzel(), Lauftitel));
    }

    void folgtDemHostfensterBisEsVerschwindet() {
        auto& x = platz_->x;
        auto& env = platz_->env;
        const xcb_window_t host = x.fensterAnlegen(200, 150);
        QProcess saver;
        SaverStarten(saver, x, env, {QStringLiteral("--root")}, Variable(Hex(host)));
        QVERIFY(saver.waitForStarted(Wartefrist));
        xcb_window_t fenster = 0;
        QVERIFY(WarteBis([&] { return (fenster = x.kindMitTitel(host, Lauftitel)) != 0; }, Wartefrist));

        // xcb takes the values in the order of the mask bits, width before height.
        const uint32_t neu[] = {300, 220};
        xcb_configure_window(x.x(), host, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, neu);
        // Flushing sends the requests to the server so the saver can see the change.
        xcb_flush(x.x());
        QVERIFY(WarteBis([&] { return x.groesse(fenster) == QSize(300, 220); }, Wartefrist));

        // Destroying the host ends the saver with exit code 1 and a message naming the window and
        // where it came from.
        xcb_destroy_window(x.x(), host);
        xcb_flush(x.x());
        QVERIFY(saver.waitForFinished(Wartefrist));
        QCOMPARE(saver.exitCode(), 1);
        QCOMPARE(
            QString::fromLocal8Bit(saver.readAllStandardError()).trimmed(),
            QStringLiteral("morvquilsaver: the window %1 (XSCREENSAVER_WINDOW) has gone").arg(Hex(host)));
    }
};

int main(int argc, char** argv) {
    // A QCoreApplication is enough, since this process only drives the X server and the saver
    // process.
    return Testausgang::ausfuehren<QCoreApplication, TestHostfenster>(argc, argv);
}
#include "tst_hostfenster.moc"
