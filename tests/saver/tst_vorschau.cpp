// Runs the real program against a private X server: the preview inside a host window, and the full screen
// saver ending on a key. Skipped when no X server can be started.
#include "testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <xcb/xcb.h>

namespace {

class XServer {
public:
    XServer() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        prozess_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        if (!prozess_.waitForStarted(2000))
            return;
        QByteArray ausgabe;
        QElapsedTimer uhr;
        uhr.start();
        while (!ausgabe.contains('\n') && uhr.elapsed() < 5000 && prozess_.state() == QProcess::Running) {
            prozess_.waitForReadyRead(100);
            ausgabe += prozess_.readAllStandardOutput();
        }
        bool ok = false;
        const int nummer = ausgabe.trimmed().toInt(&ok);
        if (!ok)
            return;
        anzeige_ = QStringLiteral(":%1").arg(nummer);
        verbindung_ = xcb_connect(anzeige_.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(verbindung_)) {
            xcb_disconnect(verbindung_);
            verbindung_ = nullptr;
        }
    }
    ~XServer() {
        if (verbindung_)
            xcb_disconnect(verbindung_);
        if (prozess_.state() != QProcess::NotRunning) {
            prozess_.terminate();
            if (!prozess_.waitForFinished(2000))
                prozess_.kill();
            prozess_.waitForFinished(1000);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool laeuft() const { return verbindung_ != nullptr; }
    QString anzeige() const { return anzeige_; }
    xcb_connection_t* x() const { return verbindung_; }
    xcb_window_t wurzel() const { return xcb_setup_roots_iterator(xcb_get_setup(verbindung_)).data->root; }

    xcb_window_t fensterAnlegen(int breite, int hoehe) const {
        const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(verbindung_)).data;
        const xcb_window_t fenster = xcb_generate_id(verbindung_);
        const uint32_t hintergrund[] = {0xffffff};
        xcb_create_window(verbindung_, XCB_COPY_FROM_PARENT, fenster, bildschirm->root, 20, 20,
                          uint16_t(breite), uint16_t(hoehe), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          bildschirm->root_visual, XCB_CW_BACK_PIXEL, hintergrund);
        xcb_map_window(verbindung_, fenster);
        xcb_flush(verbindung_);
        return fenster;
    }

    QList<xcb_window_t> kinder(xcb_window_t fenster) const {
        QList<xcb_window_t> liste;
        xcb_query_tree_reply_t* baum =
            xcb_query_tree_reply(verbindung_, xcb_query_tree(verbindung_, fenster), nullptr);
        if (!baum)
            return liste;
        const xcb_window_t* k = xcb_query_tree_children(baum);
        for (int i = 0; i < xcb_query_tree_children_length(baum); ++i)
            liste << k[i];
        std::free(baum);
        return liste;
    }

    bool sichtbar(xcb_window_t fenster) const {
        auto* a = xcb_get_window_attributes_reply(verbindung_,
                                                  xcb_get_window_attributes(verbindung_, fenster), nullptr);
        const bool ja = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return ja;
    }

    QSize groesse(xcb_window_t fenster) const {
        auto* g = xcb_get_geometry_reply(verbindung_, xcb_get_geometry(verbindung_, fenster), nullptr);
        const QSize s = g ? QSize(g->width, g->height) : QSize();
        std::free(g);
        return s;
    }

    QString titel(xcb_window_t fenster) const {
        auto* p = xcb_get_property_reply(
            verbindung_,
            xcb_get_property(verbindung_, 0, fenster, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        QString t;
        if (p)
            t = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(p)),
                                  xcb_get_property_value_length(p));
        std::free(p);
        return t;
    }

    // The colour of one pixel of a window, as 0xRRGGBB.
    quint32 pixel(xcb_window_t fenster, int x, int y) const {
        auto* bild = xcb_get_image_reply(verbindung_,
                                         xcb_get_image(verbindung_, XCB_IMAGE_FORMAT_Z_PIXMAP, fenster,
                                                       int16_t(x), int16_t(y), 1, 1, 0xffffffff),
                                         nullptr);
        quint32 wert = 0;
        if (bild && xcb_get_image_data_length(bild) >= 4) {
            const uint8_t* d = xcb_get_image_data(bild);
            wert = quint32(d[2]) << 16 | quint32(d[1]) << 8 | d[0];
        }
        std::free(bild);
        return wert;
    }

    void taste(xcb_window_t fenster) const {
        xcb_key_press_event_t e{};
        e.response_type = XCB_KEY_PRESS;
        e.detail = 65; // space on the usual keymaps
        e.root = wurzel();
        e.event = fenster;
        e.same_screen = 1;
        xcb_send_event(verbindung_, 0, fenster, XCB_EVENT_MASK_KEY_PRESS, reinterpret_cast<const char*>(&e));
        xcb_flush(verbindung_);
    }

private:
    QProcess prozess_;
    QString anzeige_;
    xcb_connection_t* verbindung_ = nullptr;
};

bool WarteBis(const std::function<bool()>& bedingung, int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms)
            return false;
        QTest::qSleep(30);
    }
    return true;
}

} // namespace

