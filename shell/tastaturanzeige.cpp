#include "shell/tastaturanzeige.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

Tastaturanzeige TastaturanzeigeLesen() {
    Tastaturanzeige t;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return t;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return t;
    // The locked modifiers: Lock is Caps Lock, Mod2 is Num Lock on every usual keyboard map.
    xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, screen->root), nullptr);
    if (!r)
        return t;
    t.verfuegbar = true;
    t.capsLock = (r->mask & XCB_MOD_MASK_LOCK) != 0;
    t.numLock = (r->mask & XCB_MOD_MASK_2) != 0;
    std::free(r);
    return t;
}
