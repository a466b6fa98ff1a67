#pragma once

// A private X server with openbox on it, for the tests where the window manager's frames matter. It is
// started before the application object, which then connects to it; where it can't be started, `grund()`
// says why (see `Testausgang::nichtsLauffaehig`).
#include <QByteArray>
#include <QSize>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

class Fenstermanager {
public:
    explicit Fenstermanager(QSize schirm = QSize(1280, 1024)) {
        if (!xServerStarten(schirm))
            return;
        if (!wmStarten())
            return;
        qputenv("DISPLAY", anzeige_);
        qputenv("QT_QPA_PLATFORM", "xcb");
        laeuft_ = true;
    }
    ~Fenstermanager() {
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

    bool xServerStarten(QSize schirm) {
        int rohr[2];
        if (pipe(rohr) != 0) {
            grund_ = QStringLiteral("no pipe for the X server's display number");
            return false;
        }
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
        const QByteArray fd = QByteArray::number(rohr[1]);
        const QByteArray groesse =
            QByteArray::number(schirm.width()) + 'x' + QByteArray::number(schirm.height()) + "x24";
        const char* argumente[] = {"Xvfb",      "-displayfd", fd.constData(),
                                   "-screen",   "0",          groesse.constData(),
                                   "-nolisten", "tcp",        nullptr};
        const int fehler =
            posix_spawnp(&x_, "Xvfb", &aktionen, nullptr, const_cast<char**>(argumente), environ);
        posix_spawn_file_actions_destroy(&aktionen);
        close(rohr[1]);
        if (fehler != 0) {
            x_ = 0;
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
        if (posix_spawnp(&wm_, "openbox", nullptr, nullptr, const_cast<char**>(argumente), umgebung.data()) !=
            0) {
            wm_ = 0;
            xcb_disconnect(x);
            grund_ = QStringLiteral("openbox could not be started");
            return false;
        }
        // The window manager is up once it names its check window on the root window.
        const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        const QByteArray name = "_NET_SUPPORTING_WM_CHECK";
        auto* atomAntwort =
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t atom = atomAntwort ? atomAntwort->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(atomAntwort);
        bool da = false;
        for (int i = 0; i < 500 && !da && waitpid(wm_, nullptr, WNOHANG) == 0; ++i) {
            auto* p = xcb_get_property_reply(x, xcb_get_property(x, 0, wurzel, atom, XCB_ATOM_WINDOW, 0, 1),
                                             nullptr);
            da = p && xcb_get_property_value_length(p) == 4;
            std::free(p);
            if (!da)
                warte(20);
        }
        xcb_disconnect(x);
        if (!da) {
            grund_ = QStringLiteral("openbox did not come up on Xvfb");
            return false;
        }
        return true;
    }

    QByteArray anzeige_;
    QString grund_;
    pid_t x_ = 0;
    pid_t wm_ = 0;
    bool laeuft_ = false;
};
