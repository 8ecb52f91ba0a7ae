#include "platform/drawing/raster/UOutlines.h"

#include <QPainterPathStroker>
#include <numeric>

#include "platform/drawing/pixels/UPixels.h"
#include "platform/drawing/raster/UPathPieces.h"

namespace {

// In widths. The patterns include the square caps, of which the first lies before the start of the figure.
constexpr double kDashCap = 0.5;
// With more dashes than this across the window, none could be told from the next.
constexpr double kMaxWidthsAcross = 100'000;

QList<qreal> DashPattern(TDashStyle style) {
    switch (style) {
        case TDashStyle::Dash: return {3, 1};
        case TDashStyle::Dot: return {1, 1};
        case TDashStyle::DashDot: return {3, 1, 1, 1};
        case TDashStyle::DashDotDot: return {3, 1, 1, 1, 1, 1};
        case TDashStyle::Solid: break;
    }
    return {};
}

Qt::PenCapStyle ToQt(TLineCap cap) {
    return cap == TLineCap::Flat ? Qt::FlatCap : cap == TLineCap::Square ? Qt::SquareCap : Qt::RoundCap;
}

Qt::PenJoinStyle ToQt(TLineJoin join) {
    return join == TLineJoin::Miter ? Qt::MiterJoin : join == TLineJoin::Bevel ? Qt::BevelJoin : Qt::RoundJoin;
}

QPainterPath DashedOutline(QPainterPathStroker& stroker, const QPainterPath& path, TDashStyle style,
                           const QRectF& window) {
    const QList<qreal> pattern = DashPattern(style);
    const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setDashPattern(pattern);
    QPainterPath outline;
    for (const TPathStretch& stretch : VisibleStretches(path, window)) {
        stroker.setDashOffset(std::fmod(stretch.Distance / stroker.width() + kDashCap, period));
        outline.addPath(stroker.createStroke(stretch.Path));
    }
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

}  // namespace

QPainterPath MapPath(const QPainterPath& path, const TMatrix& matrix) {
    if (!IsFinite(matrix.MapBounds(TRectF::From(path.controlPointRect())).ToQt())) return {};
    return matrix.ToQt().map(path);
}

double StrokeReach(const TStroke& stroke) {
    const double miter = stroke.Join == TLineJoin::Miter ? stroke.MiterLimit / 2.0 : 0;
    return stroke.Width * (1 + miter);
}

QPainterPath StrokeOutline(const QPainterPath& path, const TStroke& stroke, const QRectF& window) {
    const double reach = StrokeReach(stroke);
    const QRectF reached = window.adjusted(-reach, -reach, reach, reach);
    if (!(stroke.Width > 0) || !IsFinite(reached)) return {};

    QPainterPathStroker stroker;
    stroker.setWidth(stroke.Width);
    stroker.setCapStyle(ToQt(stroke.Cap));
    stroker.setJoinStyle(ToQt(stroke.Join));
    // Qt measures the mitre in widths, not in half widths.
    stroker.setMiterLimit(stroke.MiterLimit / 2.0);
    if (stroke.Dash != TDashStyle::Solid && reached.width() + reached.height() < stroke.Width * kMaxWidthsAcross)
        return DashedOutline(stroker, path, stroke.Dash, reached);
    return stroker.createStroke(ConfinedPath(path, reached, TOpenFigures::Keep));
}

QPainterPath MeshOutline(std::span<const TTriangle> mesh, const TMatrix& matrix, const QRect& pixels, bool antialias) {
    const QTransform transform = matrix.ToQt();
    QPainterPath outline;
    for (const TTriangle& triangle : mesh) {
        const QPointF a = transform.map(triangle.A.ToQt());
        QPointF b = transform.map(triangle.B.ToQt()), c = transform.map(triangle.C.ToQt());
        const auto [left, right] = std::minmax({a.x(), b.x(), c.x()});
        const auto [top, bottom] = std::minmax({a.y(), b.y(), c.y()});
        const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
        // With hard edges, only a triangle around a pixel's centre shows.
        if ((antialias ? TouchedPixels(bounds, pixels) : NearestPixels(bounds, pixels)).isEmpty()) continue;

        const double area = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
        if (!std::isnormal(area)) continue;
        // All wind the same way, so that none cancels another.
        if (area < 0) std::swap(b, c);
        outline.moveTo(a);
        outline.lineTo(b);
        outline.lineTo(c);
        outline.closeSubpath();
    }
    outline.setFillRule(Qt::WindingFill);
    return outline;
}
