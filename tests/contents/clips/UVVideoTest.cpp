#include "contents/clips/UVVideo.h"

#include "contents/clips/UVImage.h"
#include "foundation/settings/UVApp.h"
#include "media/resources/UVResourceVideo.h"
#include "model/effects/UFxCollection.h"
#include "model/items/UVRenderingParams.h"
#include "model/selection/UVSelection.h"
#include "model/transitions/UVTransition.h"
#include "platform/drawing/UImaging.h"
#include "support/UTestFullDisk.h"
#include "support/UTestItems.h"
#include "support/UTestMedia.h"
#include "support/UTestSupport.h"

namespace {

using TSpans = std::vector<std::pair<float, float>>;

/// Two seconds at 25 frames a second, from 1000 to 3000.
struct Video : testing::Test {
    Video() {
        Clip.SetA(1000);
        EXPECT_TRUE(Clip.Load(MakeClip("Take.mp4")));
        Clip.TransitionIn().Duration = Clip.TransitionOut().Duration = 0;
    }

    int FrameAt(float playhead, TVRenderingMode mode = renderingExport) {
        const TVRenderingScope scope(mode);
        Root.Playhead = playhead;
        return FrameNumberOf(PaintGroup(Root, {320, 240}));
    }

    TSpans Spans() const {
        TSpans spans;
        for (const TVMedia* item : Root.Children()) spans.emplace_back(item->A(), item->B());
        return spans;
    }

    TVGroup Root;
    TVVideo& Clip = Root.Add<TVVideo>();
};

}  // namespace

TEST_F(Video, TakesTheFilesSizeAndLengthAndDropsTransitionsThatDoNotFit) {
    EXPECT_EQ(Clip.CropRect(), (TRectF{0, 0, 320, 240}));
    EXPECT_EQ(Clip.B(), 3000);

    for (const auto& [seconds, transition] : {std::pair{1.0, 500}, {0.8, 0}}) {
        TVVideo& clip = Root.Add<TVVideo>();
        ASSERT_TRUE(clip.Load(MakeClip(QString("%1.mp4").arg(seconds), {.Seconds = seconds})));
        EXPECT_EQ(clip.InDuration(), transition);
        EXPECT_EQ(clip.OutDuration(), transition);
    }
}

TEST_F(Video, EditingItsStartLeavesEveryFrameAtItsMovieTime) {
    EXPECT_EQ(FrameAt(2400), 35);

    Root.Playhead = 1400;
    Clip.TrimLeft();
    EXPECT_EQ(Clip.MapA(), 400);
    EXPECT_EQ(FrameAt(2400), 35);

    Clip.Clone();
    Clip.MoveA(-900);
    EXPECT_EQ(Clip.MapA(), -500);
    EXPECT_EQ(FrameAt(2400), 35);
    EXPECT_EQ(FrameAt(700), 0);
    Clip.RestoreClone();
    EXPECT_EQ(Clip.MapA(), 400);

    Root.Playhead = 2000;
    EXPECT_NE(static_cast<TVVideo&>(Clip.Split()).ResourceVideo(), Clip.ResourceVideo());
    EXPECT_EQ(FrameAt(2400), 35);
    EXPECT_EQ(FrameAt(1800), 20);
}

TEST_F(Video, ScrubbingEndsOnTheFrameOfTheLastPlayheadAndThenRests) {
    const auto settle = [&] { ASSERT_TRUE(WaitUntil([&] { return !Clip.ResourceVideo()->Seeking(); })); };
    int updates = 0;
    const TVSubscription count([&](const TVSender&, TVMessage message) { updates += message == messageUpdateSurface; });

    FrameAt(1400, renderingScrub);
    settle();
    // The playhead has moved on by the time of the repaint that the first frame asked for.
    FrameAt(2200, renderingEdit);
    settle();
    EXPECT_EQ(FrameAt(2200, renderingEdit), 30);
    EXPECT_EQ(Clip.BitmapClock(), 1200);
    EXPECT_FALSE(Clip.ResourceVideo()->Seeking());
    EXPECT_EQ(updates, 2);
}

TEST_F(Video, WaitsForItsFrameWhileBuffering) {
    Clip.Seek(0);
    Clip.StartBuffering();
    EXPECT_EQ(FrameAt(1040, renderingPlay), 1);
    EXPECT_EQ(FrameAt(2600, renderingPlay), 40);
    Clip.StopBuffering();
}

TEST_F(Video, PaintingAFileWithoutAPictureLeavesItsSoundAlone) {
    ASSERT_TRUE(Clip.Load(MakeSound("Talk.mp4")));
    Clip.Seek(500);
    Clip.StartBuffering();
    FrameAt(2500, renderingPlay);
    EXPECT_LE(Clip.Reader()->Audio().Clock(), 500);
    Clip.StopBuffering();
}

