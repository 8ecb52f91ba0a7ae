#include "contents/clips/UVScreen.h"

#include "contents/cursors/UCursorsCollection.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "media/resources/UVResourceVideo.h"
#include "model/items/UVRenderingParams.h"
#include "model/transitions/UVTransition.h"
#include "platform/base/UFiles.h"
#include "platform/drawing/UImaging.h"
#include "support/UTestDrawing.h"
#include "support/UTestItems.h"
#include "support/UTestRecording.h"
#include "support/UTestSupport.h"

namespace {

const TTestClip kBlankClip{.FrameRate = 10, .Options = {"-vf", "drawbox=c=white:t=fill"}};

/// The pixels that are not white.
QRect InkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 240 || qBlue(image.pixel(x, y)) < 240) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

/// From another writer: one sample, with its hot spot at (70, 50), of a red picture.
QByteArray ForeignTrack(int pointerIndex, QPoint hotspot = {1, 2}) {
    TCursorTrack track{.Samples = {{40, 70, 50, pointerIndex}}, .LeftClicks = {{40, 70, 50}}};
    track.Pointers.Push(hotspot.x(), hotspot.y(), SolidImage({32, 32}, Qt::red));
    return HandWrittenTrack(track);
}

/// A white desktop. The pointer's image has its corner at (100, 100), red; from 1000 on at (200, 60), green.
struct Screen : testing::Test {
    TVScreen& AddScreen(const QString& fileName) {
        TVScreen& screen = Root.Add<TVScreen>();
        EXPECT_TRUE(screen.Load(fileName));
        screen.TransitionIn().Duration = screen.TransitionOut().Duration = 0;
        return screen;
    }

    QImage PaintAt(float playhead, QSize size = {320, 240}, TVRenderingMode mode = renderingExport) {
        const TVRenderingScope exporting(mode);
        Root.Playhead = playhead;
        return PaintGroup(Root, size);
    }

    TVGroup Root;
    const QString FileName = MakeRecording(
        "Desktop.MP4",
        TrackOf({{0, 104, 104, 0}, {1000, 204, 64, 1}, {1050, 0, 0, 0}}, {{200, 160, 120}}, {{700, 150, 110}}),
        kBlankClip);
    TVScreen& Clip = AddScreen(FileName);
};

}  // namespace

TEST_F(Screen, ThePointerFollowsTheFrameOnScreenAndNotThePlayhead) {
    EXPECT_EQ(InkOf(PaintAt(900)), QRect(100, 100, 10, 10));
    // The frame of 1000 lasts until 1100; the track has moved on at 1050.
    const QImage later = PaintAt(1090);
    EXPECT_EQ(InkOf(later), QRect(200, 60, 10, 10));
    EXPECT_EQ(ColorAt(later, 205, 65), kGreen);

    // While scrubbing, the frame on screen lags behind the playhead, and the pointer keeps to the frame.
    for (const float playhead : {900, 1090, 0, 1090, 1200, 900}) {
        const QImage scrubbed = PaintAt(playhead, {320, 240}, renderingScrub);
        const float clock = Clip.BitmapClock();
        const QRect ink = clock < 0      ? QRect()
                          : clock < 1000 ? QRect(100, 100, 10, 10)
                          : clock < 1050 ? QRect(200, 60, 10, 10)
                                         : QRect(0, 0, 6, 6);
        EXPECT_EQ(InkOf(scrubbed), ink) << playhead << " shows " << clock;
    }

    Clip.CursorsVisible = false;
    EXPECT_TRUE(InkOf(PaintAt(900)).isEmpty());
}

TEST_F(Screen, ThePointerKeepsItsPlaceOnACroppedClipAndIsHiddenOutsideTheCrop) {
    Clip.CursorsHighlight.Enabled = Clip.CursorsLeftClickRings.Enabled = true;
    Clip.SetCropRect({4, 4, 104, 204});
    EXPECT_TRUE(InkOf(PaintAt(500)).isEmpty());

    Clip.CursorsHighlight.Enabled = Clip.CursorsLeftClickRings.Enabled = false;
    // The crop is chosen on the flipped picture, and the pointer is mirrored with it.
    const struct {
        bool flipH, flipV;
        TRectF crop;
        QRect ink;
    } cases[] = {
        {false, false, {80, 60, 180, 140}, {20, 40, 10, 10}}, {true, false, {80, 60, 180, 140}, {}},
        {true, false, {200, 60, 300, 140}, {10, 40, 10, 10}}, {true, true, {200, 90, 300, 170}, {10, 40, 10, 10}},
        {false, false, {0, 0, 320, 240}, {100, 100, 10, 10}}, {true, true, {0, 0, 320, 240}, {210, 130, 10, 10}},
    };
    for (const auto& [flipH, flipV, crop, ink] : cases) {
        Clip.FlipH = flipH;
        Clip.FlipV = flipV;
        Clip.SetCropRect(crop);
        const QImage painted = PaintAt(500, crop.ToQt().size().toSize());
        EXPECT_EQ(InkOf(painted), ink) << flipH << flipV;
        if (!ink.isEmpty()) {
            EXPECT_EQ(ColorAt(painted, ink.x() + 5, ink.y() + 5), kRed);
        }
    }
}