class TestVorschau : public QObject {
    Q_OBJECT

private:
    void starten(QProcess& p, const XServer& x, const TestEnv& env, const QStringList& argumente) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("DISPLAY"), x.anzeige());
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), env.pfad(QStringLiteral("config")));
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), env.pfad());
        umgebung.insert(QStringLiteral("HOME"), env.pfad());
        p.setProcessEnvironment(umgebung);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("morvquilsaver")),
                argumente);
        QVERIFY(p.waitForStarted(3000));
    }

private slots:
    void vorschauImHostfenster() {
        XServer x;
        if (!x.laeuft())
            QSKIP("no X server could be started");
        TestEnv env;
        const xcb_window_t host = x.fensterAnlegen(200, 150);

        QProcess saver;
        starten(saver, x, env, {QStringLiteral("/p"), QString::number(host)});
        QVERIFY(
            WarteBis([&] { return !x.kinder(host).isEmpty() && x.sichtbar(x.kinder(host).first()); }, 5000));
        const xcb_window_t kind = x.kinder(host).first();
        QCOMPARE(x.groesse(kind), QSize(200, 150));
        QCOMPARE(x.titel(kind), QStringLiteral("Morvellanquist Word-Screensaver Preview"));
        // The first word's background.
        QVERIFY(WarteBis([&] { return x.pixel(host, 2, 2) == 0x3c91aa; }, 3000));

        // A second preview ends at once and leaves the first alone.
        QProcess zweiter;
        starten(zweiter, x, env, {QStringLiteral("/p"), QStringLiteral("0x%1").arg(host, 0, 16)});
        QVERIFY(zweiter.waitForFinished(3000));
        QCOMPARE(x.kinder(host).size(), 1);
        QCOMPARE(saver.state(), QProcess::Running);

        // The host goes away: the preview ends.
        xcb_destroy_window(x.x(), host);
        xcb_flush(x.x());
        QVERIFY(saver.waitForFinished(3000));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    }

    void vorschauOhneGueltigesHostfenster_data() {
        QTest::addColumn<QString>("eltern");
        QTest::newRow("no number") << QString();
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("a window that is gone") << QStringLiteral("GONE");
        QTest::newRow("beyond any window") << QStringLiteral("99999999999");
    }
    void vorschauOhneGueltigesHostfenster() {
        QFETCH(QString, eltern);
        XServer x;
        if (!x.laeuft())
            QSKIP("no X server could be started");
        TestEnv env;
        if (eltern == u"GONE") {
            const xcb_window_t weg = x.fensterAnlegen(50, 50);
            xcb_destroy_window(x.x(), weg);
            xcb_flush(x.x());
            eltern = QString::number(weg);
        }
        QProcess saver;
        starten(saver, x, env,
                QStringList{QStringLiteral("/p")} + (eltern.isEmpty() ? QStringList() : QStringList{eltern}));
        QVERIFY(saver.waitForFinished(3000));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    }

    void vollbildEndetMitTaste() {
        XServer x;
        if (!x.laeuft())
            QSKIP("no X server could be started");
        TestEnv env;
        QProcess saver;
        starten(saver, x, env, {QStringLiteral("/s")});
        xcb_window_t fenster = 0;
        QVERIFY(WarteBis(
            [&] {
                for (const xcb_window_t k : x.kinder(x.wurzel())) {
                    if (x.titel(k) == u"Morvellanquist Word-Screensaver" && x.sichtbar(k))
                        fenster = k;
                }
                return fenster != 0;
            },
            5000));
        QCOMPARE(x.groesse(fenster), QSize(640, 480));
        QTest::qSleep(200);
        QCOMPARE(saver.state(), QProcess::Running);
        x.taste(fenster);
        QVERIFY(saver.waitForFinished(3000));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    }
};

QTEST_GUILESS_MAIN(TestVorschau)
#include "tst_vorschau.moc"
