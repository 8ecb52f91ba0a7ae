// Painting the smooth circles, arcs and polygons of dials, gauges and thumbs.
#pragma once

#include <QPen>
#include <QPolygonF>

#include "platform/drawing/UColor.h"

class QPainter;

/// Angles are degrees, clockwise from three o'clock.
constexpr double kTwelveOClock = 270;

/// A width of 0 or less draws nothing.
QPen StrokePen(TColor color, double width = 1, Qt::PenCapStyle cap = Qt::FlatCap);

/// `fill` may be `kNoColor`.
void PaintCircle(QPainter& painter, QPointF center, double radius, TColor fill, const QPen& outline);
void PaintArc(QPainter& painter, QPointF center, double radius, double start, double sweep, const QPen& pen);
void PaintPolygon(QPainter& painter, const QPolygonF& points, TColor fill, const QPen& outline = Qt::NoPen);

/// Where `value` lies from `min` (0) to `max` (1), not clamped. 0 when the range is empty.
constexpr double Fraction(double value, double min, double max) {
    return min < max ? (value - min) / (max - min) : 0;
}
