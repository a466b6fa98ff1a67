#pragma once

// Windows among the frames of a real window manager (tests/support/fenstermanager.h), judged as X has them
// and not by the program's own idea of them, which lags behind: where a window's frame stands, whether the
// window manager has framed it and done what the program asked of it.
#include "wartefrist.h"
#include "xabfrage.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace Rahmen {

using Xabfrage::Antwort;

inline xcb_connection_t* qtVerbindung() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

inline void rundgang(xcb_connection_t* x) {
    const Antwort<xcb_get_input_focus_reply_t> a(
        xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

// A window of the test's own, unmapped, that the window manager never takes in: asked for the extents a
// frame round it would have, it answers by setting them on the window.
class Abgleich {
public:
    Abgleich() {
        if (xcb_connection_has_error(x_))
            return;
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
        wurzel_ = s->root;
        fenster_ = xcb_generate_id(x_);
        const uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(x_, XCB_COPY_FROM_PARENT, fenster_, wurzel_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, s->root_visual, XCB_CW_EVENT_MASK, &maske);
        frage_ = Xabfrage::atom(x_, "_NET_REQUEST_FRAME_EXTENTS");
        antwort_ = Xabfrage::atom(x_, "_NET_FRAME_EXTENTS");
    }
    ~Abgleich() { xcb_disconnect(x_); }
    Abgleich(const Abgleich&) = delete;
    Abgleich& operator=(const Abgleich&) = delete;

    // Asks the window manager.
    void fragen() {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = fenster_;
        e.type = frage_;
        xcb_send_event(x_, 0, wurzel_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(x_);
    }
    // Whether it has answered by now; or is gone, which there is no more waiting for.
    bool beantwortet() {
        while (const Antwort<xcb_generic_event_t> a{xcb_poll_for_event(x_)}) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(a.get());
            if ((a->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && p->window == fenster_ &&
                p->atom == antwort_)
                return true;
        }
        return xcb_connection_has_error(x_);
    }

private:
    xcb_connection_t* x_ = xcb_connect(nullptr, nullptr);
    xcb_window_t wurzel_ = 0;
    xcb_window_t fenster_ = 0;
    xcb_atom_t frage_ = XCB_ATOM_NONE;
    xcb_atom_t antwort_ = XCB_ATOM_NONE;
};

// Waits until the window manager has done everything the program asked of X up to now, and the program has
// had the events that came of it. The window manager deals with what reaches it in turn: once it has
// answered a question asked after the program's requests reached X, it has dealt with them.
inline void abgleichen() {
    xcb_connection_t* qt = qtVerbindung();
    if (!qt)
        return;
    static Abgleich abgleich;
    rundgang(qt);
    abgleich.fragen();
    // The program goes on meanwhile, as it would with no test looking.
    if (!QTest::qWaitFor([] { return abgleich.beantwortet(); }, Wartefrist))
        return;
    rundgang(qt); // the events of what the window manager did are read now
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// A window as X has it, in the screen's own pixels: its inside, and the extents of the frame the window
// manager put round it.
struct XFenster {
    QRect innen;
    QMargins raender;
    bool operator==(const XFenster&) const = default;
};

// The window as X has it where the window manager has framed it: shown, taken into its frame and told the
// frame's extents.
inline std::optional<XFenster> xFenster(const QWidget* w) {
    xcb_connection_t* x = qtVerbindung();
    if (!x || !w->isVisible() || !w->windowHandle())
        return {};
    const auto f = xcb_window_t(w->windowHandle()->winId());
    const Antwort<xcb_query_tree_reply_t> baum(xcb_query_tree_reply(x, xcb_query_tree(x, f), nullptr));
    const std::vector<uint32_t> r = Xabfrage::werte(x, f, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);
    if (!Xabfrage::sichtbar(x, f) || !baum || baum->parent == baum->root || r.size() != 4)
        return {};
    const Antwort<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(x, xcb_get_geometry(x, f), nullptr));
    const Antwort<xcb_translate_coordinates_reply_t> ort(
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, f, baum->root, 0, 0), nullptr));
    if (!g || !ort)
        return {};
    return XFenster{QRect(ort->dst_x, ort->dst_y, g->width, g->height),
                    QMargins(int(r[0]), int(r[2]), int(r[1]), int(r[3]))};
}

// The screen's pixels in the program's, rounded as Qt rounds them.
inline qreal massstab(const QWidget* w) {
    return w->windowHandle() ? w->windowHandle()->devicePixelRatio() : 1.0;
}
inline QRect logisch(const QRect& r, qreal m) {
    return {QPoint(qRound(r.x() / m), qRound(r.y() / m)),
            QSize(qRound(r.width() / m), qRound(r.height() / m))};
}
inline QMargins logisch(const QMargins& r, qreal m) {
    return {qRound(r.left() / m), qRound(r.top() / m), qRound(r.right() / m), qRound(r.bottom() / m)};
}

// What a look at the window finds: X's frame, and the program's idea of it.
struct Blick {
    std::optional<XFenster> x;
    QRect geometrie;
    QMargins raender;
    bool sichtbar = false;
    bool operator==(const Blick&) const = default;

    // Framed, shown to the program, and the program's idea of its place and frame is X's.
    bool stimmt(qreal m) const {
        return x && sichtbar && logisch(x->innen, m) == geometrie && logisch(x->raender, m) == raender;
    }
};

inline Blick blick(const QWidget* w) {
    return {xFenster(w), w->geometry(), w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins(),
            w->windowHandle() && w->windowHandle()->isExposed()};
}

} // namespace Rahmen

