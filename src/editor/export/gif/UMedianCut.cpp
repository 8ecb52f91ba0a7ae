#include "editor/export/gif/UMedianCut.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/base/UNumbers.h"

namespace {

constexpr std::size_t kPaletteSize = 256;
constexpr int kChannelCount = 3;

// Colours are counted in cells of four levels a channel: fine enough for gradients, small enough for the cache.
constexpr int kCellBits = 6;
constexpr int kDroppedBits = 8 - kCellBits;
constexpr std::size_t kCellCount = 1 << kChannelCount * kCellBits;

using TChannels = std::array<double, kChannelCount>;

/// Calls `take(color, x, y, length)` for each run of equal pixels, of which screen recordings are mostly made.
/// False as soon as `take` is.
bool ForEachRun(const QImage& picture, const auto& take) {
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0, end = 0; x < width; x = end) {
            for (end = x + 1; end < width && row[end] == row[x];) ++end;
            if (!take(row[x] | qRgb(0, 0, 0), x, y, end - x)) return false;
        }
    }
    return true;
}

/// `indexOf` may give up by returning nothing.
bool FillIndices(const QImage& picture, QImage& indexed, const auto& indexOf) {
    uchar* bits = indexed.bits();
    const qsizetype stride = indexed.bytesPerLine();
    return ForEachRun(picture, [&](QRgb color, int x, int y, int length) {
        const std::optional<uchar> index = indexOf(color);
        if (index) std::fill_n(bits + y * stride + x, length, *index);
        return index.has_value();
    });
}

bool TryExactPalette(const QImage& picture, QImage& indexed) {
    QList<QRgb> palette;
    std::unordered_map<QRgb, uchar> indices;
    const bool fits = FillIndices(picture, indexed, [&](QRgb color) -> std::optional<uchar> {
        const auto [entry, isNew] = indices.try_emplace(color, palette.size());
        if (isNew) palette.append(color);
        return indices.size() <= kPaletteSize ? std::optional(entry->second) : std::nullopt;
    });
    if (fits) indexed.setColorTable(palette);
    return fits;
}

std::uint32_t CellOf(QRgb color) {
    return (qRed(color) >> kDroppedBits << kCellBits | qGreen(color) >> kDroppedBits) << kCellBits |
           qBlue(color) >> kDroppedBits;
}

/// The pixels that fell into one cell.
struct TCluster {
    std::uint32_t Cell = 0;
    double Weight = 0;
    TChannels Color{};
};

std::vector<TCluster> CountColors(const QImage& picture) {
    std::vector<std::int32_t> places(kCellCount, -1);
    std::vector<TCluster> clusters;
    ForEachRun(picture, [&](QRgb color, int, int, double length) {
        const std::uint32_t cell = CellOf(color);
        if (places[cell] < 0) {
            places[cell] = static_cast<std::int32_t>(clusters.size());
            clusters.push_back({cell});
        }
        TCluster& cluster = clusters[places[cell]];
        cluster.Weight += length;
        cluster.Color[0] += qRed(color) * length;
        cluster.Color[1] += qGreen(color) * length;
        cluster.Color[2] += qBlue(color) * length;
        return true;
    });
    for (TCluster& cluster : clusters) {
        for (double& sum : cluster.Color) sum /= cluster.Weight;
    }
    return clusters;
}

/// Clusters that will share one palette entry.
class TBox {
public:
    explicit TBox(std::span<TCluster> clusters) : FClusters(clusters) {
        TChannels sums{}, squares{};
        for (const TCluster& cluster : clusters) {
            FWeight += cluster.Weight;
            for (int c = 0; c < kChannelCount; ++c) {
                sums[c] += cluster.Weight * cluster.Color[c];
                squares[c] += cluster.Weight * cluster.Color[c] * cluster.Color[c];
            }
        }
        for (int c = 0; c < kChannelCount; ++c) {
            FMean[c] = sums[c] / FWeight;
            FErrors[c] = squares[c] - sums[c] * FMean[c];
        }
    }

    std::span<const TCluster> Clusters() const { return FClusters; }
    QRgb Color() const { return qRgb(Round(FMean[0]), Round(FMean[1]), Round(FMean[2])); }
    bool CanCut() const { return FClusters.size() > 1; }
    /// The squared error of showing every pixel in the mean colour; below all others for a box that cannot be cut.
    double Error() const { return CanCut() ? FErrors[0] + FErrors[1] + FErrors[2] : -1; }

    /// Cuts across the channel that varies most, at the median pixel. Keeps the lower part and returns the upper.
    TBox Cut() {
        const auto channel = std::ranges::max_element(FErrors) - FErrors.begin();
        std::ranges::stable_sort(FClusters, {}, [channel](const TCluster& cluster) { return cluster.Color[channel]; });
        std::size_t count = 1;
        for (double below = FClusters[0].Weight; count + 1 < FClusters.size(); below += FClusters[count++].Weight) {
            if (below + FClusters[count].Weight / 2 > FWeight / 2) break;
        }
        const TBox upper(FClusters.subspan(count));
        *this = TBox(FClusters.first(count));
        return upper;
    }

private:
    std::span<TCluster> FClusters;
    double FWeight = 0;
    TChannels FMean{};
    TChannels FErrors{};
};

void UseMedianCutPalette(const QImage& picture, QImage& indexed) {
    std::vector<TCluster> clusters = CountColors(picture);
    std::vector<TBox> boxes{TBox(clusters)};
    while (boxes.size() < kPaletteSize) {
        TBox& worst = *std::ranges::max_element(boxes, {}, &TBox::Error);
        if (!worst.CanCut()) break;
        boxes.push_back(worst.Cut());
    }

    QList<QRgb> palette;
    std::vector<uchar> indices(kCellCount);
    for (const TBox& box : boxes) {
        for (const TCluster& cluster : box.Clusters()) indices[cluster.Cell] = static_cast<uchar>(palette.size());
        palette.append(box.Color());
    }
    FillIndices(picture, indexed, [&](QRgb color) { return indices[CellOf(color)]; });
    indexed.setColorTable(palette);
}

}  // namespace

QImage ReduceColors(const QImage& picture) {
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    if (!TryExactPalette(picture, indexed)) UseMedianCutPalette(picture, indexed);
    return indexed;
}
