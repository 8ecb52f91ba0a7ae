#include "platform/drawing/pixels/UResampler.h"

#include <cstring>
#include <deque>
#include <numeric>
#include <vector>

#include "platform/base/UNumbers.h"
#include "platform/drawing/pixels/UPixels.h"

namespace {

using TChannels = float __attribute__((vector_size(kChannels * sizeof(float))));

/// Rows are mixed this many at a time, which is all that an enlargement needs.
constexpr int kRowsAtOnce = 4;

double KernelRadius(TInterpolation interpolation) {
    return interpolation == TInterpolation::Cubic ? 2 : interpolation == TInterpolation::Linear ? 1 : 0.5;
}

/// The cubic is Catmull-Rom: it passes through its samples, so text stays sharp.
double Kernel(TInterpolation interpolation, double distance) {
    if (interpolation == TInterpolation::Nearest) return 1;
    const double x = std::abs(distance);
    if (interpolation == TInterpolation::Linear) return std::max(1 - x, 0.0);
    return x < 1 ? (1.5 * x - 2.5) * x * x + 1 : x < 2 ? ((-0.5 * x + 2.5) * x - 4) * x + 2 : 0;
}

/// One axis of the job: target = source * `Scale` + `Offset`.
struct TAxis {
    double SourceBegin, SourceEnd;
    double Scale, Offset;
    int TargetBegin, TargetCount;

    /// How much of the target pixel the source covers.
    double Coverage(int pixel) const {
        const auto [low, high] = std::minmax({SourceBegin * Scale + Offset, SourceEnd * Scale + Offset});
        return std::max(std::min<double>(high, pixel + 1) - std::max<double>(low, pixel), 0.0);
    }
};

/// For each target pixel along one axis, the weights of `Taps` neighbouring source pixels.
struct TFilter {
    int Taps = 0;
    std::vector<int> First;
    std::vector<float> Weights;

    TFilter(const TAxis& axis, TInterpolation interpolation, double gain) {
        const int low = Floor(axis.SourceBegin), high = Ceil(axis.SourceEnd);
        const double reduction = interpolation == TInterpolation::Nearest ? 1 : 1 / std::abs(axis.Scale);
        const double stretch = Clamp<double>(reduction, 1, high - low);
        const double radius = KernelRadius(interpolation) * stretch;
        // The slack keeps a scale that is 1 but for rounding from costing a tap.
        Taps = Clamp(Ceil(2 * radius - 1e-4), 1, high - low);
        for (int pixel = axis.TargetBegin; pixel < axis.TargetBegin + axis.TargetCount; ++pixel) {
            const double center = Clamp<double>((pixel + 0.5 - axis.Offset) / axis.Scale - 0.5, low, high - 1);
            const int first = First.emplace_back(Clamp(Floor(center - radius) + 1, low, high - Taps));
            for (int tap = 0; tap < Taps; ++tap)
                Weights.push_back(static_cast<float>(Kernel(interpolation, (first + tap - center) / stretch)));
            NormalizeLast(gain * axis.Coverage(pixel));
        }
    }

    const float* WeightsAt(int index) const { return &Weights[std::size_t(index) * Taps]; }

    void NormalizeLast(double total) {
        const std::span weights = std::span(Weights).last(Taps);
        const double factor = total / std::accumulate(weights.begin(), weights.end(), 0.0);
        for (float& weight : weights) weight = static_cast<float>(weight * factor);
    }
};

/// Sets `sums` to the weighted rows, or adds them to it.
VECTOR_LOOP void MixRows(float* __restrict sums, int count, std::array<const uchar*, kRowsAtOnce> rows,
                         std::array<float, kRowsAtOnce> weights, bool add) {
    const auto [a, b, c, d] = rows;
    const auto [wa, wb, wc, wd] = weights;
    if (add)
        for (int i = 0; i < count; ++i) sums[i] += (a[i] * wa + b[i] * wb) + (c[i] * wc + d[i] * wd);
    else
        for (int i = 0; i < count; ++i) sums[i] = (a[i] * wa + b[i] * wb) + (c[i] * wc + d[i] * wd);
}

[[gnu::always_inline]] inline void MixColumnsBy(int taps, float* __restrict target, const float* __restrict line,
                                                const TFilter& filter, int lineStart) {
    const float* weights = filter.Weights.data();
    for (const int first : filter.First) {
        const float* source = line + (first - lineStart) * kChannels;
        TChannels sum{}, pixel;
#pragma GCC unroll 4
        for (int tap = 0; tap < taps; ++tap) {
            std::memcpy(&pixel, source + tap * kChannels, sizeof pixel);
            sum += pixel * weights[tap];
        }
        // The cubic overshoots, but a premultiplied colour must not exceed its alpha.
        const TChannels alpha{sum[3], sum[3], sum[3], sum[3]};
        sum = sum < alpha ? sum : alpha;
        std::memcpy(target, &sum, sizeof sum);
        target += kChannels;
        weights += taps;
    }
}

/// The tap counts of enlargements get loops of their own.
VECTOR_LOOP void MixColumns(float* target, const float* line, const TFilter& filter, int lineStart) {
    switch (filter.Taps) {
        case 2: return MixColumnsBy(2, target, line, filter, lineStart);
        case 4: return MixColumnsBy(4, target, line, filter, lineStart);
        default: return MixColumnsBy(filter.Taps, target, line, filter, lineStart);
    }
}

VECTOR_LOOP void RoundToBytes(uchar* __restrict bytes, const float* __restrict values, int count) {
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<uchar>(std::min(std::max(static_cast<int>(values[i] + 0.5f), 0), 255));
}

/// Works out one target row after another: first down the source's columns, then along the resulting line.
class TRowResampler {
public:
    TRowResampler(const QImage& source, const TFilter& across, const TFilter& down)
        : FSource(source),
          FAcross(across),
          FDown(down),
          FLineStart(std::min(across.First.front(), across.First.back())),
          FLine((std::abs(across.First.back() - across.First.front()) + across.Taps) * kChannels),
          FChannels(across.First.size() * kChannels),
          FPixels(across.First.size()) {}

