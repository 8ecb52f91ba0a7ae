#include "platform/desktop/UXConnection.h"

#include <mutex>

#include "platform/desktop/UDesktop.h"

TXConnection::TXConnection() {
    int screenNumber = 0;
    {
        // Connecting looks up the authority file through a buffer that libXau keeps in a static.
        static std::mutex connecting;
        const std::scoped_lock lock(connecting);
        FConnection.reset(xcb_connect(nullptr, &screenNumber));
    }
    if (IsBroken()) throw EDesktopError("Cannot connect to the X display.");

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(*this));
    while (screenNumber-- > 0) xcb_screen_next(&screens);
    FRoot = screens.data->root;
}

bool TXConnection::HasExtension(xcb_extension_t& extension) const {
    const xcb_query_extension_reply_t* data = xcb_get_extension_data(*this, &extension);
    return data && data->present;
}

bool TXConnection::Succeeds(xcb_void_cookie_t request) const {
    return !TXReply<xcb_generic_error_t>(xcb_request_check(*this, request)) && !IsBroken();
}

TXReply<xcb_generic_event_t> TXConnection::PollEvent() const {
    return TXReply<xcb_generic_event_t>(xcb_poll_for_event(*this));
}

QRect TXConnection::WindowRect(xcb_window_t window) const {
    const auto originRequest = xcb_translate_coordinates(*this, window, FRoot, 0, 0);
    const auto geometry = Await(xcb_get_geometry_reply, xcb_get_geometry(*this, window));
    const auto origin = Await(xcb_translate_coordinates_reply, originRequest);
    return geometry && origin ? QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height) : QRect();
}
