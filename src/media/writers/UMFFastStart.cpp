#include "media/writers/UMFFastStart.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "platform/base/UFiles.h"

namespace {

constexpr qint64 kHeaderSize = 8;
constexpr qint64 kFieldSize = 4;
constexpr qint64 kLargestField = std::numeric_limits<quint32>::max();
constexpr qint64 kCopyChunk = 1 << 20;

// The boxes on the way from the index to its chunk offsets, outermost first.
constexpr std::array kContainers = {"trak", "mdia", "minf", "stbl"};

// Fields, counted from the start of their box.
constexpr qint64 kVersionAt = 8;
constexpr qint64 kChunkCountAt = 12;
constexpr qint64 kChunkOffsetsAt = 16;
constexpr qint64 kTimescaleAt = 20;
constexpr qint64 kDurationAt = 24;

constexpr qint64 kVideoTimescale = 30'000;
constexpr qint64 kDurationUnitsPerSecond = 10'000;

struct TBox {
    QByteArray Type;
    qint64 Offset = 0;
    qint64 Size = 0;

    qint64 End() const { return Offset + Size; }
};

using TBoxes = std::vector<TBox>;

/// Nothing unless boxes with plain 32-bit sizes fill the range exactly.
std::optional<TBoxes> ReadBoxes(QIODevice& device, qint64 from, qint64 to) {
    TBoxes boxes;
    for (qint64 offset = from; offset < to; offset = boxes.back().End()) {
        const QByteArray header = device.seek(offset) ? device.read(kHeaderSize) : QByteArray();
        if (header.size() != kHeaderSize) return std::nullopt;
        const qint64 size = qFromBigEndian<quint32>(header.constData());
        if (size < kHeaderSize || size > to - offset) return std::nullopt;
        boxes.push_back({header.mid(kFieldSize), offset, size});
    }
    return boxes;
}

/// Every chunk moves by the size of the index only in a file whose type, media data and index come in that order.
bool IsIndexLast(const TBoxes& boxes) {
    QByteArrayList order;
    for (const TBox& box : boxes) {
        const bool isMoreData = box.Type == "mdat" && !order.isEmpty() && order.last() == "mdat";
        if ((box.Type == "ftyp" || box.Type == "mdat" || box.Type == "moov") && !isMoreData) order += box.Type;
    }
    return order == QByteArrayList{"ftyp", "mdat", "moov"} || order == QByteArrayList{"mdat", "moov"};
}

/// The "moov" box in memory.
class TIndex {
public:
    TIndex(QByteArray bytes, std::int64_t duration)
        : FBytes(std::move(bytes)), FVideoDuration(duration * (kVideoTimescale / kDurationUnitsPerSecond)) {}

    const QByteArray& Bytes() const { return FBytes; }

    /// Makes it fit for its place in front. False when it is damaged or cannot be made to fit.
    bool Patch() { return PatchChildren({.Size = FBytes.size()}, 0); }

private:
    qint64 Field(qint64 at) const { return qFromBigEndian<quint32>(FBytes.constData() + at); }
    void SetField(qint64 at, qint64 value) { qToBigEndian(static_cast<quint32>(value), FBytes.data() + at); }

    bool PatchChildren(const TBox& parent, std::size_t depth) {
        QBuffer buffer(&FBytes);
        buffer.open(QIODevice::ReadOnly);
        const std::optional<TBoxes> children = ReadBoxes(buffer, parent.Offset + kHeaderSize, parent.End());
        return children && std::ranges::all_of(*children, [&](const TBox& box) { return PatchBox(box, depth); });
    }

    bool PatchBox(const TBox& box, std::size_t depth) {
        if (depth < kContainers.size() && box.Type == kContainers[depth]) return PatchChildren(box, depth + 1);
        if (box.Type == "stco") return ShiftChunks(box);
        if (box.Type == "mdhd") return RaiseDuration(box);
        return box.Type != "co64";
    }

    bool ShiftChunks(const TBox& box) {
        if (box.Size < kChunkOffsetsAt) return false;
        const qint64 first = box.Offset + kChunkOffsetsAt;
        const qint64 end = first + Field(box.Offset + kChunkCountAt) * kFieldSize;
        if (end > box.End()) return false;
        for (qint64 at = first; at < end; at += kFieldSize) {
            const qint64 shifted = Field(at) + FBytes.size();
            if (shifted > kLargestField) return false;
            SetField(at, shifted);
        }
        return true;
    }

    bool RaiseDuration(const TBox& box) {
        if (box.Size < kDurationAt + kFieldSize) return false;
        // A later version has wider fields in other places.
        const bool isVideo =
            FBytes.at(box.Offset + kVersionAt) == 0 && Field(box.Offset + kTimescaleAt) == kVideoTimescale;
        if (isVideo && Field(box.Offset + kDurationAt) < FVideoDuration && FVideoDuration <= kLargestField) {
            SetField(box.Offset + kDurationAt, FVideoDuration);
        }
        return true;
    }

    QByteArray FBytes;
    const qint64 FVideoDuration;
};

bool CopyBox(QIODevice& source, const TBox& box, QIODevice& target) {
    if (!source.seek(box.Offset)) return false;
    QByteArray chunk(std::min(box.Size, kCopyChunk), Qt::Uninitialized);
    for (qint64 left = box.Size; left > 0; left -= kCopyChunk) {
        const qint64 size = std::min(left, kCopyChunk);
        if (source.read(chunk.data(), size) != size || target.write(chunk.constData(), size) != size) return false;
    }
    return true;
}

bool Rewrite(QFile& source, TBoxes boxes, const QByteArray& index) {
    std::ranges::stable_sort(boxes, {}, [](const TBox& box) {
        return box.Type == "ftyp" ? 0 : box.Type == "moov" ? 1 : 2;
    });
    TReplacingFile target(source.fileName());
    const auto write = [&](const TBox& box) {
        QFile& file = target.Temporary();
        return box.Type == "moov" ? file.write(index) == index.size() : CopyBox(source, box, file);
    };
    return target.Open() && std::ranges::all_of(boxes, write) && target.Commit();
}

}  // namespace

bool MakeMP4FastStart(const QString& filename, std::int64_t duration) {
    QFile source(filename);
    if (!source.open(QIODevice::ReadOnly)) return false;
    const std::optional<TBoxes> boxes = ReadBoxes(source, 0, source.size());
    if (!boxes || !IsIndexLast(*boxes)) return false;

    const TBox& moov = *std::ranges::find(*boxes, QByteArray("moov"), &TBox::Type);
    if (!source.seek(moov.Offset)) return false;
    TIndex index(source.read(moov.Size), duration);
    return index.Bytes().size() == moov.Size && index.Patch() && Rewrite(source, *boxes, index.Bytes());
}
