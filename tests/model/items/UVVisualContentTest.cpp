#include "model/items/UVVisualContent.h"

#include <thread>

#include "model/items/UVRenderingParams.h"
#include "model/transitions/UVTransition.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

using testing::ElementsAre;

namespace {

/// Logs how it is asked to paint.
struct TSpy : TTestBox {
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override {
        Log.push_back("content");
        TTestBox::PaintContentTo(canvas, m);
    }
    void PaintDefaultTransitionTo(TD2DCanvas&, const TMatrix&, float progress, bool& handled) override {
        Log.push_back(QString("draw-in %1").arg(progress));
        handled |= DrawsItself;
    }

    bool DrawsItself = false;
    std::vector<QString> Log;
};

}  // namespace

TEST(VisualContent, TransitionsPaintOutsideEditingAndMayReplaceTheContent) {
    TVGroup root;
    TSpy& spy = root.Add<TSpy>();
    spy.SetB(700);
    root.Playhead = 250;
    const auto paint = [&] {
        spy.Log.clear();
        return ColorAt(PaintGroup(root), 200, 150);
    };

    EXPECT_EQ(paint(), kRed);
    EXPECT_THAT(spy.Log, ElementsAre("content"));

    const TVRenderingScope playing(renderingPlay);
    EXPECT_EQ(paint(), kRed);
    EXPECT_THAT(spy.Log, ElementsAre("draw-in 0.25", "draw-in 0.81", "content"));

    spy.DrawsItself = true;
    EXPECT_EQ(paint(), kWhite) << "nothing is left over from the last offscreen picture";
    EXPECT_THAT(spy.Log, ElementsAre("draw-in 0.25", "draw-in 0.81"));
}

TEST(VisualContent, ApplyCopiesTheEaseButNeverTheDuration) {
    TVGroup root;
    TTestBox& source = root.Add<TTestBox>();
    source.TransitionIn().Ease = tteaseInCirc;
    source.TransitionOut().Ease = tteaseOutCirc;
    const struct {
        int Verb;
        TEaseType In, Out;
    } cases[] = {
        {kApplyTransitionIn, tteaseInCirc, tteaseOutQuad},
        {kApplyTransitionOut, tteaseInQuad, tteaseOutCirc},
        {kApplyTransitionInToBoth, tteaseInCirc, tteaseInCirc},
        {kApplyTransitionOutToBoth, tteaseOutCirc, tteaseOutCirc},
        {0, tteaseInQuad, tteaseOutQuad},
    };
    for (const auto& [verb, in, out] : cases) {
        TTestBox& box = AddBox(root);
        box.ApplyFrom(source, verb);
        EXPECT_EQ(std::pair(box.TransitionIn().Ease, box.TransitionOut().Ease), std::pair(in, out)) << verb;
        EXPECT_EQ(box.InDuration() + box.OutDuration(), 0) << verb;
    }
}

TEST(VisualContent, TrimCutsTheRemainingTransitionToFit) {
    TVGroup root;
    TTestBox& box = root.Add<TTestBox>();
    box.SetB(800);
    root.Playhead = 500;
    box.TrimLeft();
    EXPECT_EQ(box.InDuration(), 0);
    EXPECT_EQ(box.OutDuration(), 300);
}

TEST(RenderingParams, BelongToOneThreadAndOneScope) {
    RenderingParams().Mode = renderingPlay;
    {
        const TVRenderingScope thumbnail(renderingExport);
        EXPECT_TRUE(RenderingParams().Wait());
        std::jthread([] { EXPECT_FALSE(RenderingParams().Wait()); }).join();
    }
    EXPECT_EQ(std::exchange(RenderingParams().Mode, renderingEdit), renderingPlay);
}
