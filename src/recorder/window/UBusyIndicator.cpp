#include "recorder/window/UBusyIndicator.h"

#include <QPainter>

#include "platform/drawing/UColor.h"

namespace {

constexpr int kStepMs = 40;
constexpr int kStepDegrees = 15;
constexpr int kArcDegrees = 270;
constexpr int kPenWidth = 2;

}  // namespace

TBusyIndicator::TBusyIndicator(QWidget* parent, const QString& name) : TControl(parent, name) {
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] {
        FAngle = (FAngle + kStepDegrees) % 360;
        update();
    });
}

void TBusyIndicator::SetAnimate(bool animate) {
    if (animate == Animate()) return;
    animate ? FTimer.start(kStepMs) : FTimer.stop();
    update();
}

void TBusyIndicator::Paint(QPainter& painter) {
    if (!Animate()) return;
    const int side = std::min(width(), height()) - 2 * kPenWidth;
    QRect circle(0, 0, side, side);
    circle.moveCenter(rect().center());
    QPen pen(ToQColor(FArcColor), kPenWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    // Qt counts sixteenths of a degree, anticlockwise.
    painter.drawArc(circle, -FAngle * 16, kArcDegrees * 16);
}