TEST_F(Video, MayBeDeletedWhileItsFrameIsOnTheWay) {
    const TVResourceVideo& resource = *Clip.ResourceVideo();
    FrameAt(2500, renderingEdit);
    Root.Delete(Clip);
    EXPECT_TRUE(WaitUntil([&] { return !resource.Seeking(); }));
}

TEST_F(Video, SavesAFrameOnlyAsPng) {
    EXPECT_FALSE(Clip.SaveFrame(ScratchPath("none yet.png")));
    Clip.Seek(400);
    EXPECT_FALSE(Clip.SaveFrame(ScratchPath("frame.jpg")));
    EXPECT_FALSE(QFile::exists(ScratchPath("frame.jpg")));
    ASSERT_TRUE(Clip.SaveFrame(ScratchPath("frame.PNG")));
    EXPECT_EQ(FrameNumberOf(LoadImage(ScratchPath("frame.PNG"))), 10);
}

TEST_F(Video, AShotShowsTheFrameOfThePlayheadAsTheClipDoes) {
    FrameAt(1000);
    Clip.FlipH = true;
    Clip.SetCropRect({10, 20, 110, 70});
    Clip.Fxs().Item(fxBorder)->Enabled = true;
    AddMove(Clip, 0, 1000, {100, 0});
    Root.Playhead = 1400;

    const TVImage* shot = Clip.Shot();

    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Filename(), VApp().DirMyVideoShots() + "Shot Take-00_00.400.png");
    EXPECT_EQ(FrameNumberOf(LoadImage(shot->Filename())), 10);
    EXPECT_EQ(Spans(), (TSpans{{1000, 3000}, {1400, 5400}}));
    EXPECT_EQ(shot->Y(), -22);
    EXPECT_TRUE(shot->FlipH);
    EXPECT_EQ(shot->CropRect(), Clip.CropRect());
    EXPECT_FLOAT_EQ(shot->Basic().TranslateX, 40);
    EXPECT_TRUE(shot->Fxs().Item(fxBorder)->Enabled);

    Clip.SetY(37);
    EXPECT_EQ(Clip.Shot()->Y(), 38);
}

TEST_F(Video, AFreezeMakesRoomForItselfAndLeavesNoEmptyClip) {
    const QString fileName = Clip.Filename();
    const struct {
        float y, playhead;
        TSpans spans;
    } cases[] = {
        {0, 2000, {{1000, 2000}, {2000, 6000}, {6000, 7000}, {7000, 7500}}},
        {37, 2000, {{1000, 2000}, {2000, 6000}, {3000, 3500}, {6000, 7000}}},
        {0, 1000, {{1000, 5000}, {5000, 7000}, {7000, 7500}}},
        {37, 1000, {{1000, 5000}, {3000, 3500}, {5000, 7000}}},
        {0, 3000, {{1000, 3000}, {3000, 7000}, {7000, 7500}}},
        {37, 3000, {{1000, 3000}, {3000, 3500}, {3000, 7000}}},
    };
    for (const auto& [y, playhead, spans] : cases) {
        SCOPED_TRACE(testing::Message() << y << " at " << playhead);
        Root.Clear();
        TVVideo& clip = Root.Add<TVVideo>();
        clip.SetA(1000);
        clip.SetY(y);
        clip.Load(fileName);
        clip.SetSelected(true);
        AddBox(Root, 3000, 3500, -37);
        Root.Playhead = playhead;

        TVImage* freeze = clip.Freeze();

        ASSERT_TRUE(freeze);
        EXPECT_EQ(Spans(), spans);
        EXPECT_EQ(freeze->Y(), y);
        EXPECT_EQ(freeze->InDuration() + freeze->OutDuration(), 0);
        EXPECT_THAT(Root.Selection().Medias(), testing::ElementsAre(freeze));
    }
}

TEST_F(Video, AStillCallsBackOnceItIsSavedAndBeforeTheGroupChanges) {
    Root.Playhead = 2000;
    Clip.SetSelected(true);
    for (const bool isFreeze : {false, true}) {
        SCOPED_TRACE(isFreeze ? "freeze" : "shot");
        const TDocument before = Root.Save();
        int calls = 0;
        const auto beforeChange = [&] {
            ++calls;
            EXPECT_EQ(Root.Save(), before);
        };
        ASSERT_TRUE(isFreeze ? Clip.Freeze(beforeChange) : Clip.Shot(beforeChange));
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Video, AStillThatCannotBeWrittenChangesNothing) {
    Root.Playhead = 2000;
    Clip.SetSelected(true);
    const TDocument before = Root.Save();
    {
        const TFullDisk full(16);
        const auto beforeChange = [] { ADD_FAILURE() << "A change was announced."; };
        ASSERT_FALSE(Clip.Shot(beforeChange));
        ASSERT_FALSE(Clip.Freeze(beforeChange));
    }
    EXPECT_FALSE(Clip.LastError().isEmpty());
    EXPECT_EQ(Root.Save(), before);
    EXPECT_TRUE(Clip.Selected());
}
