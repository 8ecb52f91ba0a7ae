#include "controls/base/UCancelMode.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

namespace {

QEvent::Type CancelModeType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void Notify(QWidget* focused, const QWidget* sender) {
    TCancelModeEvent notice(sender);
    if (focused) QApplication::sendEvent(focused, &notice);
}

QWidget* WidgetOfWindow(const QObject* window) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window) return widget;
    }
    return nullptr;
}

void NotifyOfPress(const QObject* window, const QMouseEvent& press) {
    // An open pop-up gets every press, whichever window the system names.
    QWidget* pressed = QApplication::activePopupWidget();
    if (!pressed) pressed = WidgetOfWindow(window);
    if (!pressed) return;
    const QWidget* child = pressed->childAt(pressed->mapFromGlobal(press.globalPosition().toPoint()));
    Notify(pressed->focusWidget(), child ? child : pressed);
}

}  // namespace

TCancelModeEvent::TCancelModeEvent(const QWidget* sender) : QEvent(CancelModeType()), Sender(sender) {}

const TCancelModeEvent* TCancelModeEvent::From(const QEvent& event) {
    return event.type() == CancelModeType() ? static_cast<const TCancelModeEvent*>(&event) : nullptr;
}

TCancelModeFilter::TCancelModeFilter() {
    qApp->installEventFilter(this);
}

bool TCancelModeFilter::eventFilter(QObject* receiver, QEvent* event) {
    // The window sees a press first. By the time a widget sees it, the focus has already moved.
    if (event->type() == QEvent::MouseButtonPress && receiver->isWindowType()) {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        if (press.button() == Qt::LeftButton) NotifyOfPress(receiver, press);
    } else if (event->type() == QEvent::Show) {
        if (const auto* menu = dynamic_cast<QMenu*>(receiver))
            Notify(QApplication::focusWidget(), menu->parentWidget());
    }
    return false;
}
