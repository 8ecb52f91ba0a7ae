#include "model/boxes/UVResourceContent.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "media/resources/UVResourceCollection.h"
#include "model/effects/UFxBorder.h"
#include "model/effects/UFxCollection.h"
#include "model/effects/UFxMask.h"
#include "model/items/UVRenderingParams.h"
#include "model/transitions/UVTransition.h"
#include "platform/drawing/UImaging.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

using testing::ElementsAre;

namespace {

/// Shows any resource as a green box.
template <TVResourceType Kind>
struct TClipOf : TVResourceContent {
    TClipOf() : TVResourceContent(Kind) {}

    QString DefaultTitle() const override { return "Clip"; }
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override {
        TVResourceContent::PaintContentTo(canvas, m);
        if (!Resource()) return;
        PushMaskLayer(canvas, m);
        canvas.SetBrush(kGreen);
        canvas.FillRectangle(BoundsRect());
        PopMaskLayerAndPaintBorder(canvas, m);
    }
};

QString WritePicture(const QString& name) {
    SaveImage(ScratchPath(name), Painted({4, 4}, [](TD2DCanvas&) {}));
    return ScratchPath(name);
}

struct ResourceContent : testing::Test {
    using TClip = TClipOf<resourceImage>;

    ResourceContent() { EXPECT_TRUE(Clip.Load(Picture)); }

    TVGroup Root;
    TClip& Clip = Root.Add<TClip>();
    const QString Picture = WritePicture("Picture.png");
};

}  // namespace

TEST_F(ResourceContent, ReopensWithItsResourceAndSettings) {
    Clip.FlipV = true;
    Clip.SetCropRect({10, 20, 110, 70});
    for (const bool loadResources : {true, false}) {
        TClip& copy = Root.Add<TClip>();
        copy.Open(Clip.Save(), loadResources);
        EXPECT_EQ(copy.Resource(), Clip.Resource());
        EXPECT_EQ(copy.CropRect(), (TRectF{10, 20, 110, 70}));
        EXPECT_EQ(copy.Save(), Clip.Save());
    }
}

TEST_F(ResourceContent, AStaleIndexBindsNothingAndKeepsTheFileName) {
    const int otherIndex = VResourceCollection().Load(WritePicture("Other.png"))->Index();
    for (const int index : {-1, 99, otherIndex}) {
        TDocument doc = Clip.Save();
        doc.Set("ResourceIndex", index);
        Clip.Open(doc, false);
        EXPECT_EQ(Clip.Resource(), nullptr) << index;
        EXPECT_EQ(Clip.Filename(), Picture);
        EXPECT_EQ(Clip.Save()["ResourceIndex"], -1);
    }
}

TEST_F(ResourceContent, AFileOfAnotherKindCountsAsMissing) {
    auto& video = Root.Add<TClipOf<resourceVideo>>();
    for (const bool loadResources : {false, true}) {
        video.Open(Clip.Save(), loadResources);
        EXPECT_EQ(video.Resource(), nullptr);
    }
    EXPECT_THAT(VResourceCollection().Errors(), ElementsAre(Picture));
}

TEST_F(ResourceContent, AMissingFileShowsOnlyWhileEditing) {
    EXPECT_FALSE(Clip.Load(ScratchPath("Gone.png")));
    EXPECT_EQ(Clip.Filename(), Picture);
    Clip.SetSize({280, 200});
    Clip.TransitionIn().Duration = 0;
    KeepShot("missing-file", PaintGroup(Root));

    Clip.StoredBasic().RotationZ = 90;
    for (const auto& [mode, color] :
         {std::pair{renderingEdit, kRed}, {renderingScrub, kRed}, {renderingPlay, kWhite}, {renderingExport, kWhite}}) {
        const TVRenderingScope scope(mode);
        EXPECT_EQ(ColorAt(PaintGroup(Root), 103, 287), color) << mode;
    }
    Clip.StoredBasic().Scale = 0;
    EXPECT_EQ(ColorAt(PaintGroup(Root), 200, 150), kWhite);
}

TEST_F(ResourceContent, TheBorderGrowsOutwardsFromTheMask) {
    TFxMask& mask = *Clip.Fxs().Item<TFxMask>();
    TFxBorder& border = *Clip.Fxs().Item<TFxBorder>();
    border.Enabled = true;
    border.Color = kBlack;
    const struct {
        std::optional<TFxMask::TFxMaskShape> Shape;
        int LastOfPicture, FirstOfBorder, LastOfBorder, FirstOutside;
        TColor Corner;
    } cases[] = {
        {std::nullopt, 298, 299, 308, 309, kBlack},
        {TFxMask::maskCircle, 248, 249, 258, 259, kWhite},
        {TFxMask::maskRoundRectangle, 296, 298, 306, 308, kWhite},
    };
    for (const auto& c : cases) {
        mask.Enabled = c.Shape.has_value();
        mask.Shape = c.Shape.value_or(TFxMask::maskCircle);
        const QImage image = PaintGroup(Root);
        const auto row = [&](int x) { return ColorAt(image, x, 150); };
        EXPECT_THAT((std::array{row(c.LastOfPicture), row(c.FirstOfBorder), row(c.LastOfBorder), row(c.FirstOutside)}),
                    ElementsAre(ColorNear(kGreen, 12), ColorNear(kBlack, 12), ColorNear(kBlack, 12), kWhite));
        EXPECT_EQ(ColorAt(image, 305, 205), c.Corner);
    }
}

TEST_F(ResourceContent, DrawsInByGrowingAboutTheGroupsOriginAndFading) {
    const TVRenderingScope playing(renderingPlay);
    Clip.TransitionIn().Ease = ttlinearTween;
    Root.Playhead = 200;
    const struct { QPoint offset, shown; } cases[] = {{{0, 0}, {0, 0}}, {{-100, 100}, {-97, 97}}};
    for (const auto& [offset, shown] : cases) {
        Clip.StoredBasic().SetTranslation(TPointF::From(offset));
        const QImage image = PaintGroup(Root);
        const QPoint center = QPoint(200, 150) + shown;
        // At 0.97 of its size the clip reaches 97 pixels to each side and 48.5 up and down.
        for (const QPoint inside : {QPoint(96, 0), QPoint(-97, 0), QPoint(0, 47), QPoint(0, -48)})
            EXPECT_THAT(ColorAt(image, center.x() + inside.x(), center.y() + inside.y()),
                        ColorNear(MakeColor(153, 204, 153)))
                << offset.x() << " " << inside.x() << " " << inside.y();
        for (const QPoint outside : {QPoint(97, 0), QPoint(-98, 0), QPoint(0, 49), QPoint(0, -50)})
            EXPECT_EQ(ColorAt(image, center.x() + outside.x(), center.y() + outside.y()), kWhite)
                << offset.x() << " " << outside.x() << " " << outside.y();
    }
}
