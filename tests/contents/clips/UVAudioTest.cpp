#include "contents/clips/UVAudio.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "media/waveform/UVAudioSpectrum.h"
#include "media/waveform/UVAudioSpectrumCollection.h"
#include "support/UTestItems.h"
#include "support/UTestMedia.h"
#include "support/UTestSupport.h"

namespace {

/// A tone of two seconds at half scale, from 1000 to 3000.
struct Audio : testing::Test {
    Audio() {
        Clip.SetA(1000);
        EXPECT_TRUE(Clip.Load(MakeSound("Voice.wav")));
    }

    /// Ten milliseconds to the pixel; the block reaches from 28 to 72.
    QImage Timeline() const {
        return Painted({450, 80}, [&](TD2DCanvas& canvas) { Clip.DrawTo(canvas, {0.1, 0, 0, 1, 0.5, 50}); });
    }

    TVGroup Root;
    TVAudio& Clip = Root.Add<TVAudio>();
};

}  // namespace

TEST_F(Audio, AMissingFileLeavesTheClipItsNameAndSpanAndNothingToPlay) {
    EXPECT_FALSE(Clip.Load(ScratchPath("Gone.wav")));
    EXPECT_EQ(Clip.B(), 3000);
    EXPECT_EQ(Clip.Filename(), ScratchPath("Voice.wav"));

    TVAudio& restored = Root.Add<TVAudio>();
    restored.Open(Clip.Save(), false);
    EXPECT_FALSE(restored.ResourceAudio());
    EXPECT_EQ(restored.SourcePosition(), 0);
}

TEST_F(Audio, SnapsToTheEndsOfItsSourceFromOutsideOnlyWhereTheyShow) {
    const auto snaps = [&](void (TVMedia::*collect)(std::vector<float>&) const) {
        std::vector<float> values;
        (Clip.*collect)(values);
        return values;
    };
    Clip.SetMapA(-200);
    Clip.SetB(4000);
    EXPECT_THAT(snaps(&TVMedia::GetTimelineSnapValues), testing::ElementsAre(1000, 4000, 1200, 3200));

    Clip.SetMapA(200);
    Clip.SetB(2000);
    EXPECT_THAT(snaps(&TVMedia::GetTimelineSnapValues), testing::ElementsAre(1000, 2000));
    EXPECT_THAT(snaps(&TVMedia::GetTimelineInsideSnapValues), testing::ElementsAre(800, 2800));
}

TEST_F(Audio, ShowsItsWaveformTheEndsOfItsSourceAndItsText) {
    ASSERT_TRUE(WaitUntil([&] { return !VAudioSpectrumCollection().At(Clip.AudioSpectrumIndex())->Running(); }));
    Clip.SetMapA(-500);
    Clip.SetB(4000);

    const QImage plain = Timeline();
    EXPECT_EQ(ColorAt(plain, 250, 68), kWhite);
    EXPECT_NE(ColorAt(plain, 120, 68), kWhite);
    EXPECT_THAT(ColorAt(plain, 150, 31), ColorNear(kBlack));
    EXPECT_THAT(ColorAt(plain, 350, 31), ColorNear(kBlack));

    Clip.Text = "Cut & paste here";
    const QImage oneLine = Timeline();
    KeepShot("audio-block", oneLine);
    EXPECT_NE(oneLine, plain);
    Clip.Text = "Cut & paste\r\nhere";
    EXPECT_EQ(Timeline(), oneLine);
    // Nothing of it lies under the handle on the block's start.
    Clip.Text = "██ here";
    const QImage block = Timeline();
    EXPECT_EQ(ColorAt(block, 112, 50), kWhite);
    for (int x = 100; x < 100 + TVMedia::kTimelineHandleSize / 2; ++x) EXPECT_NE(ColorAt(block, x, 50), kWhite) << x;

    Clip.AudioVolume.Volume = 0;
    EXPECT_NE(ColorAt(Timeline(), 250, 68), kWhite);
}