TEST_F(Screen, ScaleAndOpacityChangeThePointerAloneAboutItsCorner) {
    Clip.CursorsScale = 2;
    Clip.CursorsOpacity = 0.5f;
    EXPECT_THAT(ColorAt(PaintAt(0), 117, 117), ColorNear(MakeColor(255, 127, 127), 3));

    Clip.CursorsHighlight = {.Enabled = true, .Blur = 0, .Opacity = 1};
    const QImage highlighted = PaintAt(0);
    EXPECT_EQ(InkOf(highlighted), QRect(68, 68, 64, 64));
    EXPECT_EQ(ColorAt(highlighted, 90, 90), kYellow);
}

TEST_F(Screen, RingsGrowAndFadeFromEachButtonsClick) {
    Clip.CursorsLeftClickRings = {.Enabled = true, .Color = kBlack, .Size = 4};
    const QImage left = PaintAt(500);
    EXPECT_EQ(InkOf(left), QRect(160 - 77, 120 - 77, 154, 154));
    EXPECT_THAT(ColorAt(left, 160 + 75, 120), ColorNear(MakeColor(223, 223, 223), 3));

    Clip.CursorsLeftClickRings.Duration = 0;
    EXPECT_EQ(InkOf(PaintAt(200)), QRect(100, 100, 10, 10));

    Clip.CursorsRightClickRings = {.Enabled = true, .Color = kBlack, .Radius = 120, .Size = 4, .Duration = 200};
    EXPECT_EQ(InkOf(PaintAt(800)), QRect(150 - 92, 110 - 92, 184, 184));
}

TEST_F(Screen, KeptPicturesFollowThePointerAndTheRefreshedSettings) {
    Clip.CursorsShadow = {.Enabled = true, .Angle = 90, .Offset = 20, .Opacity = 1, .Blur = 0};
    EXPECT_EQ(InkOf(PaintAt(0)), QRect(100, 100, 10, 30));
    EXPECT_EQ(ColorAt(PaintAt(1000), 205, 65), kGreen);
    Clip.CursorsShadow.Angle = 0;
    Clip.RefreshCursorsShadow();
    EXPECT_EQ(InkOf(PaintAt(1000)), QRect(200, 60, 30, 10));

    Clip.CursorsCustom = {.Enabled = true, .Color = kGreen, .Opacity = 1};
    EXPECT_EQ(ColorAt(PaintAt(0), 108, 120), kGreen);
    Clip.CursorsCustom.Color = kRed;
    Clip.RefreshCursorsCustom();
    EXPECT_EQ(ColorAt(PaintAt(0), 108, 120), kRed);

    Clip.CursorsHighlight = {.Enabled = true, .Opacity = 1};
    EXPECT_THAT(ColorAt(PaintAt(0), 90, 90), ColorNear(kYellow));
    Clip.CursorsHighlight.Color = kTeal;
    Clip.RefreshCursorsHightlight();
    EXPECT_THAT(ColorAt(PaintAt(0), 90, 90), ColorNear(kTeal));
}

TEST_F(Screen, TheArrowLiesInTheSamePlaceWithAndWithoutAShadow) {
    Clip.CursorsCustom = {.Enabled = true, .Color = kRed, .OutlineSize = 10};
    Clip.CursorsScale = 2;
    const QImage plain = PaintAt(0);
    Clip.CursorsShadow = {.Enabled = true, .Opacity = 0};
    EXPECT_LE(LargestDifference(PaintAt(0), plain), 4);
}

TEST_F(Screen, AbsurdSettingsFromAFileDoNoHarm) {
    for (const float value : {-50.0f, 1e30f, std::numeric_limits<float>::quiet_NaN()}) {
        Clip.CursorsScale = Clip.CursorsOpacity = value;
        Clip.CursorsCustom = {.Enabled = true, .Size = value, .OutlineSize = value};
        Clip.CursorsShadow = {.Enabled = true, .Angle = value, .Offset = 0, .Blur = 0};
        Clip.CursorsHighlight = {.Enabled = true, .Radius = value, .Blur = 0.1f};
        Clip.CursorsLeftClickRings = {.Enabled = true, .Radius = value, .Duration = value};
        Clip.Refresh();
        EXPECT_NO_THROW(PaintAt(500)) << value;
    }
}

