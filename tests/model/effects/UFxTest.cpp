#include "model/effects/UFxBorder.h"
#include "model/effects/UFxCollection.h"
#include "model/effects/UFxColorAdjustment.h"
#include "model/effects/UFxDropShadow.h"
#include "model/effects/UFxMask.h"
#include "model/effects/UFxRemoveColor.h"
#include "platform/document/UJson.h"
#include "platform/drawing/UImaging.h"
#include "platform/drawing/UPicture.h"
#include "support/UTestClip.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

namespace {

TArray ParseArray(const QByteArray& text) {
    return ParseJson("{\"a\": " + text + "}")["a"].AsArray();
}

/// A clip from (100, 100) to (300, 200) of a white frame.
class Effects : public testing::Test {
protected:
    template <class T>
    T& Enable() {
        T& fx = *Clip.Fxs().Item<T>();
        fx.Enabled = true;
        return fx;
    }
    TColor At(int x, int y) { return ColorAt(PaintGroup(Root), x, y); }

    static constexpr TColor kClipColor = MakeColor(200, 100, 50);
    TVGroup Root;
    TTestPictureClip& Clip = AddClip(Root, MakePicture("Clip.png", kClipColor));
};

TEST_F(Effects, AreSavedCopiedAndResetInTheOrderOfTheirKinds) {
    const TArray defaults = ParseArray(R"([
        {"_type": 1, "Enabled": false, "Color": 16777215, "Size": 10},
        {"_type": 2, "Enabled": false, "Shape": 0, "Roundness": 20},
        {"_type": 3, "Enabled": false, "Color": 65280, "Tolerance": 0.5},
        {"_type": 4, "Enabled": false, "Brightness": 0.0, "Contrast": 0.0, "Saturation": 0.5},
        {"_type": 5, "Enabled": false, "Angle": 45.0, "Color": 0, "Offset": 2.0, "Opacity": 0.5, "Blur": 3.0}])");
    const TArray changed = ParseArray(R"([
        {"_type": 1, "Enabled": true, "Color": 1, "Size": 2},
        {"_type": 2, "Enabled": true, "Shape": 1, "Roundness": 3},
        {"_type": 3, "Enabled": true, "Color": 4, "Tolerance": 0.25},
        {"_type": 4, "Enabled": true, "Brightness": 0.125, "Contrast": -1.0, "Saturation": 0.75},
        {"_type": 5, "Enabled": true, "Angle": 90.0, "Color": 5, "Offset": 6.0, "Opacity": 1.0, "Blur": 7.0}])");
    EXPECT_EQ(Clip.Fxs().Save(), defaults);

    Clip.Fxs().Open({changed.rbegin(), changed.rend()});
    TFxCollection& copy = static_cast<TTestPictureClip&>(Clip.Duplicate()).Fxs();
    EXPECT_EQ(copy.Save(), changed);

    for (const auto& fx : copy.Items()) {
        fx->Init();
        EXPECT_TRUE(std::exchange(fx->Enabled, false));
    }
    EXPECT_EQ(copy.Save(), defaults);
}

TEST_F(Effects, ForeignKindsAreSkippedAndAnUnknownShapeIsTheCircle) {
    const TArray stored =
        ParseArray(R"([{"_type": 2, "Enabled": true, "Shape": 257}, {"_type": 261, "Enabled": true}])");
    TFxCollection& shadowOnly = AddBox(Root).Fxs();
    shadowOnly.Open(stored);
    EXPECT_EQ(shadowOnly.Item<TFxMask>(), nullptr);
    EXPECT_FALSE(shadowOnly.Item<TFxDropShadow>()->Enabled);

    Clip.Fxs().Open(stored);
    EXPECT_EQ(Clip.Fxs().Item<TFxMask>()->Shape, TFxMask::maskCircle);
}

TEST_F(Effects, TheBorderGrowsOutwardsFromOnePixelInside) {
    Enable<TFxBorder>().Color = kBlack;
    EXPECT_EQ(At(298, 150), kClipColor);
    EXPECT_EQ(At(299, 150), kBlack);
    EXPECT_EQ(At(308, 208), kBlack);
    EXPECT_EQ(At(309, 150), kWhite);
}

TEST_F(Effects, TheMaskCutsThePictureAndTheBorderFollowsIt) {
    TFxMask& mask = Enable<TFxMask>();
    EXPECT_EQ(At(248, 150), kClipColor);
    EXPECT_EQ(At(251, 150), kWhite);

    Enable<TFxBorder>().Color = kBlack;
    EXPECT_FALSE(Clip.Fxs().RequestRenderTarget());
    EXPECT_EQ(At(247, 150), kClipColor);
    EXPECT_EQ(At(250, 150), kBlack);
    EXPECT_EQ(At(257, 150), kBlack);
    EXPECT_EQ(At(260, 150), kWhite);

    mask.Shape = TFxMask::maskRoundRectangle;
    Clip.Fxs().Item<TFxBorder>()->Enabled = false;
    EXPECT_EQ(At(103, 103), kWhite);
    EXPECT_EQ(At(108, 108), kClipColor);
}

TEST_F(Effects, TheShadowLiesUnderTheItemAndItsOffsetFollowsTheZoom) {
    TFxDropShadow& shadow = Enable<TFxDropShadow>();
    shadow.Angle = 90;
    shadow.Offset = 10;
    shadow.Blur = 0;
    EXPECT_EQ(At(200, 199), kClipColor);
    EXPECT_THAT(At(200, 209), ColorNear(kGray));
    EXPECT_EQ(At(200, 210), kWhite);
    EXPECT_EQ(At(300, 205), kWhite);

    TPicture picture = TPicture::From(LoadImage(Clip.Filename()));
    shadow.Angle = 0;
    shadow.Apply(TMatrix::Scale(0.5, 0.5), picture);
    EXPECT_NEAR(picture.Image.pixelColor(QPoint(24, 5) - picture.Origin).alpha(), 128, 1);
    EXPECT_LE(picture.Pixels().right(), 25);

    // Half a pixel short of one deviation outside its edge, a Gaussian leaves 17 % of the shadow.
    shadow.Offset = 0;
    shadow.Blur = 10;
    shadow.Opacity = 1;
    EXPECT_THAT(At(309, 150), ColorNear(MakeColor(211, 211, 211), 5));
}

TEST_F(Effects, ColoursAreKeyedFirstThenAdjustedAndTheShadowIsCastByWhatIsLeft) {
    TFxColorAdjustment& adjustment = Enable<TFxColorAdjustment>();
    EXPECT_EQ(At(200, 150), kClipColor);
    adjustment.Contrast = 0.5f;
    EXPECT_GT(RedOf(At(200, 150)) - BlueOf(At(200, 150)), 170);
    adjustment.Contrast = 0;
    adjustment.Brightness = 0.5f;
    EXPECT_THAT(At(200, 150), ColorNear(MakeColor(227, 177, 152)));
    adjustment.Saturation = 0;
    EXPECT_EQ(RedOf(At(200, 150)), BlueOf(At(200, 150)));

    Enable<TFxDropShadow>();
    TFxRemoveColor& key = Enable<TFxRemoveColor>();
    key.Tolerance = 0.02f;
    EXPECT_NE(At(200, 150), kWhite);
    key.Color = kClipColor;
    EXPECT_EQ(At(200, 150), kWhite);
}

}  // namespace
