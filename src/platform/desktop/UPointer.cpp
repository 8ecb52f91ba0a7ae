#include "platform/desktop/UPointer.h"

#include <poll.h>
#include <sys/socket.h>
#include <xcb/xfixes.h>
#include <xcb/xinput.h>

#include "platform/desktop/UXConnection.h"

namespace {

constexpr std::uint32_t kLeftButton = 1;
constexpr std::uint32_t kRightButton = 3;

std::optional<QPoint> PointerPosition(const TXConnection& x) {
    const auto pointer = x.Await(xcb_query_pointer_reply, xcb_query_pointer(x, x.Root()));
    if (!pointer || !pointer->same_screen) return std::nullopt;
    return QPoint(pointer->root_x, pointer->root_y);
}

/// The smallest size from the top-left corner that holds every visible pixel.
QSize InkedSize(const QImage& image) {
    QSize inked(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0) inked = inked.expandedTo({x + 1, y + 1});
        }
    }
    return inked;
}

bool SelectRawButtonPresses(const TXConnection& x) {
    if (!x.HasExtension(xcb_input_id)) return false;
    // From version 2.1 on, raw events also arrive while another program holds the pointer.
    if (!x.Await(xcb_input_xi_query_version_reply, xcb_input_xi_query_version(x, 2, 2))) return false;
    const struct {
        xcb_input_event_mask_t Head{.deviceid = XCB_INPUT_DEVICE_ALL_MASTER, .mask_len = 1};
        std::uint32_t Bits = XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
    } mask;
    return x.Succeeds(xcb_input_xi_select_events_checked(x, x.Root(), 1, &mask.Head));
}

}  // namespace

TPointerShape FitPointerShape(const TPointerShape& shape, int side) {
    // Themes leave wide empty margins, which must not shrink the pointer itself.
    const QSize inked = InkedSize(shape.Image);
    const int extent = std::max({side, inked.width(), inked.height()});
    const QImage square = shape.Image.copy(0, 0, extent, extent);
    const QPoint hotspot = shape.Hotspot * side / extent;
    return {square.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            {std::min(hotspot.x(), side - 1), std::min(hotspot.y(), side - 1)}};
}

TPointerProbe::TPointerProbe() : FX(std::make_unique<TXConnection>()) {
    if (!FX->HasExtension(xcb_xfixes_id) ||
        !FX->Await(xcb_xfixes_query_version_reply, xcb_xfixes_query_version(*FX, 4, 0))) {
        throw EDesktopError("The X display does not report the mouse pointer.");
    }
}

TPointerProbe::~TPointerProbe() = default;

std::optional<QPoint> TPointerProbe::Position() const {
    return PointerPosition(*FX);
}

std::optional<TPointerShape> TPointerProbe::Shape() const {
    const auto cursor = FX->Await(xcb_xfixes_get_cursor_image_reply, xcb_xfixes_get_cursor_image(*FX));
    if (!cursor) return std::nullopt;
    const auto* bits = reinterpret_cast<const uchar*>(xcb_xfixes_get_cursor_image_cursor_image(cursor.get()));
    const QImage image(bits, cursor->width, cursor->height, QImage::Format_ARGB32_Premultiplied);
    // Programs hide the pointer by giving it a blank picture.
    if (InkedSize(image).isEmpty()) return std::nullopt;
    return TPointerShape{image.copy(), {cursor->xhot, cursor->yhot}};
}

bool TPointerProbe::AreButtonsSwapped() const {
    const auto mapping = FX->Await(xcb_get_pointer_mapping_reply, xcb_get_pointer_mapping(*FX));
    return mapping && mapping->map_len > 0 && xcb_get_pointer_mapping_map(mapping.get())[0] == kRightButton;
}

TClickWatcher::TClickWatcher(TListener listener)
    : FX(std::make_unique<TXConnection>()), FListener(std::move(listener)) {
    if (!SelectRawButtonPresses(*FX)) throw EDesktopError("The X display does not report mouse clicks.");
    FThread = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

TClickWatcher::~TClickWatcher() = default;

void TClickWatcher::Watch(const std::stop_token& stop) const {
    pollfd connection{.fd = FX->FileDescriptor(), .events = POLLIN};
    const std::stop_callback wake(stop, [socket = connection.fd] { shutdown(socket, SHUT_RD); });
    for (ReportWaitingClicks(); !stop.stop_requested() && !FX->IsBroken(); ReportWaitingClicks()) {
        poll(&connection, 1, -1);
    }
}

void TClickWatcher::ReportWaitingClicks() const {
    while (const auto event = FX->PollEvent()) {
        if (EventType(*event) != XCB_GE_GENERIC) continue;
        const auto& press = reinterpret_cast<const xcb_input_raw_button_press_event_t&>(*event);
        if (press.detail != kLeftButton && press.detail != kRightButton) continue;
        // A raw press carries no position, so it is asked for at once.
        if (const std::optional<QPoint> position = PointerPosition(*FX)) {
            FListener(press.detail == kLeftButton ? TPhysicalButton::Left : TPhysicalButton::Right, *position);
        }
    }
}
