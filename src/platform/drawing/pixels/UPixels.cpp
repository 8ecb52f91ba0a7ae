#include "platform/drawing/pixels/UPixels.h"

#include <algorithm>

#include "platform/base/UNumbers.h"
#include "platform/base/UParallel.h"

namespace {

// Less work than this is done sooner than another thread wakes up.
constexpr qint64 kPixelsPerBand = 96 * 1024;
constexpr double kInvisibleShift = 1.0 / 512;
constexpr TPixel kOpaque = 255;

/// Multiplies by `factor` / 255, two channels at a time.
inline TPixel Scaled(TPixel pixel, TPixel factor) {
    constexpr TPixel kEvenBytes = 0x00FF00FF, kHalf = 0x00800080;
    const TPixel even = (pixel & kEvenBytes) * factor + kHalf;
    const TPixel odd = (pixel >> 8 & kEvenBytes) * factor + kHalf;
    return ((even + (even >> 8 & kEvenBytes)) >> 8 & kEvenBytes) | ((odd + (odd >> 8 & kEvenBytes)) & ~kEvenBytes);
}

inline TPixel Over(TPixel above, TPixel below) {
    return above + Scaled(below, kOpaque - (above >> 24));
}

VECTOR_LOOP void Blend(TPixel* __restrict target, const TPixel* __restrict source, int count, TPixel opacity) {
    if (opacity != kOpaque) {
        for (int x = 0; x < count; ++x) target[x] = Over(Scaled(source[x], opacity), target[x]);
        return;
    }
    TPixel common = ~TPixel{0};
    for (int x = 0; x < count; ++x) common &= source[x];
    if (common >> 24 == kOpaque)
        std::copy_n(source, count, target);
    else
        for (int x = 0; x < count; ++x) target[x] = Over(source[x], target[x]);
}

QRect PixelsBetween(int left, int top, int right, int bottom, const QRect& limit) {
    left = std::max(left, limit.x());
    top = std::max(top, limit.y());
    right = std::min(right, limit.x() + limit.width());
    bottom = std::min(bottom, limit.y() + limit.height());
    return left < right && top < bottom ? QRect(left, top, right - left, bottom - top) : QRect();
}

}  // namespace

void ForEachBand(int rows, qint64 pixelsPerRow, const std::function<void(int, int)>& body) {
    ParallelFor(rows, static_cast<int>(kPixelsPerBand / std::max<qint64>(pixelsPerRow, 1)) + 1, body);
}

void ForEachRow(QSize size, const std::function<void(int)>& body) {
    ForEachBand(size.height(), size.width(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) body(y);
    });
}

bool IsFinite(const QRectF& rect) {
    return std::isfinite(rect.right()) && std::isfinite(rect.bottom());
}

QRect TouchedPixels(const QRectF& rect, const QRect& limit) {
    if (!IsFinite(rect)) return {};
    return PixelsBetween(Floor(rect.left()), Floor(rect.top()), Ceil(rect.right()), Ceil(rect.bottom()), limit);
}

QRect NearestPixels(const QRectF& rect, const QRect& limit) {
    const auto nearest = [](double edge) { return Ceil(edge - 0.5); };
    return PixelsBetween(nearest(rect.left()), nearest(rect.top()), nearest(rect.right()), nearest(rect.bottom()),
                         limit);
}

bool IsWhole(double value) {
    return std::abs(value - std::nearbyint(value)) < kInvisibleShift;
}

void BlendRow(TPixel* target, const TPixel* source, int count, float opacity) {
    Blend(target, source, count, Clamp(Round(opacity * 255.0), 0, 255));
}

void BlendImage(QImage& target, const QRect& area, const QImage& source, QPoint origin, float opacity) {
    const TPixelRows rows(target);
    const QPoint from = area.topLeft() - origin;
    ForEachRow(area.size(), [&](int y) {
        BlendRow(rows[area.y() + y] + area.x(), PixelRow(source, from.y() + y) + from.x(), area.width(), opacity);
    });
}

void FillPixels(QImage& target, const QRect& area, TPixel pixel) {
    const TPixelRows rows(target);
    const int width = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y) std::fill_n(rows[y] + area.x(), width, pixel);
}
