// Where the mouse pointer is, what it looks like and when it clicks, anywhere on the screen and in its own pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "platform/desktop/UDesktop.h"

class TXConnection;

struct TPointerShape {
    /// Premultiplied ARGB32.
    QImage Image;
    QPoint Hotspot;
};

/// Pads a smaller pointer to `side` x `side`, and scales a larger one down together with its hot spot.
TPointerShape FitPointerShape(const TPointerShape& shape, int side);

/// Used by one thread at a time.
class TPointerProbe {
public:
    /// Throws `EDesktopError`.
    TPointerProbe();
    ~TPointerProbe();

    /// Nothing while the pointer is on another X screen.
    std::optional<QPoint> Position() const;
    /// Nothing while the pointer is hidden.
    std::optional<TPointerShape> Shape() const;
    /// Whether the user has exchanged the meanings of the left and right buttons.
    bool AreButtonsSwapped() const;

private:
    std::unique_ptr<TXConnection> FX;
};

/// As it lies on the mouse, whatever meaning the user gave it.
enum class TPhysicalButton { Left, Right };

/// Hears every press of the two buttons for as long as it lives, without taking them from any window.
class TClickWatcher {
public:
    using TListener = std::function<void(TPhysicalButton button, QPoint position)>;

    /// `listener` runs on the watcher's own thread. Throws `EDesktopError`.
    explicit TClickWatcher(TListener listener);
    ~TClickWatcher();

private:
    void Watch(const std::stop_token& stop) const;
    void ReportWaitingClicks() const;

    std::unique_ptr<TXConnection> FX;
    TListener FListener;
    std::jthread FThread;
};
