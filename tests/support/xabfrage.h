#pragma once

// What the tests on a private X server ask it about a window: the atom of a name, a property's 32-bit
// values, whether the window is shown. xcb's replies are freed as they go.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace Xabfrage {

struct Frei {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Antwort = std::unique_ptr<T, Frei>;

inline xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const Antwort<xcb_intern_atom_reply_t> a(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr));
    return a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property of the type, as many as it has up to `anzahl`.
inline std::vector<uint32_t> werte(xcb_connection_t* x, xcb_window_t fenster, const char* name,
                                   xcb_atom_t typ, uint32_t anzahl) {
    const Antwort<xcb_get_property_reply_t> p(
        xcb_get_property_reply(x, xcb_get_property(x, 0, fenster, atom(x, name), typ, 0, anzahl), nullptr));
    if (!p || p->format != 32)
        return {};
    const auto* anfang = static_cast<const uint32_t*>(xcb_get_property_value(p.get()));
    return {anfang, anfang + xcb_get_property_value_length(p.get()) / 4};
}

// Shown: mapped, and so is every window it lies in.
inline bool sichtbar(xcb_connection_t* x, xcb_window_t fenster) {
    const Antwort<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, fenster), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace Xabfrage
