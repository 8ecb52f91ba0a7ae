#include "platform/drawing/UShape.h"

#include "platform/base/UNumbers.h"
#include "platform/drawing/raster/UOutlines.h"

namespace {

// Qt combines paths as polygons with sides about a unit long, which would show under a zoom.
constexpr double kCombineScale = 32;

QPainterPath Enlarged(const QPainterPath& path) {
    return QTransform::fromScale(kCombineScale, kCombineScale).map(path);
}

TShape Reduced(const QPainterPath& path) {
    return TShape(QTransform::fromScale(1 / kCombineScale, 1 / kCombineScale).map(path));
}

/// Appends an arc of the unit circle as cubics of at most an eighth of a turn. `place` puts the circle on the path.
void AddArc(QPainterPath& path, const QTransform& place, double startAngle, double sweep, QPointF end) {
    const int count = std::max(Ceil(std::abs(sweep) / DegToRad(45)), 1);
    const double step = sweep / count, handle = 4.0 / 3 * std::tan(step / 4);
    const auto along = [&](double angle, double tangent) {
        const double x = std::cos(angle), y = std::sin(angle);
        return place.map(QPointF(x - y * tangent, y + x * tangent));
    };
    for (int i = 1; i <= count; ++i) {
        const double to = startAngle + i * step;
        path.cubicTo(along(to - step, handle), along(to, -handle), i == count ? end : along(to, 0));
    }
}

}  // namespace

TShape::TShape(const TRectF& rect) {
    FPath.addRect(rect.ToQt());
}

TShape::TShape(const TRoundedRect& rect) {
    if (rect.RadiusX > 0 && rect.RadiusY > 0 && rect.Rect.Width() != 0 && rect.Rect.Height() != 0)
        FPath.addRoundedRect(rect.Rect.ToQt(), rect.RadiusX, rect.RadiusY);
    else
        FPath.addRect(rect.Rect.ToQt());
}

TShape::TShape(const TEllipse& ellipse) {
    FPath.addEllipse(ellipse.Center.ToQt(), std::abs(ellipse.RadiusX), std::abs(ellipse.RadiusY));
}

TShape& TShape::MoveTo(TPointF point) {
    FPath.moveTo(point.ToQt());
    return *this;
}

TShape& TShape::LineTo(TPointF point) {
    FPath.lineTo(point.ToQt());
    return *this;
}

TShape& TShape::QuadraticTo(TPointF control, TPointF end) {
    FPath.quadTo(control.ToQt(), end.ToQt());
    return *this;
}

TShape& TShape::ArcTo(TPointF end, TSizeF radii, TSweep sweep, TArcSize size) {
    // Worked out where the ellipse is the unit circle.
    const QPointF from = FPath.currentPosition(), to = end.ToQt();
    const double width = std::abs(radii.Width), height = std::abs(radii.Height);
    const QPointF halfChord((to.x() - from.x()) / width / 2, (to.y() - from.y()) / height / 2);
    const double halfLength = std::hypot(halfChord.x(), halfChord.y());
    if (!std::isnormal(halfLength)) return LineTo(end);

    const double growth = std::max(halfLength, 1.0), sine = halfLength / growth;
    const bool clockwise = sweep == TSweep::Clockwise, large = size == TArcSize::Large;
    const double side = clockwise == large ? -1 : 1;
    const QPointF toCenter =
        halfChord / growth + QPointF(-halfChord.y(), halfChord.x()) * (side * std::sqrt(1 - sine * sine) / halfLength);
    const double angle = large ? 2 * (std::numbers::pi - std::asin(sine)) : 2 * std::asin(sine);
    const QTransform place = QTransform::fromTranslate(toCenter.x(), toCenter.y()) *
                             QTransform(width * growth, 0, 0, height * growth, from.x(), from.y());
    AddArc(FPath, place, std::atan2(-toCenter.y(), -toCenter.x()), clockwise ? angle : -angle, to);
    return *this;
}

TShape& TShape::Close() {
    FPath.closeSubpath();
    return *this;
}

TShape& TShape::Add(const TShape& shape) {
    FPath.addPath(shape.FPath);
    return *this;
}

TShape& TShape::UseWindingFill() {
    FPath.setFillRule(Qt::WindingFill);
    return *this;
}

TShape TShape::Transformed(const TMatrix& matrix) const {
    return TShape(MapPath(FPath, matrix));
}

TShape TShape::United(const TShape& shape) const {
    return Reduced(Enlarged(FPath).united(Enlarged(shape.FPath))).Close();
}

TShape TShape::Subtracted(const TShape& shape) const {
    return Reduced(Enlarged(FPath).subtracted(Enlarged(shape.FPath))).Close();
}

TShape TShape::Widened(const TStroke& stroke) const {
    return TShape(StrokeOutline(FPath, stroke, FPath.controlPointRect()));
}

TRectF TShape::Bounds() const {
    return TRectF::From(FPath.boundingRect());
}

bool TShape::FillContains(TPointF point) const {
    return std::isfinite(point.X) && std::isfinite(point.Y) && FPath.contains(point.ToQt());
}

bool TShape::StrokeContains(TPointF point, const TStroke& stroke) const {
    return TShape(StrokeOutline(FPath, stroke, TRectF::Around(point, 1, 1).ToQt())).FillContains(point);
}

bool TShape::Intersects(const TShape& shape) const {
    return FPath.intersects(shape.FPath);
}
