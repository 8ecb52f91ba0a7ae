#include "model/items/UVRenderingParams.h"
#include "model/movie/UVMovie.h"
#include "model/transitions/UVTransition.h"
#include "model/transitions/styles/UVTransitionStyleBlur.h"
#include "model/transitions/styles/UVTransitionStyleHand.h"
#include "model/transitions/styles/UVTransitionStyleMove.h"
#include "model/transitions/styles/UVTransitionStyleScale.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

namespace {

constexpr TColor kHalfRed = MakeColor(255, 127, 127);

/// Around the pixels that are nearer to red than to white.
QRect RedBounds(const QImage& image) {
    return PixelsWhere(image, [](TColor color) { return RedOf(color) > 250 && GreenOf(color) < 128; });
}

/// A red box from (200, 150) to (400, 250) of a white frame of 600 by 400.
class TransitionStyle : public testing::Test {
protected:
    TransitionStyle() {
        VMovie().SetWidth(600);
        VMovie().SetHeight(400);
        In.Duration = 1000;
        In.Ease = ttlinearTween;
    }

    template <class TStyle>
    TStyle& Choose(int index) {
        In.SetStyleIndex(index);
        return dynamic_cast<TStyle&>(In.Style());
    }

    QImage At(float progress) {
        VMovie().Root().Playhead = progress * In.Duration;
        return PaintGroup(VMovie().Root(), {600, 400});
    }

    static constexpr QRect kInPlace = {200, 150, 200, 100};
    TVRenderingScope Exporting{renderingExport};
    TTestBox& Box = AddBox(VMovie().Root(), 0, 5000);
    TVTransition& In = Box.TransitionIn();
};

TEST_F(TransitionStyle, EveryOneEndsWithTheItemInPlace) {
    Choose<TVTransitionStyleScale>(3).Rotate = true;
    Choose<TVTransitionStyleMove>(4).Bounce = 30;
    const QImage plain = At(2);
    for (int index = 0; index < 6; ++index) {
        In.SetStyleIndex(index);
        KeepShot("style-" + In.Style().Name(), At(0.6f));
        EXPECT_EQ(At(1), plain) << In.Style().Name();
    }
}

TEST_F(TransitionStyle, FadeShowsTheItemAtItsProgressBothWays) {
    In.SetStyleIndex(1);
    EXPECT_EQ(ColorAt(At(0), 300, 200), kWhite);
    EXPECT_THAT(ColorAt(At(0.5f), 300, 200), ColorNear(kHalfRed));

    Box.TransitionOut().Assign(In);
    EXPECT_THAT(ColorAt(At(4.75f), 300, 200), ColorNear(MakeColor(255, 191, 191)));
    Box.SetB(1000);
    EXPECT_THAT(ColorAt(At(0.5f), 300, 200), ColorNear(MakeColor(255, 191, 191))) << "both at once";
}

TEST_F(TransitionStyle, BlurSmearsSidewaysOnly) {
    auto& blur = Choose<TVTransitionStyleBlur>(2);
    blur.Blur = 40;
    EXPECT_THAT(ColorAt(At(0.5f), 300, 150), ColorNear(kHalfRed));

    blur.Fade = false;
    const QImage image = At(0.5f);
    EXPECT_THAT(ColorAt(image, 420, 150), ColorNear(MakeColor(255, 216, 216), 5)) << "one deviation out";
    EXPECT_EQ(ColorAt(image, 300, 149), kWhite);
}

TEST_F(TransitionStyle, ScaleWorksAboutTheOriginOfTheItem) {
    Box.Translate(40, -20);
    auto& scale = Choose<TVTransitionStyleScale>(3);
    scale.Fade = false;
    EXPECT_NE(ColorAt(At(0), 545, 180), kWhite) << "blurred";

    scale.Blur = 0;
    EXPECT_EQ(RedBounds(At(0)), QRect(140, 80, 400, 200));
    scale.Scale = 1;
    scale.Rotate = true;
    EXPECT_EQ(RedBounds(At(0.25f)), QRect(290, 80, 100, 200));
}

TEST_F(TransitionStyle, MoveComesFromJustBeyondTheFrame) {
    auto& move = Choose<TVTransitionStyleMove>(4);
    move.Blur = 0;
    Box.Translate(20, 10);
    const struct {
        TVTransitionTravelDirection direction;
        QPoint halfway;
    } cases[] = {{travelUp, {0, -130}}, {travelDown, {0, 120}}, {travelLeft, {-210, 0}}, {travelRight, {190, 0}}};
    for (const auto& [direction, halfway] : cases) {
        move.Direction = direction;
        EXPECT_TRUE(RedBounds(At(0)).isEmpty()) << direction;
        EXPECT_EQ(RedBounds(At(0.5f)), kInPlace.translated(halfway + QPoint(20, 10)) & QRect(0, 0, 600, 400))
            << direction;
    }
    EXPECT_EQ(move.TravelDistance(travelUp, TMatrix::Scale(0.5, 0.5)), 130);
}

TEST_F(TransitionStyle, MoveBlursAlongItsPathAndBouncesUnlessItHasNowhereToGo) {
    auto& move = Choose<TVTransitionStyleMove>(4);
    EXPECT_NE(ColorAt(At(0.5f), 300, 270), kWhite);
    EXPECT_EQ(ColorAt(At(0.5f), 199, 320), kWhite);

    move.Blur = 0;
    move.Bounce = 40;
    EXPECT_EQ(RedBounds(At(0.8f)), kInPlace.translated(0, -40));
    EXPECT_EQ(RedBounds(At(0.9f)), kInPlace.translated(0, -20));

    VMovie().SetHeight(100);
    Box.Translate(0, 100);
    EXPECT_EQ(RedBounds(At(0.8f)), kInPlace.translated(0, 100));
}

TEST_F(TransitionStyle, TheHandPushesTheItemInAndThenWithdraws) {
    Choose<TVTransitionStyleHand>(5).Blur = 0;
    const auto showsSkin = [](const QImage& image, int x, int y) {
        const TColor color = ColorAt(image, x, y);
        return GreenOf(color) > 150 && BlueOf(color) < 240;
    };

    const QImage pushing = At(0.525f);
    EXPECT_EQ(RedBounds(pushing), kInPlace.translated(-100, 0));
    EXPECT_TRUE(showsSkin(pushing, 200, 202));
    EXPECT_EQ(ColorAt(pushing, 200, 192), kRed);

    const QImage withdrawing = At(0.85f);
    EXPECT_EQ(RedBounds(withdrawing), kInPlace);
    EXPECT_TRUE(showsSkin(withdrawing, 300, 327));
    EXPECT_EQ(ColorAt(withdrawing, 300, 317), kWhite);
}

}  // namespace
