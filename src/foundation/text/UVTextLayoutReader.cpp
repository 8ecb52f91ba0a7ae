#include "foundation/text/UVTextLayoutReader.h"

#include "foundation/text/UVTextRangeTypes.h"

namespace {

template <class TEnum>
void ReadSetting(const TValue& value, TEnum last, TEnum& setting) {
    setting = EnumFromOrdinal(value.AsInteger(), last, setting);
}

// Positions are unsigned, so one that reads as negative lies beyond any text.
int ReadCount(const TValue& value, int limit) {
    const std::int64_t count = value.ToInt64();
    return count < 0 || count > limit ? limit : static_cast<int>(count);
}

TTextRange ReadRange(const TValue& value, int textLength) {
    if (value.IsNull()) return {};
    const TDocument& range = value.AsDocument();
    const int start = ReadCount(range["startPosition"], textLength);
    return {start, ReadCount(range["length"], textLength - start)};
}

}  // namespace

void TVTextLayoutReader::LoadFromDocument(const TDocument& doc, TTextLayout& layout) {
    TTextLayout loaded = layout;
    loaded.SetText(doc["Text"].ToString({}));
    ReadSetting(doc["TextAlignment"], TTextAlignment::Justified, loaded.TextAlignment);
    ReadSetting(doc["ParagraphAlignment"], TParagraphAlignment::Center, loaded.ParagraphAlignment);
    ReadSetting(doc["ReadingDirection"], TReadingDirection::RightToLeft, loaded.ReadingDirection);
    ReadSetting(doc["WordWrapping"], TWordWrapping::NoWrap, loaded.WordWrapping);

    for (const TRangeProperty* property : RangeProperties()) {
        if (!doc.Contains(property->ArrayKey)) continue;
        for (const TValue& element : doc[property->ArrayKey].AsArray()) {
            const TDocument& run = element.AsDocument();
            property->Apply(loaded, ReadRange(run["Range"], loaded.Length()), run[property->ValueKey]);
        }
    }
    layout = std::move(loaded);
}