TEST_F(Screen, ApplyToAllHandsOnTheCursorSettingsAndNothingElse) {
    Clip.CursorsHighlight = {.Enabled = true, .Opacity = 1};
    PaintAt(0);
    TVScreen& model = AddScreen(FileName);
    model.SetVisible(false);
    model.CursorsHighlight = {.Enabled = true, .Color = kTeal, .Opacity = 1};

    model.ApplyToAll(kApplyTransitionIn, applyToMovie);
    EXPECT_EQ(Clip.CursorsHighlight.Color, kYellow);
    model.ApplyToAll(kApplyCursors, applyToMovie);
    EXPECT_THAT(ColorAt(PaintAt(0), 90, 90), ColorNear(kTeal));
    EXPECT_NE(Clip.CursorsIndex(), model.CursorsIndex());
}

TEST_F(Screen, PlaysAForeignTrackAndShowsADamagedOneWithoutAPointer) {
    const QString trackName = Clip.CursorsFilename();
    const struct {
        QByteArray track;
        QRect ink;
    } cases[] = {{ForeignTrack(0), {69, 48, 32, 32}},       {ForeignTrack(1), {}},
                 {ForeignTrack(0).left(200), {}},           {{}, {}},
                 {ForeignTrack(0, {INT_MIN, INT_MAX}), {}}, {ForeignTrack(0, {-INT_MAX, INT_MIN}), {}}};
    for (const auto& [track, ink] : cases) {
        Root.Clear();
        CursorsCollection().Clear();
        ReplaceFile(trackName, track);
        AddScreen(FileName);
        EXPECT_EQ(InkOf(PaintAt(100)), ink);
    }
    // Nor are the effects, the timeline or a still led astray by a pointer that lies far away.
    TVScreen& far = static_cast<TVScreen&>(*Root.Children().First());
    far.CursorsHighlight.Enabled = far.CursorsShadow.Enabled = true;
    far.CursorsScale = 3;
    EXPECT_TRUE(InkOf(PaintAt(100)).isEmpty());
    far.CursorsCustom.Enabled = true;
    EXPECT_TRUE(InkOf(PaintAt(100)).isEmpty());
    EXPECT_TRUE(far.SaveFrame(ScratchPath("Far.png")));

    QFile::remove(trackName);
    EXPECT_FALSE(Root.Add<TVScreen>().Load(FileName));
}

TEST_F(Screen, CopiesShareATrackWhileItsFileIsUnchanged) {
    const auto copy = [&]() -> TVScreen& { return static_cast<TVScreen&>(Clip.Duplicate()); };
    EXPECT_EQ(copy().CursorsReader(), Clip.CursorsReader());
    QFile::remove(Clip.CursorsFilename());
    EXPECT_FALSE(copy().CursorsReader());
}

TEST_F(Screen, AStoredIndexNeverBindsTheTrackOfAnotherRecording) {
    const TDocument stored = Clip.Save();
    CursorsCollection().Clear();
    EXPECT_EQ(InkOf(PaintAt(0)), QRect(100, 100, 10, 10));

    QFile::copy(Clip.CursorsFilename(), ScratchPath("Other.cursors"));
    ASSERT_EQ(CursorsCollection().Load(ScratchPath("Other.cursors")), stored["CursorsIndex"].AsInteger());
    Clip.Open(stored, false);
    EXPECT_FALSE(Clip.CursorsReader());
}

TEST_F(Screen, RingsWithoutAStoredSizeTakeTheDefaultAndResetKeepsTheSwitch) {
    TVCursorRings& rings = Clip.CursorsLeftClickRings;
    rings.Size = 9;
    rings.Open({{"Enabled", true}});
    EXPECT_EQ(rings.Size, 3);
    rings.Reset();
    EXPECT_TRUE(rings.Enabled);
    EXPECT_EQ(rings.Radius, 100);
}

TEST_F(Screen, ASavedFrameIsWholeAndHasThePointerButNoRings) {
    Clip.CursorsLeftClickRings.Enabled = true;
    Clip.SetCropRect({0, 0, 50, 50});
    Clip.Seek(300);

    ASSERT_TRUE(Clip.SaveFrame(ScratchPath("Frame.png")));

    EXPECT_EQ(InkOf(LoadImage(ScratchPath("Frame.png"))), QRect(100, 100, 10, 10));
    EXPECT_TRUE(InkOf(Clip.Reader()->Video().Buffer()).isEmpty());
}

