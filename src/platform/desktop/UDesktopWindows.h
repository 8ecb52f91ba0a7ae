// The windows of all programs, as the window manager knows them. Rectangles are in the screen's own pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/UDesktop.h"

using TWindowId = std::uint32_t;

struct TDesktopWindow {
    TWindowId Id = 0;
    QString Title;
    bool IsResizable = false;
};

/// A window can close at any moment; it then has no bounds and no icon, and requests about it do nothing.
class TDesktopWindows {
public:
    /// Throws `EDesktopError`.
    TDesktopWindows();
    ~TDesktopWindows();

    /// The programs' top-level windows, minimised ones included, topmost first.
    std::vector<TDesktopWindow> List() const;
    /// The rectangle of every window on view, topmost first and inner windows before those that contain them.
    std::vector<QRect> VisibleRects() const;

    /// With the frame, without any shadow.
    std::optional<QRect> FrameBounds(TWindowId window) const;
    /// The program's icon nearest above `side` in size; null when it has none.
    QImage Icon(TWindowId window, int side) const;

    /// Restores a minimised window, raises it and gives it the focus.
    void Activate(TWindowId window) const;
    /// Un-maximises the window and makes `bounds` its `FrameBounds`, as far as its size rules allow.
    void SetFrameBounds(TWindowId window, const QRect& bounds) const;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};
