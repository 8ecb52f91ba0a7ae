// The effects that spread a picture: blurs and shadows.
#include "platform/base/UNumbers.h"
#include "platform/drawing/UImageEffects.h"
#include "platform/drawing/UImaging.h"
#include "platform/drawing/pixels/UBoxBlur.h"
#include "platform/drawing/pixels/UPixels.h"

namespace {

// In pixels, and beyond what the panels offer: they keep a damaged file from asking for gigabytes.
constexpr double kMaxGaussianDeviation = 250;
constexpr double kMaxDirectionalDeviation = 1500;
constexpr double kMaxShadowOffset = 4096;

VECTOR_LOOP void CopyAlpha(uchar* __restrict target, const TPixel* __restrict source, int count) {
    for (int x = 0; x < count; ++x) target[x] = static_cast<uchar>(qAlpha(source[x]));
}

/// The picture's alpha with a transparent rim of one pixel.
TPicture Silhouette(const TPicture& picture) {
    const QImage& source = picture.Image;
    QImage alpha = UninitializedImage(source.size() + QSize(2, 2), QImage::Format_Alpha8);
    alpha.fill(0);
    const TPixelRows rows(alpha);
    ForEachRow(source.size(), [&](int y) { CopyAlpha(rows.Bytes(y + 1) + 1, PixelRow(source, y), source.width()); });
    return {alpha, picture.Origin - QPoint(1, 1), picture.PixelRatio};
}

/// Paints `color` through the alpha of the row `below`, moved towards the row `above` it and the left by `shift`.
VECTOR_LOOP void TintRow(TPixel* __restrict target, const uchar* above, const uchar* below, int count, TPointF shift,
                         TColorF color) {
    const auto mix = [](float from, float to, float amount) { return from + (to - from) * amount; };
    for (int x = 0; x < count; ++x) {
        const float alpha =
            color.A * mix(mix(below[x + 1], below[x], shift.X), mix(above[x + 1], above[x], shift.X), shift.Y);
        const auto level = [alpha](float channel) { return static_cast<int>(alpha * channel + 0.5f); };
        target[x] = qRgba(level(color.R), level(color.G), level(color.B), level(1));
    }
}

double LimitedOffset(double offset) {
    return std::isnan(offset) ? 0 : Clamp(offset, -kMaxShadowOffset, kMaxShadowOffset);
}

}  // namespace

TPicture GaussianBlur(const TPicture& picture, float deviation) {
    const double pixels = std::min(deviation * picture.PixelRatio, kMaxGaussianDeviation);
    return BoxBlur(BoxBlur(picture, pixels, TBlurAxis::Horizontal), pixels, TBlurAxis::Vertical);
}

TPicture DirectionalBlur(const TPicture& picture, float deviation, TBlurAxis axis) {
    return BoxBlur(picture, std::min(deviation * picture.PixelRatio, kMaxDirectionalDeviation), axis);
}

TPicture Shadow(const TPicture& picture, const TColorF& color, float deviation, TPointF offset) {
    if (picture.Image.isNull() || !(color.A > 0)) return {.PixelRatio = picture.PixelRatio};
    const TPicture alpha = GaussianBlur(Silhouette(picture), deviation);

    const QPointF shift(LimitedOffset(offset.X * picture.PixelRatio), LimitedOffset(offset.Y * picture.PixelRatio));
    const QPoint wholeShift(Floor(shift.x()), Floor(shift.y()));
    const TPointF fraction = TPointF::From(shift - wholeShift);
    const QColor clamped = color.ToQt();
    const TColorF tint{clamped.redF(), clamped.greenF(), clamped.blueF(), clamped.alphaF()};

    QImage shadow = UninitializedImage(alpha.Image.size() - QSize(1, 1));
    const TPixelRows rows(shadow);
    ForEachRow(shadow.size(), [&](int y) {
        TintRow(rows[y], alpha.Image.constScanLine(y), alpha.Image.constScanLine(y + 1), shadow.width(), fraction,
                tint);
    });
    return {shadow, alpha.Origin + QPoint(1, 1) + wholeShift, picture.PixelRatio};
}

TPicture DropShadow(const TPicture& picture, const TColorF& color, float deviation, TPointF offset) {
    return Composite(Shadow(picture, color, deviation, offset), picture);
}
