#include "controls/values/UVAngle.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "controls/base/UControlPaint.h"
#include "controls/base/UShapePaint.h"
#include "foundation/math/UUtilsTrigonometry.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kFullTurn = 360;
constexpr int kSnapDegrees = 10;
constexpr float kDialInset = 8;
constexpr double kKnobRadius = 4;
constexpr double kPenWidth = 1.5;

}  // namespace

TVAngle::TVAngle(QWidget* parent, const QString& name) : TControl(parent, name) {
    resize(40, 40);
    SetAutoSize(true);
}

void TVAngle::SetValue(int value) {
    if (value == FValue) return;
    Change(FValue, Clamp(value, 0, kFullTurn));
    OnChange();
}

void TVAngle::Paint(QPainter& painter) {
    const TPointF center{width() / 2.0f, width() / 2.0f};
    const float radius = center.X - kDialInset;
    QPen dots = StrokePen(InkColor(FBorderColor), kPenWidth);
    dots.setDashPattern({1, 1});
    PaintCircle(painter, center.ToQt(), radius, kNoColor, dots);
    PaintCircle(painter, PointAtAngle(center, radius, FValue).ToQt(), kKnobRadius, kWhite,
                StrokePen(InkColor(FHandColor), kPenWidth));
    PaintCaption(painter);
}

void TVAngle::PaintCaption(QPainter& painter) const {
    const QPointF center = QRectF(rect()).center();
    painter.translate(center);
    painter.rotate(FValue);
    painter.translate(-center);
    PaintGlyph(painter, rect(), Caption(), Font().WithColor(InkColor(Font().Color)));
}

void TVAngle::MouseDown(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    FIsDragging = true;
    SetValue(AngleAt(event.pos()));
}

void TVAngle::MouseMove(const QMouseEvent& event) {
    if (FIsDragging && IsPressed()) SetValue(AngleAt(event.pos()));
}

int TVAngle::AngleAt(QPoint point) const {
    const QPoint center(width() / 2, width() / 2);
    const int angle = Round(PointAngle(TPointF::From(center), TPointF::From(point))) % kFullTurn;
    const auto snap =
        std::ranges::find_if(SnapValues, [&](int each) { return std::abs(each - angle) <= kSnapDegrees; });
    return snap == SnapValues.end() ? angle : *snap % kFullTurn;
}
