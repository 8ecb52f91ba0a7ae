#include "support/UTestRecording.h"

#include <QtEndian>

#include "media/resources/UUtilsFile.h"
#include "support/UTestDrawing.h"

namespace {

template <class TInteger>
QByteArray LittleEndian(TInteger value) {
    const QLEInteger<TInteger> bytes(value);
    return {reinterpret_cast<const char*>(&bytes), sizeof bytes};
}

QByteArray Element(char type, const QByteArray& name, const QByteArray& value) {
    return type + name + '\0' + value;
}

QByteArray Document(const QByteArray& elements) {
    return LittleEndian(static_cast<qint32>(elements.size() + 5)) + elements + '\0';
}

QByteArray Int32(const char* name, int value) {
    return Element(0x10, name, LittleEndian(static_cast<qint32>(value)));
}

/// `element(entry)` gives the elements of one entry's document.
template <class TEntry, class TElements>
QByteArray ArrayOf(const char* name, const std::vector<TEntry>& entries, TElements elements) {
    QByteArray array;
    for (std::size_t i = 0; i < entries.size(); ++i) array += elements(QByteArray::number(i), entries[i]);
    return Element(0x04, name, Document(array));
}

template <class TEntry>
QByteArray TimesOf(const char* name, const std::vector<TEntry>& entries) {
    return ArrayOf(name, entries, [](const QByteArray& key, const TEntry& entry) {
        return Element(0x12, key, LittleEndian(static_cast<qint64>(entry.Time)));
    });
}

QByteArray ClickData(const char* name, const std::vector<TCursorClick>& clicks) {
    return ArrayOf(name, clicks, [](const QByteArray& key, const TCursorClick& click) {
        return Element(0x03, key, Document(Int32("X", click.X) + Int32("Y", click.Y)));
    });
}

}  // namespace

QByteArray HandWrittenTrack(const TCursorTrack& track) {
    const auto sample = [](const QByteArray& key, const TCursorSample& sample) {
        return Element(0x03, key,
                       Document(Int32("X", sample.X) + Int32("Y", sample.Y) + Int32("I", sample.PointerIndex)));
    };
    const auto pointer = [](const QByteArray& key, const TCursorsPointer& pointer) {
        const QByteArray pixels(reinterpret_cast<const char*>(pointer.Image().constBits()), TCursorsPointer::DataSize);
        const QByteArray data = Element(0x05, "Data", LittleEndian(static_cast<qint32>(pixels.size())) + '\0' + pixels);
        return Element(0x03, key,
                       Document(Int32("HotspotX", pointer.HotspotX()) + Int32("HotspotY", pointer.HotspotY()) + data));
    };
    return Document(TimesOf("Header", track.Samples) + ArrayOf("Data", track.Samples, sample) +
                    TimesOf("LeftClick", track.LeftClicks) + ClickData("LeftClickData", track.LeftClicks) +
                    TimesOf("RightClick", track.RightClicks) + ClickData("RightClickData", track.RightClicks) +
                    ArrayOf("Pointers", track.Pointers.Items(), pointer));
}

TCursorTrack TrackOf(std::vector<TCursorSample> samples, std::vector<TCursorClick> leftClicks,
                     std::vector<TCursorClick> rightClicks) {
    TCursorTrack track{std::move(samples), std::move(leftClicks), std::move(rightClicks), {}};
    for (const QColor color : {Qt::red, Qt::darkGreen}) {
        track.Pointers.Push(kTestHotspot, kTestHotspot, SolidImage({kTestPointerSide, kTestPointerSide}, color));
    }
    return track;
}

QString MakeRecording(const QString& name, const TCursorTrack& track, const TTestClip& clip) {
    const QString fileName = MakeClip(name, clip);
    SaveCursorTrack(CursorsFileName(fileName), track);
    return fileName;
}
