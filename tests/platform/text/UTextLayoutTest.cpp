#include "platform/text/UTextLayout.h"

#include <QFontInfo>

#include "platform/drawing/UShape.h"
#include "support/UTestSupport.h"

namespace {

using testing::ElementsAre;

const QString kHebrew = "שלום עולם";

TTextLayout Wrapped(const QString& text, float width, float height = 500) {
    TTextLayout layout(text, {}, {width, height});
    layout.WordWrapping = TWordWrapping::Wrap;
    return layout;
}

float WidthOf(const QString& text) {
    return TTextLayout(text).Extent().Width;
}

QStringList LineTexts(const TTextLayout& layout) {
    QStringList texts;
    for (const TTextLine& line : layout.Lines()) texts << layout.Text().mid(line.Range.Start, line.Range.Length);
    return texts;
}

TRectF InkOf(const TTextLayout& layout) {
    TRectF ink;
    for (const TTextGlyphRun& run : layout.GlyphRuns()) {
        ink = TRectF::Union(ink, TRectF::From(GlyphOutlines(run).Path().boundingRect()));
    }
    return ink;
}

TEST(Fonts, TheDefaultFamilyIsOfferedAndNeverFallsToTheDesktopDefault) {
    EXPECT_THAT(QFontInfo(MakeFont(kDefaultFontFamily, 16)).family(), testing::AnyOf("Lato", "Segoe UI"));
    EXPECT_THAT(FontFamilies(), testing::IsSupersetOf({"Lato", "Segoe UI"}));
    EXPECT_EQ(MakeFont(kIconFontAlias, 16), MakeFont(kIconFontFamily, 16));
}

TEST(TextLayout, BreaksLines) {
    const float width = WidthOf("one two");
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {""}},
        {"one two", {"one two"}},
        {"one two three", {"one two ", "three"}},
        {"one two      \r\nx", {"one two      \r\n", "x"}},
        {"a\r\n\r\nb\nc\r\n", {"a\r\n", "\r\n", "b\n", "c\r\n", ""}},
        {"wwwwww", {"wwww", "ww"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(LineTexts(Wrapped(text, width)), lines) << text;
    EXPECT_EQ(LineTexts(Wrapped("WW \r\nW  W\r\n", 5)), (QStringList{"W", "W \r\n", "W  ", "W\r\n", ""}));
    EXPECT_EQ(TTextLayout("one two three", {}, {10, 10}).Lines().size(), 1u);
}

TEST(TextLayout, ClustersCoverTheTextAndTileTheirLines) {
    const QString texts[] = {"office fit ti", "a😀e\u0301\r\nb  \r\n", "ab " + kHebrew + " 12 cd ", "لا سلام عليكم",
                             "a\tb\t",        "a\u200Db\u00ADc",      QString("x") + QChar(0xD83D)};
    for (const QString& text : texts) {
        for (const auto direction : {TReadingDirection::LeftToRight, TReadingDirection::RightToLeft}) {
            SCOPED_TRACE(text.toStdString() + (direction == TReadingDirection::RightToLeft ? " rtl" : ""));
            TTextLayout layout(text, {}, {300, 100});
            layout.ReadingDirection = direction;
            int position = 0;
            std::vector<float> widths(layout.Lines().size());
            for (const TTextCluster& cluster : layout.Clusters()) {
                EXPECT_EQ(std::exchange(position, cluster.Range.End()), cluster.Range.Start);
                widths[cluster.Line] += cluster.Width;
            }
            EXPECT_EQ(position, text.size());
            const TTextLine line = layout.Lines().front();
            EXPECT_NEAR(widths.front(), line.WidthIncludingTrailingWhitespace, 0.1);
            EXPECT_EQ(layout.RangeBoxes(line.Range).size(), 1u);
        }
    }
    std::vector<int> lengths;
    TTextLayout layout("fi😀e\u0301\r\n");
    layout.ChangeFormat({0, 3}, [](TCharFormat& format) { format.Size = 30; });
    for (const TTextCluster& cluster : layout.Clusters()) lengths.push_back(cluster.Range.Length);
    EXPECT_THAT(lengths, ElementsAre(1, 1, 2, 2, 2));
}

TEST(TextLayout, HitTestsFindEveryClusterFromEitherSide) {
    TTextLayout layout = Wrapped("ab " + kHebrew + " office لا 😀\r\nlast", 90);
    layout.TextAlignment = TTextAlignment::Center;
    const auto lines = layout.Lines();
    for (const TTextCluster& cluster : layout.Clusters()) {
        if (cluster.IsNewline) continue;
        for (const bool trailing : {false, true}) {
            const float x = (3 * cluster.EdgeX(trailing) + cluster.EdgeX(!trailing)) / 4;
            const TTextHit hit = layout.HitTestPoint({x, lines[cluster.Line].Top + 1});
            EXPECT_EQ(hit.Cluster.Range.Start, cluster.Range.Start);
            EXPECT_EQ(hit.IsTrailing, trailing) << cluster.Range.Start;
        }
    }
    EXPECT_GT(layout.ClusterAt(3).Left, layout.ClusterAt(4).Left);

    const TTextLayout broken("a\r\n");
    const TTextHit pastTheLine = broken.HitTestPoint({500, -50});
    EXPECT_EQ(pastTheLine.IsTrailing ? pastTheLine.Cluster.Range.End() : pastTheLine.Cluster.Range.Start, 1);
    EXPECT_EQ(broken.HitTestPoint({500, 500}).Cluster.Range, (TTextRange{3, 0}));
}

TEST(TextLayout, AlignsInItsBoxWithoutTheTrailingSpace) {
    const float slack = 200 - WidthOf("Hi");
    const struct {
        TTextAlignment alignment;
        TReadingDirection direction;
        float left;
    } cases[] = {{TTextAlignment::Leading, TReadingDirection::LeftToRight, 0},
                 {TTextAlignment::Trailing, TReadingDirection::LeftToRight, slack},
                 {TTextAlignment::Center, TReadingDirection::LeftToRight, slack / 2},
                 {TTextAlignment::Leading, TReadingDirection::RightToLeft, slack},
                 {TTextAlignment::Trailing, TReadingDirection::RightToLeft, 0}};
    const TRectF ink = InkOf(TTextLayout("Hi"));
    for (const auto& [alignment, direction, left] : cases) {
        TTextLayout layout("Hi  ", {}, {200, 100});
        layout.TextAlignment = alignment;
        layout.ReadingDirection = direction;
        layout.ParagraphAlignment = TParagraphAlignment::Far;
        EXPECT_THAT(InkOf(layout), RectNear(ink.Shifted(left, 100 - layout.Extent().Height), 0.1f));
    }

    TTextLayout justified = Wrapped("one two three four five six seven", 120);
    justified.TextAlignment = TTextAlignment::Justified;
    EXPECT_NEAR(justified.Lines().front().Width, 120, 0.2);
}

TEST(TextLayout, ScalesInProportionToFractionalSizes) {
    const auto sized = [](float size) {
        return TTextLayout("Hamburg\r\n\r\nfonts", TCharFormat{.Size = size, .Underline = true, .Color = {}});
    };
    const TTextLayout large = sized(200);
    for (const float size : {11.f, 13.25f, 19.f, 40.5f}) {
        const TTextLayout layout = sized(size);
        const float factor = size / 200;
        EXPECT_NEAR(layout.Extent().Width, large.Extent().Width * factor, 0.15) << size;
        EXPECT_NEAR(layout.Extent().Height, large.Extent().Height * factor, 0.15) << size;
        EXPECT_THAT(InkOf(layout), RectNear(TMatrix::Scale(factor, factor).MapBounds(InkOf(large)), 0.2f)) << size;
        ASSERT_EQ(layout.Decorations().size(), 2u);
        EXPECT_THAT(layout.Decorations()[0].Rect,
                    RectNear(TMatrix::Scale(factor, factor).MapBounds(large.Decorations()[0].Rect), 0.15f));
    }
}

TEST(TextLayout, AnEmptyLineIsAsHighAsItsOwnFont) {
    TTextLayout layout("a\r\n\r\nb\r\n");
    layout.ChangeFormat({3, kTextEnd}, [](TCharFormat& format) { format.Size = 32; });
    const auto lines = layout.Lines();
    for (const int line : {1, 2, 3}) EXPECT_NEAR(lines[line].Height, 2 * lines[0].Height, 0.1) << line;
}

TEST(TextLayout, FormatsMoveWithTheirTextAndColorsKeepTheirOwnGlyphs) {
    const TColorF red{1, 0, 0};
    TTextLayout layout("office");
    layout.ChangeFormat({2, 2}, [&](TCharFormat& format) { format.Color = red; });
    layout.Replace({0, 1}, "tra", layout.FormatAt(0));
    std::vector<TTextRange> ranges;
    for (const TFormatRun& run : layout.FormatRuns()) ranges.push_back(run.Range);
    EXPECT_THAT(ranges, ElementsAre(TTextRange{0, 4}, TTextRange{4, 2}, TTextRange{6, 2}));

    const auto runs = layout.GlyphRuns();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].Color, red);
    EXPECT_GE(GlyphOutlines(runs[1]).Path().boundingRect().left(), layout.ClusterAt(4).Left - 1);
}

