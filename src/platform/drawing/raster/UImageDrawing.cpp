#include "platform/drawing/raster/UImageDrawing.h"

#include "platform/base/UNumbers.h"
#include "platform/drawing/UImaging.h"
#include "platform/drawing/pixels/UPixels.h"

namespace {

// Down to this scale, bilinear samples skip no source pixel.
constexpr double kLinearScaleLimit = 0.5;
constexpr double kCubicScaleLimit = 0.95;
// The source pixels around the visible ones that a sample may read.
constexpr double kSampleMargin = 2;
// Qt paints nothing that is further away.
constexpr double kMaxCoordinate = 1 << 23;

/// `QPainter` does the turning. It samples at most four pixels, so a reduction is made beforehand.
void DrawTurned(TSurface& surface, const QRect& area, QImage image, TResampling how) {
    const double scaleX = std::hypot(how.Matrix.M11, how.Matrix.M12);
    const double scaleY = std::hypot(how.Matrix.M21, how.Matrix.M22);
    const double margin = kSampleMargin / std::min({scaleX, scaleY, 1.0});
    how.Source &= how.Matrix.Inverted()->ToQt().mapRect(QRectF(area)).adjusted(-margin, -margin, margin, margin);
    if (how.Source.isEmpty()) return;

    const double limit = how.Interpolation == TInterpolation::Cubic ? kCubicScaleLimit : kLinearScaleLimit;
    if (how.Interpolation != TInterpolation::Nearest && std::min(scaleX, scaleY) < limit) {
        const QSizeF size = how.Source.size();
        QImage reduced =
            TransparentImage({Ceil(size.width() * std::min(scaleX, 1.0)), Ceil(size.height() * std::min(scaleY, 1.0))});
        const TMatrix reduce = TMatrix::Translation(-how.Source.x(), -how.Source.y()) *
                               TMatrix::Scale(reduced.width() / size.width(), reduced.height() / size.height());
        DrawResampled(reduced, reduced.rect(), image, {how.Source, reduce, how.Interpolation, 1, how.Keep});
        how.Matrix = reduce.Inverted().value_or(TMatrix{}) * how.Matrix;
        how.Source = reduced.rect();
        image = reduced;
    }

    const QRectF reach = how.Matrix.ToQt().mapRect(how.Source);
    if (std::max(reach.width(), reach.height()) > kMaxCoordinate) return;
    QPainter& painter = surface.Painter(area, area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, how.Interpolation != TInterpolation::Nearest);
    painter.setOpacity(how.Opacity);
    painter.setTransform(how.Matrix.ToQt());
    painter.drawImage(how.Source, image, how.Source);
    painter.restore();
}

}  // namespace

std::optional<QPoint> WholePixelShift(const TMatrix& matrix, const QRectF& source) {
    const QTransform transform = matrix.ToQt();
    const QPointF shift = transform.map(source.topLeft()) - source.topLeft();
    const QPoint whole(Round(shift.x()), Round(shift.y()));
    for (const QPointF corner : {source.topLeft(), source.topRight(), source.bottomLeft()}) {
        const double error = (transform.map(corner) - corner - whole).manhattanLength();
        if (!(error < 0.5) || !IsWhole(error) || !IsWhole(corner.x()) || !IsWhole(corner.y())) return std::nullopt;
    }
    return whole;
}

void DrawImageOn(TSurface& surface, const QRect& clip, const QImage& image, const TResampling& how) {
    const QRectF bounds = how.Matrix.ToQt().mapRect(how.Source);
    const QRect area = TouchedPixels(bounds, clip);
    if (area.isEmpty() || how.Source.isEmpty() || !how.Matrix.Inverted()) return;

    const QImage source = image.convertToFormat(kImageFormat);
    if (const std::optional<QPoint> origin = WholePixelShift(how.Matrix, how.Source)) {
        surface.Blend(source, *origin, NearestPixels(bounds, clip), how.Opacity);
    } else if (how.Matrix.IsAxisAligned()) {
        DrawResampled(surface.Pixels, area, source, how);
        surface.Touched |= area;
    } else {
        DrawTurned(surface, area, source, how);
    }
}
