#pragma once

// A private X server with openbox on it, for the tests where the window manager's frames matter. It is
// started before the application object, which then connects to it; where it can't be started, `grund()`
// says why (see `Testausgang::nichtsLauffaehig`). A panel of the given height along the screen's foot
// reserves its rows as a desktop's panel does: windows keep out of them. Both end with the test, however it
// ends.
#include "testkind.h"
#include "wartefrist.h"
#include "xabfrage.h"

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

class Fenstermanager {
public:
    explicit Fenstermanager(QSize schirm = QSize(1280, 1024), int leiste = 0) {
        if (!xServerStarten(schirm))
            return;
        if (!wmStarten())
            return;
        if (leiste > 0 && !leisteAufstellen(schirm, leiste))
            return;
        qputenv("DISPLAY", anzeige_);
        qputenv("QT_QPA_PLATFORM", "xcb");
        laeuft_ = true;
    }
    ~Fenstermanager() {
        if (leiste_)
            xcb_disconnect(leiste_);
        beenden(wm_);
        beenden(x_);
    }
    Fenstermanager(const Fenstermanager&) = delete;
    Fenstermanager& operator=(const Fenstermanager&) = delete;

    bool laeuft() const { return laeuft_; }
    QString grund() const { return grund_; }

private:
    static void warte(int ms) {
        const timespec t{0, long(ms) * 1000000L};
        nanosleep(&t, nullptr);
    }

