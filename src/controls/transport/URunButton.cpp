#include "controls/transport/URunButton.h"

#include <QKeyEvent>

TRunButton::TRunButton(QWidget* parent, const QString& name) : TControl(parent, name) {
    resize(32, 32);
}

bool TRunButton::Run() {
    if (!Change(FIsRunning, true)) return false;
    // Only the focused control hears of a press elsewhere.
    if (isVisible()) setFocus();
    return true;
}

void TRunButton::Stop() {
    if (Change(FIsRunning, false)) OnStop();
}

void TRunButton::MouseDown(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) Toggle();
}

bool TRunButton::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && TakesKey(static_cast<QKeyEvent*>(event)->key())) {
        event->accept();
        return true;
    }
    return TControl::event(event);
}

void TRunButton::keyPressEvent(QKeyEvent* event) {
    if (!TakesKey(event->key())) {
        TControl::keyPressEvent(event);
    } else if (!event->isAutoRepeat()) {
        Toggle();
    }
}
