#include "model/transitions/UVTransition.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "model/items/UVRenderingParams.h"
#include "model/transitions/UVTransitionPhases.h"
#include "platform/document/UJson.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

namespace {

/// An item from 1000 to 5000 ms with half a second at each end.
class Transition : public testing::Test {
protected:
    Transition() { In.Duration = Out.Duration = 500; }

    TVGroup Root;
    TTestBox& Box = AddBox(Root, 1000, 5000);
    TVTransition& In = Box.TransitionIn();
    TVTransition& Out = Box.TransitionOut();
};

TEST(TransitionPhases, ABoundaryBelongsToTheEarlierPhase) {
    const struct {
        float progress;
        int phase;
        float part;
    } cases[] = {{0, 0, 0}, {0.2f, 0, 1}, {0.75f, 2, 0.5f}, {1, 3, 1}, {1.5f, -1, 0}};
    for (const auto& [progress, phase, part] : cases) {
        const TVTransitionPhases phases({0.2f, 0.7f, 0.8f, 1}, progress);
        EXPECT_EQ(phases.Current(), phase) << progress;
        EXPECT_NEAR(phases.CurrentProgress(), part, 1e-5) << progress;
    }

    const TVTransitionPhases midway({0.2f, 0.7f, 0.8f, 1}, 0.75f);
    EXPECT_THAT((std::array{midway.ProgressOf(0), midway.ProgressOf(1), midway.ProgressOf(2), midway.ProgressOf(3)}),
                testing::ElementsAre(1, 1, testing::FloatNear(0.5f, 1e-5), 0));

    TVTransitionPhases eased;
    eased.Add(0.5f, tteaseInQuad);
    eased.SetProgress(0.25f);
    EXPECT_EQ(eased.CurrentProgress(), 0.25f);
}

TEST_F(Transition, IsActiveInsideItsSpanButNeverWhileEditing) {
    Root.Playhead = 1250;
    EXPECT_FALSE(In.Active());

    const TVRenderingScope playing(renderingPlay);
    const struct {
        float playhead;
        TVTransition* active;
        float progress;
    } cases[] = {{999, nullptr},  {1000, &In, 0},  {1250, &In, 0.25f},  {1500, &In, 1},
                 {3000, nullptr}, {4500, &Out, 1}, {4750, &Out, 0.25f}, {5000, &Out, 0}};
    for (const auto& [playhead, active, progress] : cases) {
        Root.Playhead = playhead;
        EXPECT_EQ(In.Active(), active == &In) << playhead;
        EXPECT_EQ(Out.Active(), active == &Out) << playhead;
        EXPECT_EQ(active ? active->Progress() : 0, progress) << playhead;
    }

    Out.Duration = 0;
    EXPECT_FALSE(Out.Active());
    EXPECT_EQ(Out.Progress(), 1);
}

TEST_F(Transition, StoresAndCopiesTheSettingsOfItsSelectedStyle) {
    const struct {
        const char *index, *defaults, *changed;
    } cases[] = {
        {"1", "", ""},
        {"2", R"(, "Style": {"_style": 4, "Blur": 200.0, "Fade": true})",
         R"(, "Style": {"_style": 4, "Blur": 50.0, "Fade": false})"},
        {"3", R"(, "Style": {"_style": 3, "Scale": 2.0, "Blur": 5.0, "Fade": true, "Rotate": false})",
         R"(, "Style": {"_style": 3, "Scale": 0.5, "Blur": 1.0, "Fade": false, "Rotate": true})"},
        {"4", R"(, "Style": {"_style": 2, "Direction": 1, "Blur": 20.0, "Bounce": 0.0})",
         R"(, "Style": {"_style": 2, "Direction": 0, "Blur": 1.0, "Bounce": 40.0})"},
        {"5", R"(, "Style": {"_style": 5, "Direction": 2, "Blur": 20.0})",
         R"(, "Style": {"_style": 5, "Direction": 3, "Blur": 1.0})"},
    };
    for (const auto& test : cases) {
        const auto document = [&test](const char* style) {
            return ParseJson(QByteArray(R"({"StyleIndex": )") + test.index + R"(, "Duration": 70.0, "Ease": 17)" +
                             style + '}');
        };
        In.Open(document(""));
        EXPECT_EQ(In.Save(), document(test.defaults));
        In.Open(document(test.changed));
        Out.Assign(In);
        EXPECT_EQ(Out.Save(), document(test.changed));
        Out.Style().Init();
        EXPECT_EQ(Out.Save(), document(test.defaults));
    }
    EXPECT_THAT(In.Collection().StyleNames(), testing::ElementsAre("Default", "Fade", "Blur", "Scale", "Move", "Hand"));
}

TEST_F(Transition, ValuesOutOfRangeTakeTheirDefaults) {
    Out.Open({{"StyleIndex", 5}, {"Ease", 22}, {"Style", TDocument{{"Direction", 4}}}});
    EXPECT_EQ(Out.Ease, tteaseOutQuad);
    EXPECT_EQ(Out.Style().Save()["Direction"], TValue(travelLeft));

    In.Collection().KeepOnlyDefault();
    In.Assign(Out);
    EXPECT_EQ(In.Style().Name(), "Default");
    In.Open({{"StyleIndex", -1}, {"Duration", -300.0}, {"Ease", -1}, {"Style", 1}});
    EXPECT_EQ(In.Save(), (TDocument{{"StyleIndex", 0}, {"Duration", 0.0}, {"Ease", tteaseInQuad}}));
    EXPECT_THROW(In.Open({{"StyleIndex", 0}}), EDocumentError);
}

TEST_F(Transition, ResizingStopsAtTheOtherTransitionOrTheActions) {
    const auto resized = [](TVTransition& transition, float delta) {
        transition.Clone();
        transition.ResizeBy(delta);
        return std::exchange(transition.Duration, transition.CloneDuration);
    };
    EXPECT_EQ(resized(In, 9000), 3500);
    EXPECT_EQ(resized(In, -9000), 0);
    Box.SetB(1300);
    EXPECT_EQ(resized(In, 10), 0) << "the other transition alone is longer than the item";

    Box.SetB(5000);
    AddMove(Box, 800, 1000, {});
    AddMove(Box, 2000, 3100, {});
    EXPECT_EQ(resized(In, 9000), 800);
    EXPECT_EQ(resized(Out, 9000), 900);
}

TEST_F(Transition, ItsHandleResizesEverySelectedTransitionOfItsDirection) {
    TVTransition& other = AddBox(Root, 6000, 9000).TransitionOut();
    for (TVTransition* transition : {&In, &Out, &other}) transition->SetSelected(true);
    Root.CloneAll();

    const TVHandle& handle = *Out.TimelineHandles().Values(0);
    // At the inner end of its part, in the middle of the row.
    EXPECT_EQ(handle.Point(), (TPointF{4500, 0}));
    EXPECT_EQ(handle.Opacity, 1);
    handle.MoveTo({4200, 0});

    EXPECT_EQ(Out.Duration, 800);
    EXPECT_EQ(other.Duration, 300);
    EXPECT_EQ(In.Duration, 500);
}

TEST_F(Transition, HatchesItsOwnPartOfTheBlockWhileSelected) {
    Out.SetSelected(true);
    TDeviceContext context({400, 40});
    TD2DCanvas canvas(context);
    canvas.BeginDraw();
    for (const TVTransition* transition : {&In, &Out}) transition->DrawTo(canvas, {0, 0, 400, 40}, 0.1f);
    canvas.EndDraw();

    EXPECT_EQ(context.DrawnPicture().Bounds(), (TRectF{350, 1, 399, 39}));
}

}  // namespace
