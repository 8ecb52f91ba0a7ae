#include "editor/shell/window/UInputFilter.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMouseEvent>

#include "controls/canvas/UD2DScrollBox.h"
#include "controls/lists/UVAlignBox.h"
#include "editor/shell/window/UMainActions.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/text/editor/UVTextEditor.h"

namespace {

bool IsPress(const QEvent& event) {
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

bool IsRightPress(const QEvent& event) {
    return IsPress(event) && static_cast<const QMouseEvent&>(event).button() == Qt::RightButton;
}

void FocusViewUnderCursor(const QWheelEvent& event) {
    for (QWidget* widget = QApplication::widgetAt(event.globalPosition().toPoint()); widget;
         widget = widget->parentWidget()) {
        if (dynamic_cast<TD2DScrollBox*>(widget) || dynamic_cast<TVAlignBox*>(widget)) return widget->setFocus();
    }
}

}  // namespace

TInputFilter::TInputFilter(const QWidget& window) : FWindow(window) {
    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { OnUpdateActions(); });
}

bool TInputFilter::eventFilter(QObject* receiver, QEvent* event) {
    const bool startsCommand = IsPress(*event) || event->type() == QEvent::ShortcutOverride;
    const bool isHandled = Filter(*receiver, *event);
    if (startsCommand) OnUpdateActions();
    return isHandled;
}

bool TInputFilter::Filter(QObject& receiver, QEvent& event) {
    if (VTimeline().Playing()) {
        if (IsRightPress(event)) VTimeline().Stop();
        return false;
    }
    // While a text is edited, the wheel still scrolls the view under the mouse.
    const bool isEditing = VTextEditor().Active();
    const bool isHandled = isEditing && VTextEditor().ProcessMessage(receiver, event);
    if (event.type() == QEvent::Wheel && receiver.isWindowType())
        FocusViewUnderCursor(static_cast<QWheelEvent&>(event));
    return isEditing ? isHandled : PlayOnSpace(receiver, event);
}

bool TInputFilter::PlayOnSpace(const QObject& receiver, const QEvent& event) {
    if (event.type() != QEvent::KeyPress || static_cast<const QKeyEvent&>(event).key() != Qt::Key_Space) return false;
    const auto* widget = dynamic_cast<const QWidget*>(&receiver);
    if (!widget || widget->window() != &FWindow || IsTyping()) return false;
    if (!static_cast<const QKeyEvent&>(event).isAutoRepeat()) OnPlay();
    return true;
}