    static void beenden(pid_t& pid) {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
            warte(20);
        if (waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        pid = 0;
    }

    // Starts the program found on the PATH (none: 0), in the environment given, with the one file descriptor
    // closed in it.
    static pid_t starten(const char* programm, const char* argumente[], char** umgebung,
                         int schliessen = -1) {
        const QByteArray pfad =
            QFile::encodeName(QStandardPaths::findExecutable(QString::fromUtf8(programm)));
        if (pfad.isEmpty())
            return 0;
        const pid_t test = getpid();
        const pid_t kind = fork();
        if (kind == 0) {
            MitDemTestBeenden(test);
            if (schliessen >= 0)
                close(schliessen);
            execve(pfad.constData(), const_cast<char**>(argumente), umgebung);
            _exit(127);
        }
        return kind > 0 ? kind : 0;
    }

    bool xServerStarten(QSize schirm) {
        int rohr[2];
        if (pipe(rohr) != 0) {
            grund_ = QStringLiteral("no pipe for the X server's display number");
            return false;
        }
        const QByteArray fd = QByteArray::number(rohr[1]);
        const QByteArray groesse =
            QByteArray::number(schirm.width()) + 'x' + QByteArray::number(schirm.height()) + "x24";
        const char* argumente[] = {"Xvfb",      "-displayfd", fd.constData(),
                                   "-screen",   "0",          groesse.constData(),
                                   "-nolisten", "tcp",        nullptr};
        x_ = starten("Xvfb", argumente, environ, rohr[0]);
        close(rohr[1]);
        if (x_ == 0) {
            close(rohr[0]);
            grund_ = QStringLiteral("Xvfb could not be started");
            return false;
        }
        QByteArray nummer;
        char c = 0;
        while (read(rohr[0], &c, 1) == 1 && c != '\n')
            nummer += c;
        close(rohr[0]);
        bool ok = false;
        nummer.toInt(&ok);
        if (!ok) {
            grund_ = QStringLiteral("Xvfb gave no display");
            return false;
        }
        anzeige_ = ':' + nummer;
        return true;
    }

    bool wmStarten() {
        xcb_connection_t* x = xcb_connect(anzeige_.constData(), nullptr);
        if (xcb_connection_has_error(x)) {
            xcb_disconnect(x);
            grund_ = QStringLiteral("no connection to Xvfb");
            return false;
        }
        // openbox gets the test's environment, on this display.
        QByteArray anzeige = "DISPLAY=" + anzeige_;
        std::vector<char*> umgebung;
        for (char** e = environ; *e; ++e)
            if (qstrncmp(*e, "DISPLAY=", 8) != 0)
                umgebung.push_back(*e);
        umgebung.push_back(anzeige.data());
        umgebung.push_back(nullptr);
        const char* argumente[] = {"openbox", nullptr};
        wm_ = starten("openbox", argumente, umgebung.data());
        if (wm_ == 0) {
            xcb_disconnect(x);
            grund_ = QStringLiteral("openbox could not be started");
            return false;
        }
        // The window manager is up once it names its check window on the root window, and ready once it
        // shows a window asked to be shown: one that comes while it is still starting may be lost.
        const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        bool da = false;
        for (int i = 0; i < Wartefrist / 20 && !da && waitpid(wm_, nullptr, WNOHANG) == 0; ++i) {
            da = Xabfrage::werte(x, wurzel, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1).size() == 1;
            if (!da)
                warte(20);
        }
        da = da && zeigtFenster(x);
        xcb_disconnect(x);
        if (!da) {
            grund_ = QStringLiteral("openbox did not come up on Xvfb");
            return false;
        }
        return true;
    }

    // Whether the window manager shows a window of ours that asks to be shown, asked again now and then.
    bool zeigtFenster(xcb_connection_t* x) {
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        const xcb_window_t probe = xcb_generate_id(x);
        xcb_create_window(x, XCB_COPY_FROM_PARENT, probe, s->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, 0, nullptr);
        bool gezeigt = false;
        for (int i = 0; i < Wartefrist / 20 && !gezeigt && waitpid(wm_, nullptr, WNOHANG) == 0; ++i) {
            if (i % 50 == 0) {
                xcb_map_window(x, probe);
                xcb_flush(x);
            }
            warte(20);
            gezeigt = Xabfrage::sichtbar(x, probe);
        }
        xcb_destroy_window(x, probe);
        xcb_flush(x);
        return gezeigt;
    }

    // A dock window with its struts, as a panel sets them; it lasts as long as its connection.
    bool leisteAufstellen(QSize schirm, int hoehe) {
        leiste_ = xcb_connect(anzeige_.constData(), nullptr);
        if (xcb_connection_has_error(leiste_)) {
            grund_ = QStringLiteral("no connection to Xvfb for the panel");
            return false;
        }
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(leiste_)).data;
        // The height of the first desktop's work area.
        const auto freieHoehe = [&]() -> std::optional<uint32_t> {
            const std::vector<uint32_t> flaeche =
                Xabfrage::werte(leiste_, s->root, "_NET_WORKAREA", XCB_ATOM_CARDINAL, 4);
            return flaeche.size() >= 4 ? std::optional(flaeche[3]) : std::nullopt;
        };
        const xcb_window_t fenster = xcb_generate_id(leiste_);
        xcb_create_window(leiste_, XCB_COPY_FROM_PARENT, fenster, s->root, 0,
                          int16_t(schirm.height() - hoehe), uint16_t(schirm.width()), uint16_t(hoehe), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, 0, nullptr);
        const xcb_atom_t dock = Xabfrage::atom(leiste_, "_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(leiste_, XCB_PROP_MODE_REPLACE, fenster,
                            Xabfrage::atom(leiste_, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
        const uint32_t unten = uint32_t(hoehe);
        const uint32_t strut[12] = {0, 0, 0, unten, 0, 0, 0, 0, 0, 0, 0, uint32_t(schirm.width() - 1)};
        const xcb_atom_t teilweise = Xabfrage::atom(leiste_, "_NET_WM_STRUT_PARTIAL");
        const xcb_atom_t ganz = Xabfrage::atom(leiste_, "_NET_WM_STRUT");
        const auto strutSetzen = [&] {
            xcb_change_property(leiste_, XCB_PROP_MODE_REPLACE, fenster, teilweise, XCB_ATOM_CARDINAL, 32, 12,
                                strut);
            xcb_change_property(leiste_, XCB_PROP_MODE_REPLACE, fenster, ganz, XCB_ATOM_CARDINAL, 32, 4,
                                strut);
            xcb_flush(leiste_);
        };
        strutSetzen();
        xcb_map_window(leiste_, fenster);
        xcb_flush(leiste_);
        // The panel stands once the window manager's work area leaves its rows out. Its struts are set again
        // now and then, which the window manager reads as a change, and it is shown again where it was lost.
        for (int i = 1; i <= Wartefrist / 20; ++i) {
            if (freieHoehe() == uint32_t(schirm.height() - hoehe))
                return true;
            warte(20);
            if (i % 50 == 0) {
                strutSetzen();
                if (!Xabfrage::sichtbar(leiste_, fenster)) {
                    xcb_map_window(leiste_, fenster);
                    xcb_flush(leiste_);
                }
            }
        }
        grund_ = QStringLiteral("openbox did not leave the panel's rows out of its work area");
        return false;
    }

    QByteArray anzeige_;
    QString grund_;
    xcb_connection_t* leiste_ = nullptr;
    pid_t x_ = 0;
    pid_t wm_ = 0;
    bool laeuft_ = false;
};
