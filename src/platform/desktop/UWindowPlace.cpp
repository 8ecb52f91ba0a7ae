#include "platform/desktop/UWindowPlace.h"

#include <QDeadlineTimer>
#include <QGuiApplication>

#include <QtGui/qguiapplication_platform.h>
#include <poll.h>

#include "platform/desktop/UXConnection.h"

namespace {

// A live window manager answers within milliseconds (25 ms at most on a machine loaded far past its cores), but this
// waits on the main thread: one that has hung freezes the program's windows this long for each request.
constexpr int kAnswerPatienceMs = 500;
// Once it has answered, it may still be moving the frame that it keeps around the window.
constexpr int kSettleMs = 100;

/// Qt's own connection, which holds requests back until its event loop runs.
xcb_connection_t* ToolkitConnection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

void SendToolkitRequests() {
    if (xcb_connection_t* toolkit = ToolkitConnection()) xcb_flush(toolkit);
}

}  // namespace

void SyncWindowRequests() {
    // The server answers a request only after those sent before it.
    if (xcb_connection_t* toolkit = ToolkitConnection()) {
        FreeXReply(xcb_get_input_focus_reply(toolkit, xcb_get_input_focus(toolkit), nullptr));
    }
}

TWindowPlace::TWindowPlace(TWindowId window) : FX(std::make_unique<TXConnection>()), FWindow(window) {}

TWindowPlace::~TWindowPlace() = default;

std::optional<QRect> TWindowPlace::Rect() const {
    const QRect rect = FX->WindowRect(FWindow);
    return rect.isEmpty() ? std::nullopt : std::optional(rect);
}

QRect TWindowPlace::Screen() const {
    return FX->WindowRect(FX->Root());
}

std::optional<QRect> TWindowPlace::Settle(const QRect& wanted) const {
    constexpr std::uint32_t kConfigures = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    constexpr std::uint32_t kNothing = XCB_EVENT_MASK_NO_EVENT;
    // Listening starts before the requests leave, so that no answer is missed.
    FX->Succeeds(xcb_change_window_attributes_checked(*FX, FWindow, XCB_CW_EVENT_MASK, &kConfigures));
    SendToolkitRequests();
    std::optional<QRect> rect = AwaitAnswer(wanted);
    if (rect && *rect != wanted && rect->size() == wanted.size()) {
        const std::uint32_t place[] = {static_cast<std::uint32_t>(wanted.x()), static_cast<std::uint32_t>(wanted.y())};
        xcb_configure_window(*FX, FWindow, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        xcb_flush(*FX);
        rect = AwaitAnswer(wanted);
    }
    FX->Succeeds(xcb_change_window_attributes_checked(*FX, FWindow, XCB_CW_EVENT_MASK, &kNothing));
    while (FX->PollEvent()) {
    }
    return rect;
}

std::optional<QRect> TWindowPlace::AwaitAnswer(const QRect& wanted) const {
    const QDeadlineTimer patience(kAnswerPatienceMs);
    for (bool isAnswered = false;; isAnswered = true) {
        const std::optional<QRect> rect = Rect();
        if (!rect || *rect == wanted) return rect;
        const auto left = static_cast<int>(patience.remainingTime());
        if (left <= 0 || !AwaitConfigure(isAnswered ? std::min(left, kSettleMs) : left)) return rect;
    }
}

bool TWindowPlace::AwaitConfigure(int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    pollfd connection{.fd = FX->FileDescriptor(), .events = POLLIN};
    for (;;) {
        bool isConfigured = false;
        // Replies to earlier requests may have brought events along, which the socket no longer shows.
        while (const auto event = FX->PollEvent()) {
            if (EventType(*event) != XCB_CONFIGURE_NOTIFY) continue;
            isConfigured |= reinterpret_cast<const xcb_configure_notify_event_t&>(*event).window == FWindow;
        }
        if (isConfigured) return true;
        if (deadline.hasExpired() || FX->IsBroken()) return false;
        poll(&connection, 1, static_cast<int>(deadline.remainingTime()));
    }
}
