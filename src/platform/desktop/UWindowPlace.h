// Where a window of this program stands as the X server has it. Qt learns of the window manager's moves from events
// that it may not have handled yet, or may have read wrongly; what a recording takes is what the server shows.
#pragma once

#include <QRect>
#include <memory>
#include <optional>

#include "platform/desktop/UDesktopWindows.h"

class TXConnection;

/// Returns once the X server has carried out what this program has asked of its windows so far, such as a new shape.
void SyncWindowRequests();

/// Used by one thread at a time. Rectangles are in root-window coordinates, in the screen's own pixels.
class TWindowPlace {
public:
    /// Throws `EDesktopError`.
    explicit TWindowPlace(TWindowId window);
    ~TWindowPlace();

    TWindowId Window() const { return FWindow; }
    /// Nothing once the window has gone.
    std::optional<QRect> Rect() const;
    /// The whole screen, with all its monitors.
    QRect Screen() const;

    /// Sends the requests that this program has made for the window, and waits a moment for the window manager to
    /// carry them out. Some window managers push a window that grows past the screen's edge back onto the screen;
    /// where it stands elsewhere than `wanted` at `wanted`'s size, it is asked once more for the place alone, which
    /// they grant. Gives where the window then stands.
    ///
    /// It blocks its thread, which for the program's own windows is the main one. For each of its two requests it
    /// waits at most half a second, which a live window manager answers within milliseconds, so that one that has
    /// hung freezes the windows for a second at most. An answer that leaves the window elsewhere than `wanted` is
    /// followed while further moves come within 100 ms of each other, as from a window manager that moves the frame
    /// it keeps around the window in steps. One that refuses to put the window partly off the screen, or answers too
    /// late, leaves it elsewhere than `wanted`: what counts is where the window stands, as this gives it and `Rect`
    /// reads it, never `wanted`.
    std::optional<QRect> Settle(const QRect& wanted) const;

private:
    /// Until the place is `wanted`, or the window manager has had its say.
    std::optional<QRect> AwaitAnswer(const QRect& wanted) const;
    /// Whether the window was moved or resized, or the window manager said where it stands, before `timeoutMs`.
    bool AwaitConfigure(int timeoutMs) const;

    std::unique_ptr<TXConnection> FX;
    TWindowId FWindow;
};
