#include "foundation/text/UVTextRenderer.h"

#include "platform/base/UNumbers.h"
#include "platform/drawing/UDeviceContext.h"
#include "platform/text/UTextLayout.h"
#include "support/UTestSupport.h"

namespace {

constexpr TColor kBlue = 0xFF0000;

QImage Paint(QSize size, const std::function<void(TDeviceContext&)>& draw) {
    TDeviceContext context(size);
    context.BeginDraw();
    context.Clear(ToColorF(kWhite));
    draw(context);
    context.EndDraw();
    return context.Target();
}

void Draw(TDeviceContext& context, const TVTextRenderer& renderer, const TTextLayout& layout, TPointF origin = {}) {
    renderer.DrawBackground(context, origin, layout);
    renderer.DrawText(context, origin, layout);
}

QImage Render(const TVTextRenderer& renderer, const TTextLayout& layout) {
    return Paint({300, 200}, [&](TDeviceContext& context) { Draw(context, renderer, layout); });
}

/// The bounds of the pixels that have exactly this colour.
TRectF AreaOf(const QImage& image, TColor color) {
    TRectF area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (ColorAt(image, x, y) == color) area = TRectF::Union(area, TRectF::From(QRectF(x, y, 1, 1)));
        }
    }
    return area;
}

TEST(TextRenderer, StoresAllButItsColor) {
    const TVTextRenderer renderer{kBlack, true, 1, 2.5, 0.25, true, 3, 0.5, 4, 0.75, 5, 6, 0.125, 7};
    TVTextRenderer reopened;
    reopened.Open(renderer.Save());
    EXPECT_EQ(reopened, renderer);
    EXPECT_EQ(renderer.Save().Members().size(), 13u);
    reopened.Open({});
    EXPECT_EQ(reopened.UnderlineThickness, 0);
}

TEST(TextRenderer, OutlinesLieOnTheGlyphsEvenInvisibleOnes) {
    TTextLayout layout("HH", {.Size = 120, .Color = {}});
    const TRectF plain = AreaOf(Render({}, layout), kBlack);
    layout.ChangeFormat({0, 1}, [](TCharFormat& format) { format.Color = ToColorF(kRed); });
    layout.ChangeFormat({1, 1}, [](TCharFormat& format) { format.Color = ToColorF(kNoColor); });

    const QImage image = Render({.Outline = true, .OutlineColor = kBlue, .OutlineWidth = 4}, layout);
    EXPECT_THAT(AreaOf(image, kBlue), RectNear(plain.Inflated(2, 2), 1));
    EXPECT_FALSE(AreaOf(image, kRed).IsEmpty());
    EXPECT_LT(AreaOf(image, kRed).Right, layout.ClusterAt(1).Left);
    EXPECT_TRUE(AreaOf(image, kBlack).IsEmpty());
}

TEST(TextRenderer, LinesHaveTheirOwnColorAndThickness) {
    const TTextLayout layout("nn", {.Size = 100, .Underline = true, .Strikethrough = true, .Color = ToColorF(kGreen)});
    TRectF under = layout.Decorations()[0].Rect;
    const TRectF through = layout.Decorations()[1].Rect;
    under.SetHeight(3 * under.Height());
    TVTextRenderer renderer;
    const QImage image = Render(renderer, layout);
    EXPECT_THAT(AreaOf(image, renderer.UnderlineColor), RectNear(under, 1));
    EXPECT_THAT(AreaOf(image, kRed), RectNear(through.Inflated(0, through.Height() / 2), 1));
    EXPECT_GT(under.Top, layout.Lines()[0].Baseline);

    renderer.UnderlineThickness = renderer.StrikethroughThickness = 0;
    EXPECT_EQ(Render(renderer, layout), Render({}, TTextLayout("nn", {.Size = 100, .Color = ToColorF(kGreen)})));
}

TEST(TextRenderer, BoxesLieBehindTheirLinesWithoutASeam) {
    for (const auto direction : {TReadingDirection::LeftToRight, TReadingDirection::RightToLeft}) {
        TTextLayout layout("ab   \r\nab   ", {.Size = 31, .Color = ToColorF(kNoColor)}, {300, 150});
        layout.ParagraphAlignment = TParagraphAlignment::Far;
        layout.ReadingDirection = direction;
        const QImage image = Render({.Background = true, .BackgroundColor = kBlue}, layout);

        const auto [width, height] = layout.Extent();
        const float left = direction == TReadingDirection::RightToLeft ? 300 - width : 0;
        EXPECT_THAT(AreaOf(image, kBlue), RectNear({left, 150 - height, left + width, 150}, 1));
        EXPECT_THAT(ColorAt(image, Round(left + 5), Floor(layout.Lines()[1].Top)), ColorNear(kBlue));
    }
}

TEST(TextRenderer, DrawsASheetOfStyles) {
    TTextLayout colors("Official colours, bold and italic", {.Size = 44, .Color = {}});
    colors.ChangeFormat({0, 2}, [](TCharFormat& format) { format.Color = ToColorF(kRed); });
    colors.ChangeFormat({2, 15}, [](TCharFormat& format) { format.Color = ToColorF(kYellow); });
    colors.ChangeFormat({4, 18}, [](TCharFormat& format) { format.Underline = true; });
    colors.ChangeFormat({18, 4}, [](TCharFormat& format) { format.Weight = kBoldWeight; });
    colors.ChangeFormat({23, 3}, [](TCharFormat& format) { format.Strikethrough = true; });
    colors.ChangeFormat({27, 6}, [](TCharFormat& format) {
        format = {.FamilyName = "DejaVu Serif", .Style = TFontSlant::Italic, .Size = 30.5, .Color = ToColorF(kTeal)};
    });
    TTextLayout rightToLeft("זהו משפט ארוך עם English ו־123 באמצע.\r\nمرحبا بالعالم، لا شيء هنا إلا نص طويل يلتف 😀",
                            {.Size = 26, .Color = {}}, {330, 200});
    rightToLeft.ReadingDirection = TReadingDirection::RightToLeft;
    rightToLeft.WordWrapping = TWordWrapping::Wrap;
    rightToLeft.ChangeFormat({4, 17}, [](TCharFormat& format) { format.Underline = true; });
    rightToLeft.ChangeFormat({41, 7}, [](TCharFormat& format) { format.Color = ToColorF(kRed); });
    TTextLayout justified("Justified text\twith a tab, turned and scaled, wraps in its box and ends ragged.", {},
                          {170, 99});
    justified.TextAlignment = TTextAlignment::Justified;
    justified.WordWrapping = TWordWrapping::Wrap;

    const TVTextRenderer boxed{.Background = true, .BackgroundOpacity = 0.3f};
    const QImage sheet = Paint({760, 400}, [&](TDeviceContext& context) {
        Draw(context, {}, colors, {20, 10});
        Draw(context, {.Outline = true, .OutlineColor = kMaroon}, colors, {20, 80});
        Draw(context, boxed, rightToLeft, {20, 160});
        context.SetTransform(TMatrix::Scale(1.7, 1.7) * TMatrix::Rotation(12) * TMatrix::Translation(430, 170));
        Draw(context, boxed, justified);
    });
    KeepShot("text-styles", sheet);
    EXPECT_FALSE(AreaOf(sheet, kTeal).IsEmpty());
    EXPECT_FALSE(AreaOf(sheet.copy(0, 160, 360, 240), kRed).IsEmpty());
}

}  // namespace
