#include "platform/drawing/pixels/UBoxBlur.h"

#include <cstring>
#include <vector>

#include "platform/base/UNumbers.h"
#include "platform/drawing/UImaging.h"
#include "platform/drawing/pixels/UPixels.h"

namespace {

constexpr int kPasses = 3;
// A weaker blur moves no level by even a half.
constexpr double kMinDeviation = 0.04;
// Neighbouring lines are blurred side by side, one channel to a vector lane.
constexpr int kLanes = 32;
// The sums are whole numbers, so that they do not drift and a colour never overtakes its alpha.
constexpr int kFractionBits = 8;

using TLaneBytes = std::array<uchar, kLanes>;
using TLaneValues = std::array<std::int32_t, kLanes>;

/// A box with a lighter sample at each end, so that the blur grows smoothly with the deviation.
struct TBox {
    int Radius;
    float InnerWeight;
    float EndWeight;

    explicit TBox(double deviation) {
        const double variance = deviation * deviation / kPasses;
        Radius = Floor((std::sqrt(12 * variance + 1) - 1) / 2);
        const double r = Radius;
        const double end = (2 * r + 1) * (3 * variance - r * (r + 1)) / (6 * ((r + 1) * (r + 1) - variance));
        InnerWeight = static_cast<float>(1 / (2 * r + 1 + 2 * end));
        EndWeight = static_cast<float>(end * InnerWeight);
    }

    int Reach() const { return Radius + 1; }
};

/// `target` gets `count` values; `source` has as many, and the box's reach more before and after them.
VECTOR_LOOP void BoxPass(TLaneValues* __restrict target, const TLaneValues* __restrict source, int count, TBox box) {
    TLaneValues sum{};
    for (int i = -box.Radius - 1; i < box.Radius; ++i)
        for (int lane = 0; lane < kLanes; ++lane) sum[lane] += source[i][lane];
    for (int i = 0; i < count; ++i) {
        const std::int32_t* before = source[i - box.Reach()].data();
        const std::int32_t* last = source[i + box.Radius].data();
        const std::int32_t* after = source[i + box.Reach()].data();
        for (int lane = 0; lane < kLanes; ++lane) {
            sum[lane] += last[lane] - before[lane];
            target[i][lane] = static_cast<std::int32_t>(float(sum[lane]) * box.InnerWeight +
                                                        float(before[lane] + after[lane]) * box.EndWeight + 0.5f);
        }
    }
}

VECTOR_LOOP void Widen(TLaneValues* __restrict values, const TLaneBytes* __restrict bytes, int count) {
    for (int i = 0; i < count; ++i)
        for (int lane = 0; lane < kLanes; ++lane) values[i][lane] = bytes[i][lane] << kFractionBits;
}

VECTOR_LOOP void Narrow(TLaneBytes* __restrict bytes, const TLaneValues* __restrict values, int count) {
    constexpr int kHalf = 1 << (kFractionBits - 1);
    for (int i = 0; i < count; ++i)
        for (int lane = 0; lane < kLanes; ++lane) bytes[i][lane] = uchar((values[i][lane] + kHalf) >> kFractionBits);
}

template <int kSize>
void CopyItems(uchar* target, qsizetype targetStep, const uchar* source, qsizetype sourceStep, int count) {
    for (int i = 0; i < count; ++i) std::memcpy(target + i * targetStep, source + i * sourceStep, kSize);
}

/// Copies `count` items of `size` bytes each. The usual sizes are moved without a call.
void CopyItems(int size, uchar* target, qsizetype targetStep, const uchar* source, qsizetype sourceStep, int count) {
    switch (size) {
        case 1: return CopyItems<1>(target, targetStep, source, sourceStep, count);
        case kChannels: return CopyItems<kChannels>(target, targetStep, source, sourceStep, count);
        case kLanes: return CopyItems<kLanes>(target, targetStep, source, sourceStep, count);
    }
    for (int i = 0; i < count; ++i) std::memcpy(target + i * targetStep, source + i * sourceStep, size);
}

/// Blurs a strip of as many neighbouring rows or columns as fill the lanes.
class TStripBlur {
public:
    TStripBlur(const TBox& box, int length)
        : FBox(box),
          FLength(length),
          FSpread(kPasses * box.Reach()),
          FBytes(length + 2 * FSpread),
          FValues(FBytes.size() + 4 * box.Reach()),
          FSpare(FValues.size()) {}

