#include "platform/drawing/UImageEffects.h"

#include "platform/base/UNumbers.h"
#include "platform/drawing/UImaging.h"
#include "platform/drawing/pixels/UPixels.h"
#include "platform/drawing/raster/UImageDrawing.h"

namespace {

// No target is larger; an unbounded `visible` still leaves pixel coordinates that add up safely.
constexpr QRect kPlane(-(1 << 15), -(1 << 15), 1 << 16, 1 << 16);

QRectF InPixels(const TRectF& rect, double pixelRatio) {
    return TMatrix::Scale(pixelRatio, pixelRatio).MapBounds(rect).ToQt();
}

TPicture PartOf(const TPicture& picture, const QRect& pixels) {
    return {SubImage(picture.Image, pixels.translated(-picture.Origin)), pixels.topLeft(), picture.PixelRatio};
}

}  // namespace

TPicture AffineTransform(const TPicture& picture, const TMatrix& matrix, const TRectF& visible) {
    const double ratio = picture.PixelRatio;
    const TMatrix toTarget = TMatrix::Translation(picture.Origin.x(), picture.Origin.y()) *
                             TMatrix::Scale(1 / ratio, 1 / ratio) * matrix * TMatrix::Scale(ratio, ratio);
    const QRectF source = picture.Image.rect();
    const QRect limit = TouchedPixels(InPixels(visible, ratio), kPlane);
    const QRect area = TouchedPixels(toTarget.ToQt().mapRect(source), limit);
    if (area.isEmpty() || source.isEmpty()) return {.PixelRatio = ratio};

    if (const std::optional<QPoint> origin = WholePixelShift(toTarget, source)) {
        const TPicture moved{picture.Image, *origin, ratio};
        return PartOf(moved, moved.Pixels() & area);
    }
    TSurface surface(TransparentImage(area.size()));
    DrawImageOn(surface, surface.Bounds(), picture.Image,
                {source, toTarget * TMatrix::Translation(-area.x(), -area.y()), TInterpolation::Linear});
    surface.EndPainting();
    return {surface.Pixels, area.topLeft(), ratio};
}

TPicture Composite(const TPicture& below, const TPicture& above) {
    if (below.Image.isNull()) return above;
    if (above.Image.isNull()) return below;
    const QRect area = below.Pixels() | above.Pixels();
    QImage result = TransparentImage(area.size());
    for (const TPicture* picture : {&below, &above}) {
        const QRect covered = picture->Pixels().translated(-area.topLeft());
        BlendImage(result, covered, picture->Image, covered.topLeft());
    }
    return {result, area.topLeft(), above.PixelRatio};
}

TPicture Crop(const TPicture& picture, const TRectF& rect) {
    return PartOf(picture, NearestPixels(InPixels(rect, picture.PixelRatio), picture.Pixels()));
}