// The frame round the window as X has it now, in the program's pixels; empty until the window manager has
// framed the window.
inline QRect MitRahmen(const QWidget* w) {
    const std::optional<Rahmen::XFenster> x = Rahmen::xFenster(w);
    return x ? Rahmen::logisch(x->innen.marginsAdded(x->raender), Rahmen::massstab(w)) : QRect();
}

// Framed and at rest: the window manager has framed the window and done all the program asked of it, the
// program knows the window's place and frame as X has them, and a second look, after the window manager has
// caught up again, finds nothing changed. To be waited for: QTRY_VERIFY_WITH_TIMEOUT(Gerahmt(w),
// Wartefrist).
inline bool Gerahmt(const QWidget* w) {
    const QPointer<const QWidget> fenster(w);
    Rahmen::abgleichen();
    if (!fenster)
        return false;
    const Rahmen::Blick vorher = Rahmen::blick(w);
    Rahmen::abgleichen();
    return fenster && vorher.stimmt(Rahmen::massstab(w)) && Rahmen::blick(w) == vorher;
}

// Puts the window's frame on `ziel` and waits until the window manager has it there, framed and at rest;
// false where it never gets there. The inside is placed: the widget's own idea of its frame, which a move
// would go by, may lag.
inline bool RahmenSetzen(QWidget* w, const QRect& ziel) {
    w->setGeometry(ziel.marginsRemoved(w->windowHandle()->frameMargins()));
    return QTest::qWaitFor([&] { return Gerahmt(w) && MitRahmen(w) == ziel; }, Wartefrist);
}

// A rectangle as a message shows it.
inline QString Lage(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Empty where the frame lies on the free area the window manager leaves on the screen, else where it lies.
// Judged in the screen's own pixels, so that the program's rounding of a scaled screen plays no part.
inline QString AusserhalbDesSchirms(const QWidget* w) {
    const std::optional<Rahmen::XFenster> x = Rahmen::xFenster(w);
    if (!x)
        return QStringLiteral("not framed");
    xcb_connection_t* v = Rahmen::qtVerbindung();
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(v)).data;
    const std::vector<uint32_t> flaeche = Xabfrage::werte(v, s->root, "_NET_WORKAREA", XCB_ATOM_CARDINAL, 4);
    const QRect frei = flaeche.size() == 4
                           ? QRect(int(flaeche[0]), int(flaeche[1]), int(flaeche[2]), int(flaeche[3]))
                           : QRect(0, 0, s->width_in_pixels, s->height_in_pixels);
    if (frei.contains(x->innen.marginsAdded(x->raender)))
        return {};
    const QRect freiLogisch = Rahmen::logisch(frei, Rahmen::massstab(w));
    return QStringLiteral("frame %1 off the free area %2x%3")
        .arg(Lage(MitRahmen(w)))
        .arg(freiLogisch.width())
        .arg(freiLogisch.height());
}
