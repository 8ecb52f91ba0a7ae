#include "controls/dialogs/UDialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QWindow>

#include "controls/popups/UPopup.h"
#include "platform/base/UScope.h"

namespace {

void CenterOver(QWidget& window, const QWidget* owner) {
    const QRect area = WorkAreaNear(owner ? owner->geometry().center() : QCursor::pos());
    QRect bounds = window.rect();
    bounds.moveCenter(owner ? owner->geometry().center() : area.center());
    window.setGeometry(MovedInside(bounds, area));
}

}  // namespace

TDialog::TDialog(Qt::WindowFlags flags) {
    setWindowFlags(flags);
    setWindowModality(Qt::ApplicationModal);
    // A dialog may be the only window on screen without being the end of the program.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void TDialog::ShowModal() {
    const QWidget* owner = DialogOwner();
    if (!testAttribute(Qt::WA_Moved)) CenterOver(*this, owner);
    create();
    if (owner) windowHandle()->setTransientParent(owner->windowHandle());

    QEventLoop loop;
    const TScopedValue running(FLoop, &loop);
    show();
    if (isVisible()) loop.exec(QEventLoop::DialogExec);
}

void TDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
    } else {
        TControl::keyPressEvent(event);
    }
}

void TDialog::hideEvent(QHideEvent* event) {
    // A spontaneous one only says that the window was minimised.
    if (FLoop && !event->spontaneous()) FLoop->quit();
}

QWidget* DialogOwner() {
    QWidgetList candidates{QApplication::activeModalWidget(), QApplication::activeWindow()};
    candidates += QApplication::topLevelWidgets();
    for (QWidget* window : std::as_const(candidates)) {
        if (!window || !window->isVisible()) continue;
        if (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog) return window;
    }
    return nullptr;
}
