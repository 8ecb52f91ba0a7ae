#include "contents/annotations/text/UVTextContent.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "support/UTestSupport.h"
#include "support/UTestTextSurface.h"

namespace {

class TPaddedText : public TVTextContent {
public:
    TPaddedText() {
        FType = mediaText;
        Padding = {8, 8, 8, 8};
        HookTextFormat();
    }

    int GeometryChanges = 0;

    QString DefaultTitle() const override { return "Text"; }
    using TVTextContent::DrawTimelineInsideTo;
    using TVTextContent::PaintTextSliding;

protected:
    void GeometryChanged() override { ++GeometryChanges; }
};

const QString kEightLines = QString("line\r\n").repeated(7) + "last";

/// With the origin at the centre.
QImage Paint(const std::function<void(TD2DCanvas&, const TMatrix&)>& draw) {
    TDeviceContext context({400, 400});
    TD2DCanvas canvas(context);
    canvas.BeginDraw();
    draw(canvas, TMatrix::Translation(200, 200));
    canvas.EndDraw();
    return context.Target();
}

class TextContent : public testing::Test, protected TTestTextSurface {
protected:
    TextContent() { TVMedia::RegisterClass(mediaText, TVMedia::Make<TPaddedText>); }
    ~TextContent() override { VTextEditor().Cancel(); }

    static TPaddedText& AddText() { return VMovie().Root().Add<TPaddedText>(); }

    void Edit(TVTextContent& item) {
        VTextEditor().Surface = this;
        item.SetEditor(&VTextEditor());
        Press(Qt::Key_End, Qt::ControlModifier);
    }

    void TypeLines(int count) {
        for (int i = 0; i < count; ++i) Type("\n");
    }

    TPointF OnCanvas(TVBoxPoint point) const { return Item.Matrix().Map(Item.BoxPoint(point)); }

