#pragma once

// A private X server for the tests that run the real screensaver: windows to draw into, what they show,
// and input sent to them. Tests skip when no X server can be started.
#include "testenv.h"
#include "testkind.h"
#include "wartefrist.h"
#include "xabfrage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <xcb/xcb.h>

class XServer {
public:
    XServer() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        // The server ends with the test, however the test ends.
        prozess_.setChildProcessModifier([test = getpid()] { MitDemTestBeenden(test); });
        prozess_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        if (!prozess_.waitForStarted(Wartefrist))
            return;
        // Its display's number, once it is up; a busy machine may take long for that.
        QByteArray ausgabe;
        while (!ausgabe.contains('\n') && prozess_.waitForReadyRead(Wartefrist))
            ausgabe += prozess_.readAllStandardOutput();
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

    // The id of a window that was made and is gone again.
    xcb_window_t verschwundenesFenster() const {
        const xcb_window_t fenster = fensterAnlegen(50, 50);
        xcb_destroy_window(verbindung_, fenster);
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

    bool sichtbar(xcb_window_t fenster) const { return Xabfrage::sichtbar(verbindung_, fenster); }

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

    // Everything a window shows, its children included, as raw pixels.
    QByteArray bild(xcb_window_t fenster) const {
        const QSize s = groesse(fenster);
        auto* b = xcb_get_image_reply(verbindung_,
                                      xcb_get_image(verbindung_, XCB_IMAGE_FORMAT_Z_PIXMAP, fenster, 0, 0,
                                                    uint16_t(s.width()), uint16_t(s.height()), 0xffffffff),
                                      nullptr);
        QByteArray daten;
        if (b)
            daten = QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(b)),
                               xcb_get_image_data_length(b));
        std::free(b);
        return daten;
    }

    // A mapped child of the window with exactly this title; 0 when there is none.
    xcb_window_t kindMitTitel(xcb_window_t fenster, const QString& titel) const {
        for (const xcb_window_t k : kinder(fenster)) {
            if (this->titel(k) == titel && sichtbar(k))
                return k;
        }
        return 0;
    }

    // A key pressed while the window has the keyboard focus.
    void taste(xcb_window_t fenster) const {
        xcb_set_input_focus(verbindung_, XCB_INPUT_FOCUS_POINTER_ROOT, fenster, XCB_CURRENT_TIME);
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

// What each test of the real screensaver starts from: a private X server of its own and a test folder. The
// test class makes a fresh one in init(), which skips the test when no X server could be started.
struct SaverTestplatz {
    XServer x;
    TestEnv env;
};

inline bool WarteBis(const std::function<bool()>& bedingung, int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms)
            return false;
        QTest::qSleep(30);
    }
    return true;
}

// The real screensaver beside the test program, on this X server, with the test's own settings and data.
inline void SaverStarten(QProcess& p, const XServer& x, const TestEnv& env, const QStringList& argumente,
                         const QProcessEnvironment& dazu = {}) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("XSCREENSAVER_WINDOW"));
    umgebung.insert(QStringLiteral("DISPLAY"), x.anzeige());
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), env.pfad(QStringLiteral("config")));
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), env.pfad());
    umgebung.insert(QStringLiteral("HOME"), env.pfad());
    umgebung.insert(dazu);
    p.setProcessEnvironment(umgebung);
    p.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("morvquilsaver")),
            argumente);
}
