#include "foundation/text/UVTextLayoutReader.h"
#include "foundation/text/UVTextLayoutWritter.h"
#include "platform/document/UJson.h"
#include "platform/text/UTextLayout.h"
#include "support/UTestSupport.h"

namespace {

TDocument RunOf(TValue start, TValue length, const char* key, TValue value) {
    return {{"Range", TDocument{{"startPosition", start}, {"length", length}}}, {key, value}};
}

TDocument Bare(const QString& text) {
    return {
        {"Text", text}, {"TextAlignment", 0}, {"ParagraphAlignment", 0}, {"ReadingDirection", 0}, {"WordWrapping", 1}};
}

TTextLayout Load(const TDocument& doc) {
    TTextLayout layout("old");
    TVTextLayoutReader::LoadFromDocument(doc, layout);
    return layout;
}

TEST(TextDocument, ListsOnlyWhatDiffersFromTheDefaults) {
    EXPECT_EQ(TVTextLayoutWritter::SaveToDocument(TTextLayout()), Bare(""));

    TTextLayout layout("ab");
    layout.ChangeFormat({1, 1}, [](TCharFormat& format) { format.Weight = kBoldWeight; });
    TDocument expected = Bare("ab");
    expected.Set("FamilyNames", TArray{RunOf(0, 2, "FamilyName", "Segoe UI")});
    expected.Set("Weights", TArray{RunOf(1, 1, "Weight", 700)});
    expected.Set("Sizes", TArray{RunOf(0, 2, "Size", 12.0)});
    expected.Set("Colors", TArray{RunOf(0, 2, "Color", 0)});
    EXPECT_EQ(TVTextLayoutWritter::SaveToDocument(layout), expected);
}

TEST(TextDocument, EveryPropertySurvivesTheTextFormAlsoOnLineBreaks) {
    TTextLayout layout("a😀\r\n\nb");
    layout.TextAlignment = TTextAlignment::Justified;
    layout.ParagraphAlignment = TParagraphAlignment::Center;
    layout.ReadingDirection = TReadingDirection::RightToLeft;
    layout.WordWrapping = TWordWrapping::Wrap;
    layout.ChangeFormat({0, 7}, [](TCharFormat& format) { format.Color = ToColorF(kNoColor); });
    layout.ChangeFormat({3, 3}, [](TCharFormat& format) {
        format = {"Not Installed", "de-de", 300, TFontSlant::Oblique, 3, 17, true, true, ToColorF(0x123456)};
    });
    EXPECT_EQ(Load(ParseJson(ToJson(TVTextLayoutWritter::SaveToDocument(layout)))), layout);
}

TEST(TextDocument, ClipsRunsAndIgnoresInvalidValues) {
    TDocument doc = Bare("abcd");
    doc.Set("TextAlignment", 9);
    doc.Set("Weights", TArray{RunOf(2, std::int64_t{4294967295}, "Weight", 700), RunOf(-1, 2, "Weight", 900),
                              RunOf(0, 4, "Weight", 1000), TDocument{{"Weight", 100}, {"Extra", 1}}});
    doc.Set("Styles", TArray{RunOf(0, 4, "Style", 3)});
    doc.Set("Stretchs", TArray{RunOf(0, 4, "Stretch", 0)});
    doc.Set("Sizes", TArray{RunOf(0, 4, "Size", -3.0), RunOf(0, 4, "Size", 1e30), RunOf(0, 4, "Size", NAN)});
    doc.Set("Underlines", TArray{RunOf(2, 2147483647, "Underline", -1)});

    TTextLayout expected("abcd");
    expected.ChangeFormat({2, 2}, [](TCharFormat& format) {
        format.Weight = kBoldWeight;
        format.Underline = true;
    });
    EXPECT_EQ(Load(doc), expected);

    doc.Remove("Text");
    EXPECT_EQ(Load(doc), TTextLayout());
}

TEST(TextDocument, AMalformedDocumentChangesNothing) {
    const TMember faults[] = {{"WordWrapping", {}}, {"TextAlignment", "1"}, {"Colors", 5}, {"Sizes", TArray{1}}};
    for (const auto& [key, value] : faults) {
        TDocument doc = Bare("new");
        doc.Set(key, value);
        TTextLayout layout("old");
        EXPECT_THROW(TVTextLayoutReader::LoadFromDocument(doc, layout), EDocumentError) << key;
        EXPECT_EQ(layout, TTextLayout("old")) << key;
    }
}

}  // namespace
