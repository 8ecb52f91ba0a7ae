#include "contents/annotations/text/UVText.h"

#include "contents/annotations/text/UVTitle.h"
#include "foundation/text/UVTextLayoutEditor.h"
#include "support/UTestAnnotations.h"

namespace {

TSizeF TextSize(const TVTextContent& item) {
    return TVTextLayoutEditor::GetLayoutSize(item.TextFormat().TextLayout());
}

TEST(Text, IsAsLargeAsItsTextButNeverTiny) {
    TVGroup root;
    TVText& text = root.Add<TVText>();
    EXPECT_EQ(text.TextFormat().Text(), "type your text");
    for (const char* content : {"type your text", "a much longer line than before\r\nand another", "short"}) {
        text.TextFormat().SetText(content);
        EXPECT_EQ(text.BoundsRect().Size(), TextSize(text)) << content;
    }
    text.TextFormat().SetText(".");
    EXPECT_EQ(text.Width(), 16);
}

TEST(Text, WrapsOnceItsWidthIsDraggedUntilThatIsSwitchedOff) {
    TVGroup root;
    TVText& text = root.Add<TVText>();
    Skew(text);
    const TSizeF oneLine = text.BoundsRect().Size();
    const TPointF leftEdge = text.Matrix().Map(text.BoxPoint(boxMiddleLeft));

    DragTo(text.HandleWidth(), {-oneLine.Width / 2 + 50, 500});
    EXPECT_TRUE(text.WordWrap());
    EXPECT_EQ(text.HandleWidth().FillColor, kBlack);
    EXPECT_NEAR(text.Width(), 50, 0.01);
    EXPECT_NEAR(text.Height(), 3 * oneLine.Height, 0.01);
    EXPECT_THAT(text.Matrix().Map(text.BoxPoint(boxMiddleLeft)), PointNear(leftEdge));
    EXPECT_EQ(dynamic_cast<TVText&>(text.Duplicate()).HandleWidth().FillColor, kBlack);

    text.SetWordWrap(false);
    EXPECT_EQ(text.HandleWidth().FillColor, kWhite);
    EXPECT_EQ(text.BoundsRect().Size(), oneLine);
}

TEST(Title, KeepsItsTextClearOfItsBars) {
    const struct {
        TVTitle::TVTitleStyle style;
        TRectF text;
        TSizeF least;
    } cases[] = {
        {TVTitle::styleBorderNone, {-92, -42, 92, 42}, {32, 32}},
        {TVTitle::styleBorderLeft, {-84, -42, 92, 42}, {40, 32}},
        {TVTitle::styleBorderRight, {-92, -42, 84, 42}, {40, 32}},
        {TVTitle::styleBorderLeftAndRight, {-84, -42, 84, 42}, {48, 32}},
        {TVTitle::styleBorderTop, {-92, -34, 92, 42}, {32, 40}},
        {TVTitle::styleBorderBottom, {-92, -42, 92, 34}, {32, 40}},
        {TVTitle::styleBorderTopAndBottom, {-92, -34, 92, 34}, {32, 48}},
    };
    TVGroup root;
    for (const auto& [style, text, least] : cases) {
        TVTitle& model = root.Add<TVTitle>();
        model.Style = style;
        TVTitle& title = root.Add<TVTitle>();
        title.Open(model.Save(), false);
        EXPECT_EQ(title.TextRect(), text) << +style;
        EXPECT_EQ(title.TextFormat().TextLayout().MaxSize, text.Size()) << +style;
        EXPECT_EQ((TSizeF{title.MinWidth(), title.MinHeight()}), least) << +style;
    }
}

TEST(Title, MakesRoomForThickerBarsThatAreAppliedToAll) {
    TVGroup root;
    TVTitle& title = root.Add<TVTitle>();
    title.Style = TVTitle::styleBorderTopAndBottom;
    title.SetHeight(60);
    TVTitle& model = root.Add<TVTitle>();
    model.Outline.Size = 20;
    model.ApplyToAll(0, applyToMovie);
    EXPECT_NEAR(title.TextRect().Height(), TextSize(title).Height, 0.01);
}

TEST(Title, OpensFromItsBars) {
    const struct {
        TVTitle::TVTitleStyle style;
        float fillOpacity, progress;
        TRectF ink;
    } cases[] = {
        {TVTitle::styleBorderNone, 1, 0.35f, {-50, -25, 50, 25}},
        {TVTitle::styleBorderLeft, 1, 0.15f, {-100, -25, -92, 25}},
        {TVTitle::styleBorderLeft, 1, 0.65f, {-100, -50, 0, 50}},
        {TVTitle::styleBorderLeft, 0, 0.5f, {-100, -25, -92, 25}},
        {TVTitle::styleBorderRight, 1, 0.65f, {0, -50, 100, 50}},
        {TVTitle::styleBorderTop, 1, 0.15f, {-50, -50, 50, -42}},
        {TVTitle::styleBorderBottom, 1, 0.65f, {-100, 0, 100, 50}},
        {TVTitle::styleBorderLeftAndRight, 1, 0.15f, {-4, -25, 4, 25}},
        {TVTitle::styleBorderLeftAndRight, 0, 0.55f, {-52, -50, 52, 50}},
        {TVTitle::styleBorderTopAndBottom, 1, 0.55f, {-100, -27, 100, 27}},
    };
    TVGroup root;
    TVTitle& title = root.Add<TVTitle>();
    title.TextFormat().SetText("");
    for (const auto& [style, fillOpacity, progress, ink] : cases) {
        title.Style = style;
        title.Fill.Opacity = fillOpacity;
        EXPECT_THAT(TShot(title, progress).Ink(), RectNear(ink, 1)) << +style << " at " << progress;
    }
}

}  // namespace