    const TPixel* Row(int index) {
        for (int tap = 0; tap < FDown.Taps; tap += kRowsAtOnce) MixSourceRows(index, tap);
        MixColumns(FChannels.data(), FLine.data(), FAcross, FLineStart);
        RoundToBytes(reinterpret_cast<uchar*>(FPixels.data()), FChannels.data(), static_cast<int>(FChannels.size()));
        return FPixels.data();
    }

private:
    void MixSourceRows(int index, int firstTap) {
        std::array<const uchar*, kRowsAtOnce> rows;
        std::array<float, kRowsAtOnce> weights;
        for (int i = 0; i < kRowsAtOnce; ++i) {
            const int tap = std::min(firstTap + i, FDown.Taps - 1);
            rows[i] = FSource.constScanLine(FDown.First[index] + tap) + FLineStart * kChannels;
            weights[i] = tap == firstTap + i ? FDown.WeightsAt(index)[tap] : 0;
        }
        MixRows(FLine.data(), static_cast<int>(FLine.size()), rows, weights, firstTap > 0);
    }

    const QImage& FSource;
    const TFilter& FAcross;
    const TFilter& FDown;
    int FLineStart;
    std::vector<float> FLine;
    std::vector<float> FChannels;
    std::vector<TPixel> FPixels;
};

/// The scaled pixels of a picture before they were laid over their target. A view paints the frame of a video again
/// at every tick of its playback, twice as often as the frames change, and in the same place; an export never does.
struct TKeptScale {
    qint64 Source = 0;
    QRect Area;
    QRectF Part;
    TMatrix Matrix;
    TInterpolation Interpolation = TInterpolation::Cubic;
    float Opacity = 1;
    std::vector<TPixel> Pixels;

    bool Serves(const QImage& source, const QRect& area, const TResampling& how) const {
        return Source == source.cacheKey() && Area == area && Part == how.Source && Matrix == how.Matrix &&
               Interpolation == how.Interpolation && Opacity == how.Opacity;
    }
};

// Enough for every picture of a view: a recording, a camera and a few images.
constexpr std::size_t kKeptScales = 4;

/// Each thread draws for a target of its own.
std::deque<TKeptScale>& KeptScales() {
    thread_local std::deque<TKeptScale> kept;
    return kept;
}

}  // namespace

void DrawResampled(QImage& target, const QRect& area, const QImage& source, const TResampling& resampling) {
    const auto& [part, matrix, interpolation, opacity, keep] = resampling;
    if (area.isEmpty() || part.isEmpty()) return;
    const TPixelRows rows(target);
    const int width = area.width();
    std::deque<TKeptScale>& kept = KeptScales();
    const auto found =
        keep ? std::ranges::find_if(kept, [&](const auto& scale) { return scale.Serves(source, area, resampling); })
             : kept.end();
    if (found != kept.end()) {
        ForEachBand(area.height(), width, [&](int begin, int end) {
            for (int y = begin; y < end; ++y)
                BlendRow(rows[area.y() + y] + area.x(), &found->Pixels[std::size_t(y) * width], width);
        });
        return;
    }

    const TFilter across({part.left(), part.right(), matrix.M11, matrix.Dx, area.x(), width}, interpolation, 1);
    const TFilter down({part.top(), part.bottom(), matrix.M22, matrix.Dy, area.y(), area.height()}, interpolation,
                       opacity);
    TKeptScale scale{source.cacheKey(), area, part, matrix, interpolation, opacity, {}};
    if (keep) scale.Pixels.resize(std::size_t(width) * area.height());
    ForEachBand(area.height(), qint64{width} * across.Taps * down.Taps / kRowsAtOnce, [&](int begin, int end) {
        TRowResampler resampler(source, across, down);
        for (int y = begin; y < end; ++y) {
            const TPixel* row = resampler.Row(y);
            if (keep) std::copy(row, row + width, &scale.Pixels[std::size_t(y) * width]);
            BlendRow(rows[area.y() + y] + area.x(), row, width);
        }
    });
    if (!keep) return;
    if (kept.size() == kKeptScales) kept.pop_front();
    kept.push_back(std::move(scale));
}
