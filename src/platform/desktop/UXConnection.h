// A connection to the X server. Only the desktop modules include this; each thread that needs one opens its own.
#pragma once

#include <QRect>
#include <cstdlib>
#include <vector>

#include <xcb/xcb.h>

#include "platform/base/UHandle.h"

inline void FreeXReply(void* reply) {
    std::free(reply);
}

template <class T>
using TXReply = THandle<T, FreeXReply>;

class TXConnection {
public:
    /// Throws `EDesktopError` when there is no X server to talk to.
    TXConnection();

    operator xcb_connection_t*() const { return FConnection.get(); }
    xcb_window_t Root() const { return FRoot; }
    int FileDescriptor() const { return xcb_get_file_descriptor(*this); }
    bool IsBroken() const { return xcb_connection_has_error(*this) != 0; }
    bool HasExtension(xcb_extension_t& extension) const;

    /// Waits for the answer to a request; null when it failed, as it does for a window that has just gone.
    template <class TReply, class TCookie>
    TXReply<TReply> Await(TReply* (*reply)(xcb_connection_t*, TCookie, xcb_generic_error_t**), TCookie cookie) const {
        xcb_generic_error_t* error = nullptr;
        TXReply<TReply> answer(reply(*this, cookie, &error));
        FreeXReply(error);
        return answer;
    }

    /// Waits until the server has carried out a `_checked` request.
    bool Succeeds(xcb_void_cookie_t request) const;

    /// The next event that has arrived, or null.
    TXReply<xcb_generic_event_t> PollEvent() const;

    /// In root coordinates; empty for a window that has gone.
    QRect WindowRect(xcb_window_t window) const;

private:
    THandle<xcb_connection_t, xcb_disconnect> FConnection;
    xcb_window_t FRoot = XCB_NONE;
};

/// Without the bit that marks an event sent by another client.
inline int EventType(const xcb_generic_event_t& event) {
    return event.response_type & 0x7F;
}
