#include "foundation/text/UVTextFormat.h"

#include "foundation/text/UVTextLayoutEditor.h"
#include "foundation/text/UVTextLayoutWritter.h"
#include "support/UTestSupport.h"

namespace {

void Change(TVTextFormat& text, TTextRange range, const std::function<void(TCharFormat&)>& change) {
    TTextLayout layout = text.TextLayout();
    layout.ChangeFormat(range, change);
    text.SetTextData(TVTextLayoutWritter::SaveToDocument(layout));
}

void Embolden(TCharFormat& format) {
    format.Weight = kBoldWeight;
}

TEST(TextFormat, ANewFormatAndAnEmptyTextReadTheirDefaults) {
    TVTextFormat text;
    EXPECT_EQ(std::tuple(text.Text(), text.FamilyName(), text.Color(), text.Size()),
              std::tuple("abc", "Segoe UI", kBlack, 12));
    EXPECT_EQ(std::tuple(text.Bold(), text.Italic(), text.Underline(), text.Strikethrough()),
              std::tuple(false, false, false, false));
    EXPECT_EQ(std::tuple(text.TextAlignment(), text.ParagraphAlignment(), text.ReadingDirection(), text.WordWrapping()),
              std::tuple(TTextAlignment::Leading, TParagraphAlignment::Near, TReadingDirection::LeftToRight,
                         TWordWrapping::NoWrap));

    text.SetText("");
    int changes = 0;
    text.OnChange = [&] { ++changes; };
    text.SetBold(true);
    text.SetColor(kRed);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(std::tuple(text.FamilyName(), text.Size(), text.Bold()), std::tuple("", 12, false));
    text.SetText("abc");
    EXPECT_EQ(text.TextData(), TVTextFormat().TextData());
}

TEST(TextFormat, ANewTextKeepsAUniformFormatAndAnnouncesItselfOnce) {
    TVTextFormat text;
    text.SetFamilyName("Lato");
    text.SetColor(kRed);
    text.SetSize(13.3f);
    text.SetItalic(true);
    text.SetUnderline(true);
    int changes = 0;
    text.OnChange = [&] { ++changes; };
    text.SetText("a longer text");
    text.SetFamilyName("");

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(text.TextLayout().FormatRuns().size(), 1u);
    EXPECT_EQ(std::tuple(text.FamilyName(), text.Color(), text.Size()), std::tuple("Lato", kRed, 14));
    EXPECT_EQ(std::tuple(text.Bold(), text.Italic(), text.Underline(), text.Strikethrough()),
              std::tuple(false, true, true, false));
}

TEST(TextFormat, MixedFormatsReadAsTheirFallbacks) {
    TVTextFormat text;
    text.SetText("one two three");
    text.SetColor(kRed);
    text.SetSize(30);
    Change(text, {4, 3}, Embolden);
    EXPECT_TRUE(text.Bold());

    Change(text, {0, 1},
           [](TCharFormat& format) { format = {.FamilyName = "Lato", .Weight = kBoldWeight, .Color = {}}; });
    EXPECT_EQ(std::tuple(text.FamilyName(), text.Color(), text.Size(), text.Bold()), std::tuple("", kBlack, 12, false));
    text.SetText("abc");
    EXPECT_EQ(text.TextData(), TVTextFormat().TextData());
}

TEST(TextFormat, AssignKeepsTheSizeOfTheLayout) {
    TVTextFormat source, target;
    source.SetText("copied");
    source.TextRenderer.Outline = true;
    target.Resize(30, 40);
    target.Assign(source);
    EXPECT_EQ(target.TextData(), source.TextData());
    EXPECT_EQ(target.TextRenderer, source.TextRenderer);
    EXPECT_EQ(target.TextLayout().MaxSize, (TSizeF{30, 40}));
}

TEST(TextLayoutEditor, InsertedTextTakesItsNeighboursColor) {
    TTextLayout layout("abcdef");
    layout.ChangeFormat({0, 3}, [](TCharFormat& format) { format.Color = ToColorF(kRed); });
    const TCharFormat red = layout.FormatAt(0);
    const TVCaretFormat caretFormat{.Size = 40, .Color = ToColorF(kGreen)};

    TVTextLayoutEditor::InsertTextAt(layout, 3, "X", &caretFormat);
    EXPECT_EQ(layout.FormatAt(3), (TCharFormat{.Size = 40, .Color = red.Color}));
    EXPECT_EQ(layout.FormatRuns().back(), (TFormatRun{{4, 3}, {}}));

    TVTextLayoutEditor::InsertTextAt(layout, 0, "Y", &caretFormat);
    EXPECT_EQ(layout.FormatAt(0), red);

    TVTextLayoutEditor::RemoveTextAt(layout, 0, layout.Length());
    TVTextLayoutEditor::InsertTextAt(layout, 9, "again");
    EXPECT_THAT(layout.FormatRuns(), testing::ElementsAre(TFormatRun{{0, 5}, red}));
}

}  // namespace