TEST_F(Screen, AShotOfAFlippedCroppedClipLooksAsTheClipDoes) {
    Clip.FlipH = true;
    Clip.SetCropRect({40, 20, 300, 230});
    Clip.CursorsHighlight.Enabled = Clip.CursorsShadow.Enabled = true;
    const QImage clip = PaintAt(500);

    ASSERT_TRUE(Clip.Shot());
    Clip.SetVisible(false);
    // Once the still has come in.
    const QImage shot = PaintAt(1500);

    EXPECT_NE(InkOf(shot), QRect());
    EXPECT_LE(LargestDifference(shot, clip), 2);
}

TEST_F(Screen, MarksTheClicksInsideItsSpanOnTheTimeline) {
    const auto timeline = [&] {
        return Painted({220, 80}, [&](TD2DCanvas& canvas) { Clip.DrawTo(canvas, {0.1, 0, 0, 1, 10, 50}); });
    };
    const QImage whole = timeline();
    KeepShot("screen-block", whole);
    EXPECT_EQ(ColorAt(whole, 32, 34), kWhite);
    EXPECT_NE(ColorAt(whole, 82, 34), kWhite);
    EXPECT_NE(ColorAt(whole, 80, 34), ColorAt(whole, 120, 34));

    Clip.SetMapA(210);
    EXPECT_EQ(ColorAt(timeline(), 11, 34), ColorAt(whole, 11, 34));
}

TEST_F(Screen, EveryEffectLooksDifferent) {
    const std::pair<const char*, std::function<void(TVScreen&)>> effects[] = {
        {"Recorded", [](TVScreen&) {}},
        {"Scale 300 %", [](TVScreen& s) { s.CursorsScale = 3; }},
        {"Opacity 50 %", [](TVScreen& s) { s.CursorsOpacity = 0.5f; }},
        {"Shadow", [](TVScreen& s) { s.CursorsShadow.Enabled = true; }},
        {"Custom", [](TVScreen& s) { s.CursorsCustom.Enabled = true; }},
        {"Custom, shadow", [](TVScreen& s) { s.CursorsCustom.Enabled = s.CursorsShadow.Enabled = true; }},
        {"Custom, shadow, 200 %",
         [](TVScreen& s) { s.CursorsCustom.Enabled = s.CursorsShadow.Enabled = true, s.CursorsScale = 2; }},
        {"Highlight", [](TVScreen& s) { s.CursorsHighlight.Enabled = true; }},
        {"Sharp highlight", [](TVScreen& s) { s.CursorsHighlight = {.Enabled = true, .Blur = 0}; }},
        {"Left rings", [](TVScreen& s) { s.CursorsLeftClickRings.Enabled = true; }},
        {"Right rings", [](TVScreen& s) { s.CursorsRightClickRings.Enabled = true; }},
        {"Turned",
         [](TVScreen& s) { s.CursorsHighlight.Enabled = true, s.Basic() = {.Scale = 0.7f, .RotationZ = 20}; }},
        {"Flipped, shadow, rings",
         [](TVScreen& s) { s.FlipH = s.CursorsShadow.Enabled = s.CursorsLeftClickRings.Enabled = true; }},
    };
    TCursorTrack track{.Samples = {{0, 150, 100, 0}},
                       .LeftClicks = {{300, 150, 100}, {400, 150, 100}},
                       .RightClicks = {{400, 150, 100}}};
    track.Pointers.Push(1, 1, Painted({32, 32}, [](TDeviceContext& context) {
                            const TShape arrow = MakeArrowGeometry(12).Transformed(TMatrix::Translation(1.5, 1.5));
                            context.Fill(arrow, ToColorF(kBlack));
                            context.Stroke(arrow, ToColorF(kWhite), {});
                        }));
    const QString fileName =
        MakeRecording("Sheet.mp4", track, {.FrameRate = 10, .Options = {"-vf", "drawbox=c=0xDDE4EC:t=fill"}});

    std::vector<QImage> cells;
    KeepShot("cursor-effects", Painted({4 * 324, 4 * 244}, [&](TD2DCanvas& sheet) {
                 for (const auto& [name, apply] : effects) {
                     Root.Clear();
                     apply(AddScreen(fileName));
                     const QImage cell = PaintAt(500);
                     EXPECT_EQ(std::ranges::count(cells, cell), 0) << name;
                     const TPointF corner = TPointF::From(
                         QPoint(static_cast<int>(cells.size() % 4 * 324), static_cast<int>(cells.size() / 4 * 244)));
                     sheet.DeviceContext().DrawImage(cell, TRectF::FromSize(corner, {320, 240}));
                     sheet.TextOut(corner.X + 4, corner.Y + 4, name);
                     cells.push_back(cell);
                 }
             }));
}
