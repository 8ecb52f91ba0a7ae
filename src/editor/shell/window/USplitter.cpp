#include "editor/shell/window/USplitter.h"

#include <QMouseEvent>

#include "controls/base/UControlPaint.h"
#include "editor/shell/window/UWindowLook.h"

namespace {

constexpr QSize kGripSize(36, 3);

int ScreenY(const QMouseEvent& event) {
    return event.globalPosition().toPoint().y();
}

}  // namespace

TSplitter::TSplitter(QWidget* parent, const QString& name, const QWidget& pane) : TControl(parent, name), FPane(pane) {
    setCursor(Qt::SplitVCursor);
}

void TSplitter::Paint(QPainter& painter) {
    const QPoint corner((width() - kGripSize.width()) / 2, (height() - kGripSize.height()) / 2);
    FillRect(painter, {corner, kGripSize}, IsHovered() || IsPressed() ? kAccentColor : kSilver);
}

void TSplitter::MouseDown(const QMouseEvent& event) {
    FDragSum = FPane.height() + ScreenY(event);
}

void TSplitter::MouseMove(const QMouseEvent& event) {
    if (IsPressed()) OnResize(FDragSum - ScreenY(event));
}
