#include "support/widgets/UTestInput.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include "platform/base/UError.h"
#include "support/UTestWait.h"

namespace {

/// A place in a window, which stays when the widget that named it goes. It is kept in the window's coordinates, so
/// that it follows the window when the window manager moves it meanwhile.
struct TSpot {
    TSpot(const QWidget& widget, TMousePoint point)
        : Window(widget.window()->windowHandle()),
          Local(widget.mapTo(widget.window(), point.value_or(widget.rect().center()))),
          FGlobal(widget.mapToGlobal(point.value_or(widget.rect().center()))) {
        if (!Window) throw EError("The widget's window is not shown.");
    }

    /// Where the place is now; where it was for a window that has gone.
    QPoint Global() const { return Window ? Window->mapToGlobal(Local) : FGlobal; }

    QPointer<QWindow> Window;
    QPoint Local;

private:
    QPoint FGlobal;
};

Qt::MouseButtons heldButtons;
QPointer<QWindow> enteredWindow;

void Send(const TSpot& spot, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
          bool followsClosely = false) {
    // Qt makes a double click of two presses by their time stamps.
    static int time = 0;
    time += followsClosely ? 1 : 10 * QApplication::doubleClickInterval();
    if (type != QEvent::MouseMove) heldButtons.setFlag(button, type == QEvent::MouseButtonPress);
    // A release whose window is gone must still reach Qt, which would otherwise take the button for held.
    QWindow* window = spot.Window && spot.Window->isVisible() ? spot.Window.data() : nullptr;
    const QPoint global = spot.Global();
    const QPoint local = window ? spot.Local : global;
    const qreal scale = qApp->devicePixelRatio();
    qt_handleMouseEvent(window, window ? QPointF(local) : local * scale, window ? QPointF(global) : global * scale,
                        heldButtons, button, type, modifiers, time);
    FlushEvents();
}

void Enter(QWindow* window, QPoint global) {
    if (enteredWindow == window) return;
    if (QWindow* left = std::exchange(enteredWindow, window)) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(left, &leave);
    }
    if (!window) return;
    const QPoint local = window->mapFromGlobal(global);
    QEnterEvent enter(local, local, global);
    QApplication::sendEvent(window, &enter);
}

void MoveTo(const TSpot& spot, Qt::KeyboardModifiers modifiers = {}) {
    if (!heldButtons) Enter(spot.Window, spot.Global());
    Send(spot, QEvent::MouseMove, Qt::NoButton, modifiers);
}

void ClickAt(const TSpot& spot, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool followsClosely) {
    Send(spot, QEvent::MouseButtonPress, button, modifiers, followsClosely);
    Send(spot, QEvent::MouseButtonRelease, button, modifiers, true);
}

}  // namespace

void ShowWindow(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!WaitUntil([&] { return window.windowHandle()->isExposed() && window.isActiveWindow(); })) {
        throw EError("The window did not appear.");
    }
}

void Hover(QWidget& widget, TMousePoint point) {
    MoveTo({widget, point});
}

void HoverAway() {
    Enter(nullptr, {});
}

void Press(QWidget& widget, TMousePoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const TSpot spot(widget, point);
    MoveTo(spot, modifiers);
    Send(spot, QEvent::MouseButtonPress, button, modifiers);
}

void Release(QWidget& widget, TMousePoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const TSpot spot(widget, point);
    MoveTo(spot, modifiers);
    Send(spot, QEvent::MouseButtonRelease, button, modifiers);
}

void Click(QWidget& widget, TMousePoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const TSpot spot(widget, point);
    MoveTo(spot, modifiers);
    ClickAt(spot, button, modifiers, false);
}

void DoubleClick(QWidget& widget, TMousePoint point) {
    const TSpot spot(widget, point);
    MoveTo(spot);
    ClickAt(spot, Qt::LeftButton, {}, false);
    ClickAt(spot, Qt::LeftButton, {}, true);
}

void Drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
    const TSpot middle(widget, (from + to) / 2);
    const TSpot end(widget, to);
    Press(widget, from, Qt::LeftButton, modifiers);
    MoveTo(middle, modifiers);
    MoveTo(end, modifiers);
    Send(end, QEvent::MouseButtonRelease, Qt::LeftButton, modifiers);
}

void Wheel(QWidget& widget, int delta, TMousePoint point, Qt::KeyboardModifiers modifiers) {
    const TSpot spot(widget, point);
    MoveTo(spot, modifiers);
    QWheelEvent wheel(spot.Local, spot.Global(), {}, {0, delta}, heldButtons, modifiers, Qt::NoScrollPhase, false);
    // Only a spontaneous wheel event passes from a widget that ignores it to its parent.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(spot.Window, &wheel);
    FlushEvents();
}

void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget.window()->windowHandle(), key, modifiers);
    FlushEvents();
}

void TypeText(QWidget& widget, const QString& text) {
    const QPointer window = widget.window()->windowHandle();
    for (const char character : text.toLatin1()) {
        if (window) QTest::keyClick(window.data(), character);
    }
    FlushEvents();
}