TEST(TextLayout, TrimsToItsBox) {
    const QString path = "/home/someone/Documents/Movies/clip.qpx";
    const struct {
        QString text;
        TTextTrimming trimming;
        QString expected;
    } cases[] = {{"fits", TTextTrimming::End, "fits"},
                 {path, TTextTrimming::End, "/home/someo…"},
                 {path, TTextTrimming::Path, "/home/so…/clip.qpx"},
                 {"/a/a rather long name", TTextTrimming::Path, "/a/a rath…"},
                 {"first long line\r\nok\r\nsecond one", TTextTrimming::End, "first lon…\r\nok\r\nsecond…"}};
    for (const auto& [text, trimming, expected] : cases) {
        TTextLayout layout(text, {}, {WidthOf(expected) + 0.5f, 100});
        layout.Trim(trimming);
        EXPECT_EQ(layout.Text(), expected);
    }

    TTextLayout wrapped = Wrapped("one two three four five six seven eight", 80, 45);
    wrapped.Trim(TTextTrimming::End);
    EXPECT_EQ(wrapped.Lines().size(), 2u);
    EXPECT_TRUE(wrapped.Text().endsWith("…"));
}

TEST(TextLayout, ThreadsReadOneLayoutAndLeaveItUsable) {
    const TTextLayout layout = Wrapped("Shared between threads " + kHebrew, 100);
    TRectF inks[2];
    {
        const std::jthread first([&] { inks[0] = InkOf(layout); });
        const std::jthread second([&] { inks[1] = InkOf(layout); });
    }
    EXPECT_THAT(inks, testing::Each(InkOf(layout)));
}

}  // namespace
