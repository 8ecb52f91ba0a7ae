#include "foundation/text/UVTextLayoutWritter.h"

#include "foundation/text/UVTextRangeTypes.h"

TDocument TVTextLayoutWritter::SaveToDocument(const TTextLayout& layout) {
    TDocument doc{{"Text", layout.Text()},
                  {"TextAlignment", layout.TextAlignment},
                  {"ParagraphAlignment", layout.ParagraphAlignment},
                  {"ReadingDirection", layout.ReadingDirection},
                  {"WordWrapping", layout.WordWrapping}};
    for (const TRangeProperty* property : RangeProperties()) {
        TArray runs;
        for (const auto& [range, value] : property->Runs(layout)) {
            const TDocument stored{{"startPosition", range.Start}, {"length", range.Length}};
            runs.emplace_back(TDocument{{"Range", stored}, {property->ValueKey, value}});
        }
        if (!runs.empty()) doc.Set(property->ArrayKey, std::move(runs));
    }
    return doc;
}
