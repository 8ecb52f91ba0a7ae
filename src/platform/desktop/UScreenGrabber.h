// Copying a rectangle of the screen, in its own pixels and without the pointer.
#pragma once

#include <QImage>
#include <QRect>
#include <memory>

#include "platform/desktop/UDesktop.h"

enum class TGrabMethod { SharedMemory, ImageRequests };

/// Used by one thread at a time.
class TScreenGrabber {
public:
    /// Throws `EDesktopError` where capture cannot work: without a display, under Wayland, or by that method.
    TScreenGrabber(const QRect& area, TGrabMethod method);
    ~TScreenGrabber();

    /// Whether the X server can share memory with this process; a remote one cannot.
    static bool CanShareMemory();

    /// The area now, as BGRA rows without padding; black outside the screen. Throws `EDesktopError`.
    /// The fourth byte is not alpha: an encoder takes the picture as it is, a painter needs `MakeOpaque`.
    /// The picture is the caller's to keep, on any thread; its memory serves a later grab once it is let go.
    QImage Grab();

    /// Keeps the size; what then lies outside the screen is black.
    void MoveTo(QPoint topLeft);

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

/// A grabbed picture as a premultiplied image to paint and save.
QImage MakeOpaque(const QImage& grabbed);

/// One opaque picture of the area. Throws `EDesktopError`.
QImage GrabScreen(const QRect& area);
