#include "controls/popups/UDropDownControl.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include "controls/popups/UPopup.h"

QRect TDropDownControl::KeptOnScreen(QRect below) const {
    const QRect anchor = ScreenRect(*this);
    const QRect area = WorkAreaNear(anchor.center());
    if (below.bottom() > area.bottom() && anchor.top() - below.height() >= area.top()) {
        below.moveTop(anchor.top() - below.height());
    }
    return MovedInside(below, area);
}

void TDropDownControl::MouseDown(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || FIsDown) return;
    const QPointer self(this);
    TPopup* popup = OpenPopup();
    if (!self || !popup || popup->IsClosed()) return;
    Change(FIsDown, true);
    popup->OnClosed = [this] {
        Change(FIsDown, false);
        LeaveUnlessPointedAt();
    };
}

// The pop-up held the pointer meanwhile, so nothing told the control when the pointer left it for the pop-up, and
// nothing will: it would keep its hover look until the pointer came back.
void TDropDownControl::LeaveUnlessPointedAt() {
    if (!IsHovered() || rect().contains(mapFromGlobal(QCursor::pos()))) return;
    setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(this, &leave);
}
