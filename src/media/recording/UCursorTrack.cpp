#include "media/recording/UCursorTrack.h"

#include <utility>

#include "platform/base/UFiles.h"
#include "platform/document/UBson.h"

namespace {

/// The file keeps each list as two parallel arrays.
struct TListKeys {
    const char* Times;
    const char* Data;
};

constexpr TListKeys kSampleKeys{"Header", "Data"};
constexpr TListKeys kLeftClickKeys{"LeftClick", "LeftClickData"};
constexpr TListKeys kRightClickKeys{"RightClick", "RightClickData"};

template <class TEntry>
constexpr bool kHasPointer = std::same_as<TEntry, TCursorSample>;

void Require(bool holds) {
    if (!holds) throw EDocumentError("The cursor track is damaged.");
}

template <class TEntry>
void OpenList(const TDocument& doc, TListKeys keys, std::vector<TEntry>& entries) {
    const TArray& times = doc[keys.Times].AsArray();
    const TArray& data = doc[keys.Data].AsArray();
    Require(times.size() == data.size());
    entries.reserve(times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        const TDocument& fields = data[i].AsDocument();
        TEntry entry{.Time = times[i].AsInt64(), .X = fields["X"].ToInteger(), .Y = fields["Y"].ToInteger()};
        if constexpr (kHasPointer<TEntry>) entry.PointerIndex = fields["I"].ToInteger();
        Require(entry.Time >= (entries.empty() ? 0 : entries.back().Time) && std::in_range<std::int32_t>(entry.Time));
        entries.push_back(entry);
    }
}

template <class TEntry>
void SaveList(TDocument& doc, TListKeys keys, const std::vector<TEntry>& entries) {
    TArray times, data;
    for (const TEntry& entry : entries) {
        TDocument fields{{"X", entry.X}, {"Y", entry.Y}};
        if constexpr (kHasPointer<TEntry>) fields.Set("I", entry.PointerIndex);
        times.emplace_back(entry.Time);
        data.emplace_back(std::move(fields));
    }
    doc.Set(keys.Times, std::move(times));
    doc.Set(keys.Data, std::move(data));
}

}  // namespace

TCursorTrack LoadCursorTrack(const QString& fileName) {
    const TDocument doc = ParseBson(ReadFile(fileName));
    TCursorTrack track;
    OpenList(doc, kSampleKeys, track.Samples);
    OpenList(doc, kLeftClickKeys, track.LeftClicks);
    OpenList(doc, kRightClickKeys, track.RightClicks);
    track.Pointers.Open(doc["Pointers"].AsArray());

    Require(!track.Samples.empty());
    for (const TCursorSample& sample : track.Samples) {
        Require(sample.PointerIndex >= 0 && sample.PointerIndex < std::ssize(track.Pointers.Items()));
    }
    return track;
}

void SaveCursorTrack(const QString& fileName, const TCursorTrack& track) {
    TDocument doc;
    SaveList(doc, kSampleKeys, track.Samples);
    SaveList(doc, kLeftClickKeys, track.LeftClicks);
    SaveList(doc, kRightClickKeys, track.RightClicks);
    doc.Set("Pointers", track.Pointers.Save());
    ReplaceFile(fileName, ToBson(doc));
}