    TPaddedText& Item = AddText();
};

TEST_F(TextContent, GrowsForItsTextButNeverShrinks) {
    EXPECT_EQ(Item.TextRect(), (TRectF{-92, -42, 92, 42}));
    Item.TextFormat().SetText(kEightLines);
    const float grown = Item.TextFormat().TextLayout().Extent().Height + 16;
    EXPECT_FLOAT_EQ(Item.Height(), grown);
    EXPECT_EQ(Item.TextFormat().TextLayout().MaxSize, Item.TextRect().Size());

    Item.TextFormat().SetText("short");
    EXPECT_FLOAT_EQ(Item.Height(), grown);
    EXPECT_EQ(Item.GeometryChanges, 1);
}

TEST_F(TextContent, OpensAndCopiesWithTheStoredHeight) {
    Item.TextFormat().SetText(kEightLines);
    Item.TextFormat().TextRenderer.Outline = true;
    Item.SetHeight(50);
    Item.SetTitle("Credits");
    TDocument doc = Item.Save();

    TPaddedText& opened = AddText();
    opened.Open(doc, true);
    EXPECT_EQ(opened.Save(), doc);
    EXPECT_EQ(opened.TextFormat().TextLayout().MaxSize, (TSizeF{184, 34}));
    EXPECT_EQ(Item.Duplicate().Save(), doc);
    opened.TextFormat().SetBold(true);
    EXPECT_GT(opened.Height(), 100);

    doc.Remove("TextRenderer");
    EXPECT_THROW(opened.Open(doc, true), EDocumentError);
}

TEST_F(TextContent, AppliesTheFontButNotTheText) {
    TPaddedText& source = AddText();
    source.TextFormat().SetText("other");
    source.TextFormat().SetFamilyName("Lato");
    source.TextFormat().SetColor(kRed);
    source.TextFormat().SetSize(30);
    Item.ApplyFrom(source, 0);
    EXPECT_EQ(Item.TextFormat().Color(), kBlack);
    Item.ApplyFrom(source, kApplyTextFont);
    const TVTextFormat& text = Item.TextFormat();
    EXPECT_EQ(std::tuple(text.Text(), text.FamilyName(), text.Color(), text.Size()),
              std::tuple("abc", "Lato", kRed, 30));
}

TEST_F(TextContent, FollowsTypingWithItsTopEdgeInPlace) {
    Item.Basic().RotationZ = 30;
    Item.Basic().Scale = 2;
    const TPointF corner = OnCanvas(boxLeftTop);
    Edit(Item);
    EXPECT_EQ(Item.Cursor(), cursorText);
    EXPECT_FALSE(Item.BoxHandle(boxLeftTop).Visible);

    TypeLines(1);
    EXPECT_EQ(Item.Height(), 100);
    TypeLines(6);
    EXPECT_FLOAT_EQ(Item.Height(), VTextEditor().TextLayout().Extent().Height + 16);
    EXPECT_THAT(OnCanvas(boxLeftTop), PointNear(corner));
    for (int i = 0; i < 7; ++i) Press(Qt::Key_Backspace);
    EXPECT_EQ(Item.Height(), 100);
    EXPECT_THAT(OnCanvas(boxLeftTop), PointNear(corner));
}

TEST_F(TextContent, CancellingRestoresTextAndGeometry) {
    const TDocument before = Item.Save();
    Edit(Item);
    TypeLines(8);
    VTextEditor().TextRenderer.UnderlineColor = kGreen;
    const int changes = Item.GeometryChanges;
    Press(Qt::Key_Escape);

    EXPECT_EQ(Item.Save(), before);
    EXPECT_GT(Item.GeometryChanges, changes);
    EXPECT_EQ(Item.Editor(), nullptr);
    EXPECT_TRUE(Item.BoxHandle(boxLeftTop).Visible);
    EXPECT_EQ(Item.HandleRotateZ().LineTo, &Item.HandleCenter());
}

TEST_F(TextContent, ClosingKeepsAllThatChangedAsOneUndoStep) {
    // An edit that only moves the caret is no edit: no mark and nothing to undo.
    VMovie().SetModified(false);
    Edit(Item);
    Press(Qt::Key_Left);
    VTextEditor().Close();
    EXPECT_FALSE(VMovie().Modified());
    EXPECT_FALSE(VHistory().CanUndo());

    Edit(Item);
    Type("d");
    VTextEditor().TextRenderer.UnderlineColor = kGreen;
    Item.TextFormat().TextRenderer.Outline = true;
    Item.TextFormat().SetWordWrapping(TWordWrapping::Wrap);
    VMovie().SetModified(false);
    VTextEditor().Close();

    EXPECT_TRUE(VMovie().Modified());
    EXPECT_EQ(Item.TextFormat().Text(), "abcd");
    EXPECT_EQ(Item.TextFormat().WordWrapping(), TWordWrapping::Wrap);
    EXPECT_EQ(Item.TextFormat().TextRenderer, (TVTextRenderer{.Outline = true, .UnderlineColor = kGreen}));

    VHistory().Undo();
    EXPECT_EQ(dynamic_cast<TVTextContent&>(*VMovie().Root().Children()[0]).TextFormat().Text(), "abc");
}

TEST_F(TextContent, TheEditorPassesToAnotherItemAndLeavesADeletedOne) {
    TPaddedText& other = AddText();
    Edit(Item);
    Type("1");
    Edit(other);
    Type("2");
    EXPECT_EQ(Item.Editor(), nullptr);
    EXPECT_EQ(Item.TextFormat().Text(), "abc1");
    EXPECT_EQ(VTextEditor().Text(), "abc2");

    VMovie().Root().Delete(other);
    EXPECT_FALSE(VTextEditor().Active());
}

TEST_F(TextContent, SlidesInWithoutShowingOutsideItsBox) {
    const auto sliding = [&](TVSlideDirection direction, float progress) {
        return Paint([&](auto& canvas, const auto& m) { Item.PaintTextSliding(canvas, m, direction, progress); });
    };
    const QImage nothing = Paint([](auto&, const auto&) {});
    const QImage inPlace = Paint([&](auto& canvas, const auto& m) { Item.PaintContentTo(canvas, m); });
    EXPECT_NE(inPlace, nothing);
    for (const auto direction : {slideFromAbove, slideFromRight, slideFromBelow, slideFromLeft}) {
        EXPECT_EQ(sliding(direction, 1), inPlace) << direction;
        EXPECT_EQ(sliding(direction, 0), nothing) << direction;
    }
    EXPECT_NE(sliding(slideFromBelow, 0.5f), nothing);
    EXPECT_EQ(sliding(slideFromAbove, 0.5f), nothing);

    Item.Basic().RotationZ = -45;
    EXPECT_EQ(sliding(slideFromBelow, 0), nothing);
}

TEST_F(TextContent, WritesItsTextIntoItsBlockClearOfItsHandlesDimmedWhenLocked) {
    Item.TextFormat().SetText("██ R&D");
    const auto brightest = [&](int fromX, int toX) {
        // At no zoom the transitions take no room on the block.
        const QImage image = Paint([&](TD2DCanvas& canvas, const TMatrix&) {
            canvas.Clear(ToColorF(kBlack));
            Item.DrawTimelineInsideTo(canvas, {0, 0, 400, 44}, 0);
        });
        TColor color = kBlack;
        for (int x = fromX; x < toX; ++x) color = std::max(color, ColorAt(image, x, 22));
        return color;
    };
    EXPECT_EQ(brightest(4, 20), kWhite);
    EXPECT_EQ(brightest(0, TVMedia::kTimelineHandleSize / 2), kBlack) << "under the start handle";
    Item.SetLocked(true);
    EXPECT_EQ(brightest(4, 20), kSilver);
}

}  // namespace
