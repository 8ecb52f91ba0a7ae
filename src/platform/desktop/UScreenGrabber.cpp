#include "platform/desktop/UScreenGrabber.h"

#include <atomic>
#include <cstring>

#include <sys/shm.h>
#include <xcb/shm.h>

#include "platform/desktop/UXConnection.h"

namespace {

constexpr int kBytesPerPixel = 4;
constexpr std::uint32_t kAllPlanes = ~0u;

/// Memory that the X server writes pictures into. It outlives the connection while a picture shows it.
class TSegment {
public:
    TSegment(const TXConnection& x, std::size_t size) : FId(xcb_generate_id(x)) {
        const int memory = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
        void* address = shmat(memory, nullptr, 0);
        if (address != reinterpret_cast<void*>(-1)) FBits.reset(static_cast<uchar*>(address));
        const bool isShared = FBits && x.Succeeds(xcb_shm_attach_checked(x, FId, memory, false));
        // Marked for removal, it goes with its last user even when the process is killed.
        shmctl(memory, IPC_RMID, nullptr);
        if (!isShared) throw EDesktopError("Cannot share memory with the X display.");
    }

    xcb_shm_seg_t Id() const { return FId; }
    uchar* Bits() const { return FBits.get(); }

    std::atomic<bool> IsLent = false;

private:
    xcb_shm_seg_t FId;
    THandle<uchar, shmdt> FBits;
};

/// An image on pixels that `owner` keeps alive, and is destroyed with the image's last copy.
template <class TOwner>
QImage ImageOn(uchar* bits, QSize size, TOwner owner) {
    const auto release = [](void* kept) { delete static_cast<TOwner*>(kept); };
    return {bits, size.width(), size.height(), QImage::Format_RGB32, release, new TOwner(std::move(owner))};
}

/// Under Wayland the X server is only a guest, and its root window is black.
bool IsWayland(const TXConnection& x) {
    constexpr std::string_view kName = "XWAYLAND";
    const auto extension = x.Await(xcb_query_extension_reply, xcb_query_extension(x, kName.size(), kName.data()));
    return qgetenv("XDG_SESSION_TYPE") == "wayland" || (extension && extension->present);
}

bool HasBgraPixels(const TXConnection& x) {
    const auto root = x.Await(xcb_get_geometry_reply, xcb_get_geometry(x, x.Root()));
    return root && (root->depth == 24 || root->depth == 32) &&
           xcb_get_setup(x)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
}

QImage PlaceOnBlack(const QImage& part, QPoint offset, QSize size) {
    QImage whole(size, QImage::Format_RGB32);
    if (whole.isNull()) throw EDesktopError("The capture area is too large.");
    whole.fill(Qt::black);
    for (int y = 0; y < part.height(); ++y) {
        std::memcpy(whole.scanLine(offset.y() + y) + offset.x() * kBytesPerPixel, part.constScanLine(y),
                    part.bytesPerLine());
    }
    return whole;
}

}  // namespace

struct TScreenGrabber::TState {
    QRect Area;
    TGrabMethod Method;
    TXConnection X;
    /// A grab that leaves the root window fails.
    QRect Visible;
    std::vector<std::shared_ptr<TSegment>> Segments;

    void MeasureScreen() {
        Visible = Area & X.WindowRect(X.Root());
        for (const auto& segment : std::exchange(Segments, {})) xcb_shm_detach(X, segment->Id());
    }

    std::shared_ptr<TSegment> FreeSegment() {
        const auto free = std::ranges::find_if(Segments, [](const auto& segment) { return !segment->IsLent; });
        if (free != Segments.end()) return *free;
        const std::size_t size = std::size_t{kBytesPerPixel} * Visible.width() * Visible.height();
        return Segments.emplace_back(std::make_shared<TSegment>(X, size));
    }

    QImage GrabShared() {
        const std::shared_ptr<TSegment> segment = FreeSegment();
        const auto request = xcb_shm_get_image(X, X.Root(), Visible.x(), Visible.y(), Visible.width(), Visible.height(),
                                               kAllPlanes, XCB_IMAGE_FORMAT_Z_PIXMAP, segment->Id(), 0);
        if (!X.Await(xcb_shm_get_image_reply, request)) return {};
        segment->IsLent = true;
        std::shared_ptr<void> loan(nullptr, [segment](void*) { segment->IsLent = false; });
        return ImageOn(segment->Bits(), Visible.size(), std::move(loan));
    }

    QImage GrabByRequest() const {
        auto reply =
            X.Await(xcb_get_image_reply, xcb_get_image(X, XCB_IMAGE_FORMAT_Z_PIXMAP, X.Root(), Visible.x(), Visible.y(),
                                                       Visible.width(), Visible.height(), kAllPlanes));
        if (!reply) return {};
        uchar* bits = xcb_get_image_data(reply.get());
        return ImageOn(bits, Visible.size(), std::move(reply));
    }

    /// Null when the server refuses.
    QImage TryGrab() {
        if (X.IsBroken()) return {};
        if (Visible.isEmpty()) return PlaceOnBlack({}, {}, Area.size());
        QImage part = Method == TGrabMethod::SharedMemory ? GrabShared() : GrabByRequest();
        if (part.isNull() || Visible == Area) return part;
        return PlaceOnBlack(part, Visible.topLeft() - Area.topLeft(), Area.size());
    }
};

TScreenGrabber::TScreenGrabber(const QRect& area, TGrabMethod method) : FState(new TState{area, method}) {
    if (IsWayland(FState->X))
        throw EDesktopError("The screen cannot be captured under Wayland. Please use an X11 session.");
    if (!HasBgraPixels(FState->X)) throw EDesktopError("The screen can only be captured in 24-bit color.");
    if (area.isEmpty()) throw EDesktopError("The capture area is empty.");
    if (method == TGrabMethod::SharedMemory && !FState->X.HasExtension(xcb_shm_id)) {
        throw EDesktopError("Cannot share memory with the X display.");
    }
    FState->MeasureScreen();
    Grab();
}

TScreenGrabber::~TScreenGrabber() = default;

bool TScreenGrabber::CanShareMemory() {
    try {
        const TScreenGrabber probe({0, 0, 1, 1}, TGrabMethod::SharedMemory);
        return true;
    } catch (const EDesktopError&) {
        return false;
    }
}

QImage TScreenGrabber::Grab() {
    if (QImage picture = FState->TryGrab(); !picture.isNull()) return picture;
    // The screen may have shrunk since it was measured.
    FState->MeasureScreen();
    if (QImage picture = FState->TryGrab(); !picture.isNull()) return picture;
    throw EDesktopError("Cannot capture the screen.");
}

void TScreenGrabber::MoveTo(QPoint topLeft) {
    if (topLeft == FState->Area.topLeft()) return;
    FState->Area.moveTopLeft(topLeft);
    FState->MeasureScreen();
}

QImage MakeOpaque(const QImage& grabbed) {
    QImage opaque(grabbed.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(grabbed.constScanLine(y));
        std::transform(row, row + opaque.width(), reinterpret_cast<QRgb*>(opaque.scanLine(y)),
                       [](QRgb pixel) { return pixel | qRgba(0, 0, 0, 255); });
    }
    return opaque;
}

QImage GrabScreen(const QRect& area) {
    return MakeOpaque(TScreenGrabber(area, TGrabMethod::ImageRequests).Grab());
}
