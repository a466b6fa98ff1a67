/*
 * X11 helpers over the XCB connection Qt opened: measure a foreign window, find the current
 * screen's root, embed a widget in a foreign window and watch that window. VorschauEinbetten
 * measures the target, wraps it as a QWindow and reparents the widget's native window into it at
 * full size. Elternwaechter then polls the target's geometry on a timer and signals a new size or
 * that the window is gone. Without an X11 connection they give no value.
 */
#include "saver/vorschau.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <limits>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* XVerbindung() {
    // Null without a QGuiApplication or on a platform other than X11.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

bool GueltigeFensternummer(qint64 fenster) {
    // X window numbers are 32-bit and 0 means none, so only 1 to 4294967295 passes before the cast
    // to xcb_drawable_t.
    return fenster > 0 && fenster <= qint64(std::numeric_limits<quint32>::max());
}

} // namespace

std::optional<QSize> FremdfensterGroesse(qint64 fenster) {
    xcb_connection_t* verbindung = XVerbindung();
    if (!verbindung || !GueltigeFensternummer(fenster))
        return std::nullopt;
    xcb_generic_error_t* fehler = nullptr;
    xcb_get_geometry_reply_t* antwort =
        xcb_get_geometry_reply(verbindung, xcb_get_geometry(verbindung, xcb_drawable_t(fenster)), &fehler);
    // The error is only freed; a failed request shows as a null reply.
    std::free(fehler);
    if (!antwort)
        return std::nullopt;
    const QSize groesse(antwort->width, antwort->height);
    std::free(antwort);
    return groesse;
}

std::optional<qint64> Wurzelfenster() {
    xcb_connection_t* verbindung = XVerbindung();
    if (!verbindung)
        return std::nullopt;
    // The screen DISPLAY names, as the connection was opened.
    char* rechner = nullptr;
    int anzeige = 0;
    int bildschirm = 0;
    // A DISPLAY that doesn't parse falls back to screen 0.
    if (!xcb_parse_display(nullptr, &rechner, &anzeige, &bildschirm))
        bildschirm = 0;
    std::free(rechner);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(verbindung));
    // Stopping at it.rem > 1 keeps the last screen when the number is too high: a screen number of
    // 3 with two screens gives the second screen's root.
    for (int i = 0; i < bildschirm && it.rem > 1; ++i)
        xcb_screen_next(&it);
    // No value only when the setup lists no screen at all.
    return it.rem > 0 ? std::optional<qint64>(it.data->root) : std::nullopt;
}

std::optional<QSize> VorschauEinbetten(QWidget* fenster, qint64 eltern) {
    const auto groesse = FremdfensterGroesse(eltern);
    if (!groesse)
        return std::nullopt;
    QWindow* host = QWindow::fromWinId(WId(eltern));
    if (!host)
        return std::nullopt;
    // The native-window attribute and winId() create a platform window so that windowHandle is not
    // null and can be reparented; showing without activating keeps the focus where it was.
    fenster->setAttribute(Qt::WA_NativeWindow);
    fenster->setAttribute(Qt::WA_ShowWithoutActivating);
    fenster->winId();
    QWindow* eigenes = fenster->windowHandle();
    if (!eigenes)
        return std::nullopt;
    // Placed at 0,0 with the host size measured above, so the widget fills the host.
    eigenes->setParent(host);
    fenster->setGeometry(0, 0, groesse->width(), groesse->height());
    fenster->show();
    return groesse;
}

// The timer is a child of the watcher and goes with it; the first check runs one interval after
// construction.
Elternwaechter::Elternwaechter(qint64 eltern, QSize groesse, int intervallMs, QObject* parent)
    : QObject(parent)
    , eltern_(eltern)
    , groesse_(groesse)
    , timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, &Elternwaechter::pruefen);
    timer_->start(intervallMs);
}

void Elternwaechter::pruefen() {
    const auto groesse = FremdfensterGroesse(eltern_);
    if (!groesse) {
        // The timer stops first, so verschwunden fires only once even if the event loop keeps
        // running.
        timer_->stop();
        emit verschwunden();
    } else if (groesse != groesse_) {
        groesse_ = groesse;
        emit groesseGeaendert(*groesse);
    }
}
