#include "controls/gauges/UVMeter.h"

#include "controls/base/UShapePaint.h"
#include "foundation/math/UUtilsTrigonometry.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kMaxValue = 100;
constexpr int kLeftEnd = 180;
constexpr int kRightEnd = 360;
/// The arc is left open for this many degrees behind the needle.
constexpr int kGap = 30;

}  // namespace

TVMeter::TVMeter(QWidget* parent, const QString& name) : TControl(parent, name) {
    resize(80, 60);
    SetAutoSize(true);
}

void TVMeter::SetValue(int value) {
    Change(FValue, Clamp(value, 0, kMaxValue));
}

void TVMeter::Paint(QPainter& painter) {
    const float radius = width() / 2.0f - FPenWidth - FHandOverSize - 2;
    const float handLength = radius + FHandOverSize;
    const float lowestCenter = height() - FCenterCircleRadius - FPenWidth - 2;
    const TPointF center{width() / 2.0f, (lowestCenter + handLength) / 2 + 2};
    const int angle = kLeftEnd + Round(Fraction(FValue, 0, kMaxValue) * (kRightEnd - kLeftEnd));

    const QPen arcPen = StrokePen(FPenArcColor, FPenWidth, Qt::RoundCap);
    PaintArc(painter, center.ToQt(), radius, angle, kRightEnd - angle, arcPen);
    PaintArc(painter, center.ToQt(), radius, kLeftEnd, angle - kGap - kLeftEnd, arcPen);

    const QPen handPen = StrokePen(FPenHandColor, FPenWidth, Qt::RoundCap);
    PaintPolygon(painter, {center.ToQt(), PointAtAngle(center, handLength, angle).ToQt()}, kNoColor, handPen);
    PaintCircle(painter, center.ToQt(), FCenterCircleRadius, FCenterCircleColor, handPen);
}
