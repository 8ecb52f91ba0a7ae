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
    int Spread() const { return kPasses * Reach(); }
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

/// Blurs strips of one length in place, each lane by itself.
class TLaneBlur {
public:
    /// Each thread keeps its buffers, which would otherwise be faulted in anew for every frame.
    static TLaneBlur& ForThisThread(const TBox& box, int length, int strips) {
        thread_local TLaneBlur blur;
        blur.FBox = box;
        blur.FLength = length;
        blur.FBytes.resize(std::size_t(strips) * blur.BlurredLength());
        blur.FValues.assign(blur.BlurredLength() + 4 * box.Reach(), {});
        blur.FSpare = blur.FValues;
        return blur;
    }

    int BlurredLength() const { return FLength + 2 * FBox.Spread(); }

    /// The strips follow one another, each with room for the blurred length.
    uchar* Bytes() { return reinterpret_cast<uchar*>(FBytes.data()); }

    void Blur(int strip) {
        TLaneBytes* bytes = &FBytes[std::size_t(strip) * BlurredLength()];
        // Each pass lengthens the line by the reach at both ends, and reads as far again into zeros.
        const int reach = FBox.Reach(), margin = 2 * reach;
        int length = FLength;
        Widen(&FValues[margin], bytes, length);
        for (int pass = 0; pass < kPasses; ++pass, length += margin) {
            std::fill_n(&FValues[margin + length], margin, TLaneValues{});
            BoxPass(&FSpare[margin], &FValues[reach], length + margin, FBox);
            std::swap(FValues, FSpare);
        }
        Narrow(bytes, &FValues[margin], length);
    }

private:
    TBox FBox{0};
    int FLength = 0;
    std::vector<TLaneBytes> FBytes;
    std::vector<TLaneValues> FValues;
    std::vector<TLaneValues> FSpare;
};

/// In strips of as many rows as fill the lanes.
template <int kPixelSize>
void BlurRows(const TPixelRows& target, const QImage& source, const TBox& box) {
    constexpr int kRows = kLanes / kPixelSize;
    ForEachBand((source.height() - 1) / kRows + 1, qint64{source.width()} * kLanes, [&](int begin, int end) {
        TLaneBlur& blur = TLaneBlur::ForThisThread(box, source.width(), 1);
        const auto lane = [&](int row) { return blur.Bytes() + row * kPixelSize; };
        for (int top = begin * kRows; top < end * kRows; top += kRows) {
            const int rows = std::min(kRows, source.height() - top);
            for (int i = 0; i < rows; ++i)
                CopyItems<kPixelSize>(lane(i), kLanes, source.constScanLine(top + i), kPixelSize, source.width());
            blur.Blur(0);
            for (int i = 0; i < rows; ++i)
                CopyItems<kPixelSize>(target.Bytes(top + i), kPixelSize, lane(i), kLanes, blur.BlurredLength());
        }
    });
}

/// In blocks of several strips, so that each visit to a row uses whole cache lines.
void BlurColumns(const TPixelRows& target, const QImage& source, const TBox& box) {
    constexpr int kStrips = 8, kBlockBytes = kStrips * kLanes;
    const int rowBytes = source.width() * (source.depth() / 8);
    ForEachBand((rowBytes - 1) / kBlockBytes + 1, qint64{source.height()} * kBlockBytes, [&](int begin, int end) {
        TLaneBlur& blur = TLaneBlur::ForThisThread(box, source.height(), kStrips);
        const int length = blur.BlurredLength();
        const auto at = [&](int y) { return blur.Bytes() + y * kLanes; };
        const qsizetype stripBytes = qsizetype{length} * kLanes;
        std::array<uchar, kBlockBytes> row{};
        for (int left = begin * kBlockBytes; left < end * kBlockBytes; left += kBlockBytes) {
            const int bytes = std::min(kBlockBytes, rowBytes - left);
            for (int y = 0; y < source.height(); ++y) {
                std::copy_n(source.constScanLine(y) + left, bytes, row.data());
                CopyItems<kLanes>(at(y), stripBytes, row.data(), kLanes, kStrips);
            }
            for (int strip = 0; strip * kLanes < bytes; ++strip) blur.Blur(strip);
            for (int y = 0; y < length; ++y) {
                CopyItems<kLanes>(row.data(), kLanes, at(y), stripBytes, kStrips);
                std::copy_n(row.data(), bytes, target.Bytes(y) + left);
            }
        }
    });
}

}  // namespace

TPicture BoxBlur(const TPicture& picture, double deviation, TBlurAxis axis) {
    const QImage& source = picture.Image;
    if (source.isNull() || !(deviation >= kMinDeviation)) return picture;

    const TBox box(deviation);
    const bool horizontal = axis == TBlurAxis::Horizontal;
    const QPoint spread = (horizontal ? QPoint(1, 0) : QPoint(0, 1)) * box.Spread();
    QImage blurred = UninitializedImage(source.size() + 2 * QSize(spread.x(), spread.y()), source.format());
    const auto blur = !horizontal ? BlurColumns : source.depth() == 8 ? BlurRows<1> : BlurRows<kChannels>;
    blur(TPixelRows(blurred), source, box);
    return {blurred, picture.Origin - spread, picture.PixelRatio};
}
