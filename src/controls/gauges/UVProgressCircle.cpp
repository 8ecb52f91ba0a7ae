#include "controls/gauges/UVProgressCircle.h"

#include <QLocale>
#include <cmath>

#include "controls/base/UControlPaint.h"
#include "controls/base/UShapePaint.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kRingInset = 4;

}  // namespace

TVProgressCircle::TVProgressCircle(QWidget* parent, const QString& name) : TControl(parent, name) {
    resize(120, 120);
    SetAutoSize(true);
}

void TVProgressCircle::SetPosition(float position) {
    if (position != FPosition) Change(FPosition, Clamp<float>(std::isnan(position) ? 0 : position, FMin, FMax));
}

QString TVProgressCircle::Text() const {
    const auto percent = static_cast<float>(Fraction(FPosition, FMin, FMax) * 100);
    return (FDigits <= 0 ? QString::number(Round(percent)) : QLocale().toString(percent, 'f', FDigits)) + '%';
}

void TVProgressCircle::Paint(QPainter& painter) {
    const QPointF center(width() / 2.0, width() / 2.0);
    const double radius = center.x() - kRingInset - std::max(FArcWidth, FCircleWidth) / 2.0;
    PaintCircle(painter, center, radius, FFillColor, StrokePen(FCircleColor, FCircleWidth));
    // The outer edges of the arc and the ring line up.
    PaintArc(painter, center, radius + (FCircleWidth - FArcWidth) / 2.0, kTwelveOClock,
             Fraction(FPosition, FMin, FMax) * 360, StrokePen(FArcColor, FArcWidth));
    PaintText(painter, rect(), Text(), Font(), Qt::AlignCenter);
}
