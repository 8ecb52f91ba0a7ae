#include "controls/transport/UVButtonPlay.h"

#include <QPainter>

#include "controls/base/UControlPaint.h"
#include "controls/base/UShapePaint.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kRingInset = 3;
constexpr int kSymbolInset = 6;

}  // namespace

void TVButtonPlay::SetPlaying(bool playing) {
    if (playing) {
        Run();
    } else {
        Stop();
    }
}

void TVButtonPlay::Start() {
    if (Run()) OnStart();
}

void TVButtonPlay::Paint(QPainter& painter) {
    const QPoint center(width() / 2, height() / 2);
    const double radius = std::min(width(), height()) / 2.0 - FArcWidth - kRingInset;
    if (Playing()) {
        PaintRing(painter, center, radius);
    } else {
        FillRect(painter, rect(), HoverColor(HoverContrast()));
    }
    PaintSymbol(painter, center + PressShift(), radius - kSymbolInset);
}

void TVButtonPlay::PaintRing(QPainter& painter, QPointF center, double radius) const {
    if (FShowCircle) PaintCircle(painter, center, radius, kNoColor, StrokePen(FCircleColor, FArcWidth));
    if (!FShowProgress) return;
    const int sweep = Round(Clamp(Fraction(FProgress, FProgressMin, FProgressMax), 0, 1) * 360);
    PaintArc(painter, center, radius, kTwelveOClock, sweep, StrokePen(FArcColor, FArcWidth, Qt::RoundCap));
}

void TVButtonPlay::PaintSymbol(QPainter& painter, QPointF center, double radius) const {
    const TColor color = InkColor(IsHovered() ? FHoverIconColor : FIconColor);
    const QRectF square(center - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    if (Playing()) {
        PaintPolygon(painter, square, color);
        return;
    }
    // In the middle of a pixel, so that the upright side is sharp.
    const double left = std::floor(square.left()) + 1.5;
    PaintPolygon(painter, {{left, square.top()}, {left + square.width(), center.y()}, {left, square.bottom()}},
                 kNoColor, StrokePen(color));
}

void TVButtonPlay::hideEvent(QHideEvent*) {
    // A window also hides as it is destroyed, but by then it has ceased to be a control.
    if (window()->windowType() == Qt::Popup && dynamic_cast<TControl*>(window())) Stop();
}
