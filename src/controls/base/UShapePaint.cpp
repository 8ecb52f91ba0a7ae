#include "controls/base/UShapePaint.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QRectF SquareAround(QPointF center, double radius) {
    return {center.x() - radius, center.y() - radius, 2 * radius, 2 * radius};
}

void PaintPath(QPainter& painter, const QPainterPath& path, TColor fill, const QPen& outline) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (fill != kNoColor) painter.fillPath(path, ToQColor(fill));
    painter.strokePath(path, outline);
    painter.restore();
}

}  // namespace

QPen StrokePen(TColor color, double width, Qt::PenCapStyle cap) {
    return width > 0 ? QPen(ToQColor(color), width, Qt::SolidLine, cap, Qt::RoundJoin) : QPen(Qt::NoPen);
}

void PaintCircle(QPainter& painter, QPointF center, double radius, TColor fill, const QPen& outline) {
    if (radius <= 0) return;
    QPainterPath path;
    path.addEllipse(center, radius, radius);
    PaintPath(painter, path, fill, outline);
}

void PaintArc(QPainter& painter, QPointF center, double radius, double start, double sweep, const QPen& pen) {
    if (radius <= 0 || sweep <= 0) return;
    QPainterPath path;
    path.arcMoveTo(SquareAround(center, radius), -start);
    path.arcTo(SquareAround(center, radius), -start, -sweep);
    PaintPath(painter, path, kNoColor, pen);
}

void PaintPolygon(QPainter& painter, const QPolygonF& points, TColor fill, const QPen& outline) {
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    PaintPath(painter, path, fill, outline);
}
