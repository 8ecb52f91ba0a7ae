// What the pixel loops share: rows that threads can split, pixel rectangles and blending.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>

// Compiles a loop a second time for wider vectors; the loader picks one, too early for ThreadSanitizer's liking.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define VECTOR_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define VECTOR_LOOP
#endif

/// Premultiplied 0xAARRGGBB.
using TPixel = std::uint32_t;
constexpr int kChannels = 4;

/// The rows of an image to write to. Unlike `QImage::scanLine`, several threads may ask for rows at once.
class TPixelRows {
public:
    explicit TPixelRows(QImage& image) : FBits(image.bits()), FStride(image.bytesPerLine()) {}

    uchar* Bytes(int y) const { return FBits + y * FStride; }
    TPixel* operator[](int y) const { return reinterpret_cast<TPixel*>(Bytes(y)); }

private:
    uchar* FBits;
    qsizetype FStride;
};

inline const TPixel* PixelRow(const QImage& image, int y) {
    return reinterpret_cast<const TPixel*>(image.constScanLine(y));
}

/// `ParallelFor` over rows that each take as long as `pixelsPerRow` simple pixels. A small job stays on the caller.
void ForEachBand(int rows, qint64 pixelsPerRow, const std::function<void(int begin, int end)>& body);
void ForEachRow(QSize size, const std::function<void(int y)>& body);

bool IsFinite(const QRectF& rect);
/// The pixels of `limit` that `rect` touches; none when it is not finite.
QRect TouchedPixels(const QRectF& rect, const QRect& limit);
/// The pixels of `limit` whose centres lie in `rect`.
QRect NearestPixels(const QRectF& rect, const QRect& limit);
/// Whether `value` is too near to a whole number for the difference to show in a pixel.
bool IsWhole(double value);

/// Lays `source` over `target`.
void BlendRow(TPixel* target, const TPixel* source, int count, float opacity = 1);
/// Lays `source`, its corner at `origin`, over the pixels `area` of `target`. Both images cover that area.
void BlendImage(QImage& target, const QRect& area, const QImage& source, QPoint origin, float opacity = 1);
void FillPixels(QImage& target, const QRect& area, TPixel pixel);