    void BlurRows(const QImage& source, const TPixelRows& target, int firstRow, int rows) {
        const int size = source.depth() / 8;
        for (int i = 0; i < rows; ++i)
            CopyItems(size, Lane(i * size), kLanes, source.constScanLine(firstRow + i), size, FLength);
        Blur();
        for (int i = 0; i < rows; ++i)
            CopyItems(size, target.Bytes(firstRow + i), size, Lane(i * size), kLanes, FLength + 2 * FSpread);
    }

    void BlurColumns(const QImage& source, const TPixelRows& target, int firstColumn, int columns) {
        const int size = source.depth() / 8, offset = firstColumn * size;
        CopyItems(columns * size, Lane(0), kLanes, source.constBits() + offset, source.bytesPerLine(), FLength);
        Blur();
        CopyItems(columns * size, target.Bytes(0) + offset, target.Bytes(1) - target.Bytes(0), Lane(0), kLanes,
                  FLength + 2 * FSpread);
    }

private:
    uchar* Lane(int lane) { return reinterpret_cast<uchar*>(FBytes.data()) + lane; }

    /// Each pass lengthens the line by the reach at both ends, and reads as far again into zeros.
    void Blur() {
        const int reach = FBox.Reach(), margin = 2 * reach;
        int length = FLength;
        Widen(&FValues[margin], FBytes.data(), length);
        for (int pass = 0; pass < kPasses; ++pass, length += margin) {
            std::fill_n(&FValues[margin + length], margin, TLaneValues{});
            BoxPass(&FSpare[margin], &FValues[reach], length + margin, FBox);
            std::swap(FValues, FSpare);
        }
        Narrow(FBytes.data(), &FValues[margin], length);
    }

    TBox FBox;
    int FLength;
    int FSpread;
    std::vector<TLaneBytes> FBytes;
    std::vector<TLaneValues> FValues;
    std::vector<TLaneValues> FSpare;
};

}  // namespace

TPicture BoxBlur(const TPicture& picture, double deviation, TBlurAxis axis) {
    const QImage& source = picture.Image;
    if (source.isNull() || !(deviation >= kMinDeviation)) return picture;

    const TBox box(deviation);
    const bool horizontal = axis == TBlurAxis::Horizontal;
    const QPoint spread = (horizontal ? QPoint(1, 0) : QPoint(0, 1)) * (kPasses * box.Reach());
    QImage blurred = UninitializedImage(source.size() + 2 * QSize(spread.x(), spread.y()), source.format());

    // Strips of columns cross every page of the new image, and threads that fault in the same pages stall each other.
    if (!horizontal) blurred.fill(0);
    const TPixelRows rows(blurred);
    const int length = horizontal ? source.width() : source.height();
    const int lines = horizontal ? source.height() : source.width();
    const int linesPerStrip = kLanes / (source.depth() / 8);
    const auto blurStrip = horizontal ? &TStripBlur::BlurRows : &TStripBlur::BlurColumns;
    ForEachBand((lines - 1) / linesPerStrip + 1, qint64{length} * kLanes, [&](int begin, int end) {
        TStripBlur strip(box, length);
        for (int line = begin * linesPerStrip; line < end * linesPerStrip; line += linesPerStrip)
            (strip.*blurStrip)(source, rows, line, std::min(linesPerStrip, lines - line));
    });
    return {blurred, picture.Origin - spread, picture.PixelRatio};
}
