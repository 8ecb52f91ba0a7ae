// Frames of a movie painted at known times and zooms, against what each effect and transition is to show there.
#include "foundation/canvas/UD2DCanvas.h"
#include "model/effects/UFxBorder.h"
#include "model/effects/UFxCollection.h"
#include "model/effects/UFxDropShadow.h"
#include "model/effects/UFxMask.h"
#include "model/items/UVRenderingParams.h"
#include "model/movie/UVMovie.h"
#include "model/transitions/UVTransition.h"
#include "model/transitions/styles/UVTransitionStyleMove.h"
#include "platform/base/UNumbers.h"
#include "support/UTestClip.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

namespace {

constexpr float kZooms[] = {1, 0.5f};
constexpr TColor kClipColor = MakeColor(200, 100, 50);
constexpr int kFadeIndex = 1;
constexpr int kMoveIndex = 4;

/// A movie of 600 by 400 on white with one clip of 200 by 100 from 1000 to 5000 ms, its centre at (40, -30).
class PaintedFrames : public testing::Test {
protected:
    PaintedFrames() {
        VMovie().SetWidth(600);
        VMovie().SetHeight(400);
        VMovie().SetColor(kWhite);
        Clip.SetSpan(1000, 5000);
        Clip.Translate(40, -30);
    }

    /// What the exporter would paint at `time` into a frame `zoom` times the size of the movie.
    QImage Frame(float time, float zoom) {
        Root.Playhead = time;
        const QSize size(VMovie().Width() * zoom, VMovie().Height() * zoom);
        const TMatrix view = TMatrix::Scale(zoom, zoom) * TMatrix::Translation(size.width() / 2.0, size.height() / 2.0);
        return Painted(size, [&](TD2DCanvas& canvas) {
            VMovie().PaintBackgroundTo(canvas, view);
            TVMovie::PaintActionContentsTo(canvas, view, Root);
        });
    }

    /// The frame's pixels that `rect` of the movie covers more than half of, at `zoom`.
    static QRect OnFrame(const TRectF& rect, float zoom) {
        const QRectF frame = QRectF(0, 0, 600, 400);
        return (TMatrix::Scale(zoom, zoom).MapBounds(rect).ToQt().translated(300 * zoom, 200 * zoom) &
                TMatrix::Scale(zoom, zoom).MapBounds(TRectF::From(frame)).ToQt())
            .toRect();
    }

    /// The colour of the frame at a point of the movie.
    static TColor At(const QImage& frame, TPointF point, float zoom) {
        return ColorAt(frame, Floor((point.X + 300) * zoom), Floor((point.Y + 200) * zoom));
    }

    static constexpr TRectF kInPlace = {-60, -80, 140, 20};
    static constexpr TPointF kCenter = {40, -30};
    TVRenderingScope Exporting{renderingExport};
    TVGroup& Root = VMovie().Root();
    TTestPictureClip& Clip = AddClip(Root, MakePicture("Clip.png", kClipColor));
};

QRect ClipPixels(const QImage& frame) {
    return PixelsWhere(frame, [](TColor color) { return color == kClipColor; });
}

TEST_F(PaintedFrames, FadeFollowsTheEasedProgressOfEachTransition) {
    for (TVTransition* transition : {&Clip.TransitionIn(), &Clip.TransitionOut()}) {
        transition->SetStyleIndex(kFadeIndex);
        transition->Duration = 500;
    }
    // In eases in, (t / 500)², and out eases out, so that what is left of it is ((500 - t) / 500)².
    const std::pair<float, float> cases[] = {{1000, 0}, {1250, 0.25f}, {1400, 0.64f}, {1500, 1}, {3000, 1},
                                             {4500, 1}, {4600, 0.64f}, {4750, 0.25f}, {5000, 0}};
    for (const float zoom : kZooms) {
        for (const auto& [time, progress] : cases) {
            const QImage frame = Frame(time, zoom);
            const auto faded = [share = progress](int level) { return Round(255 + (level - 255) * share); };
            const TColor expected = MakeColor(faded(200), faded(100), faded(50));
            EXPECT_THAT(At(frame, kCenter, zoom), ColorNear(expected)) << time << " at " << zoom;
            EXPECT_EQ(At(frame, {150, -30}, zoom), kWhite) << time << " at " << zoom;
        }
    }
}

TEST_F(PaintedFrames, MoveComesFromJustBeyondTheFrameAndBouncesByMoviePixels) {
    TVTransition& in = Clip.TransitionIn();
    in.Duration = 1000;
    in.Ease = ttlinearTween;
    in.SetStyleIndex(kMoveIndex);
    auto& move = dynamic_cast<TVTransitionStyleMove&>(in.Style());
    move.Blur = 0;
    // The clip has 220 movie pixels to go up, 280 down, 440 to the left and 360 to the right.
    const struct {
        TVTransitionTravelDirection Direction;
        float Bounce, Progress;
        TPointF Offset;
    } cases[] = {
        {travelUp, 0, 0, {0, -220}},      {travelUp, 0, 0.5f, {0, -110}},    {travelDown, 0, 0.5f, {0, 140}},
        {travelLeft, 0, 0.5f, {-220, 0}}, {travelRight, 0, 0.5f, {180, 0}},  {travelRight, 0, 0, {360, 0}},
        {travelDown, 0, 1, {}},           {travelDown, 40, 0.8f, {0, -40}},  {travelDown, 40, 0.9f, {0, -20}},
        {travelDown, 40, 1, {}},          {travelLeft, 40, 0.4f, {-200, 0}}, {travelLeft, 40, 0.8f, {40, 0}},
    };
    for (const float zoom : kZooms) {
        for (const auto& [direction, bounce, progress, offset] : cases) {
            move.Direction = direction;
            move.Bounce = bounce;
            const QImage frame = Frame(1000 + progress * 1000, zoom);
            KeepShot(QString("move-%1-%2-%3-%4").arg(direction).arg(bounce).arg(progress).arg(zoom), frame);
            EXPECT_EQ(ClipPixels(frame), OnFrame(kInPlace.Shifted(offset.X, offset.Y), zoom))
                << direction << " " << bounce << " " << progress << " at " << zoom;
        }
    }
}

TEST_F(PaintedFrames, TheShadowFallsAtItsAngleOnTheScreenAndFollowsTheZoom) {
    TFxDropShadow& shadow = *Clip.Fxs().Item<TFxDropShadow>();
    shadow.Enabled = true;
    shadow.Blur = 0;
    shadow.Offset = 20;
    const struct {
        float Angle, Turn;
        TPointF Direction;
    } cases[] = {{0, 0, {1, 0}}, {90, 0, {0, 1}}, {180, 0, {-1, 0}}, {270, 0, {0, -1}}, {90, 90, {0, 1}}};
    for (const float zoom : kZooms) {
        for (const auto& [angle, turn, direction] : cases) {
            shadow.Angle = angle;
            Clip.StoredBasic().RotationZ = turn;
            const QImage frame = Frame(3000, zoom);
            const TRectF clip = Clip.Matrix().MapBounds(Clip.BoundsRect());
            // The shadow's offset is in the pixels of the view, so it shrinks with the zoom and never turns.
            const TPointF shift = direction * (20 * zoom);
            const QRect cast = OnFrame(clip, zoom).translated(Round(shift.X), Round(shift.Y));
            const QRect inked = PixelsWhere(frame, [](TColor color) { return color != kWhite; });
            EXPECT_EQ(inked, OnFrame(clip, zoom) | cast) << angle << " " << turn << " at " << zoom;
            EXPECT_EQ(ClipPixels(frame), OnFrame(clip, zoom)) << angle << " " << turn << " at " << zoom;
            // Half of the black shadow over white, in the middle of its far edge.
            const int reachX = cast.width() / 2 - 1;
            const int reachY = cast.height() / 2 - 1;
            const QPoint farEdge = cast.center() + QPoint(direction.X * reachX, direction.Y * reachY);
            EXPECT_THAT(ColorAt(frame, farEdge.x(), farEdge.y()), ColorNear(MakeColor(128, 128, 128), 1))
                << angle << " " << turn << " at " << zoom;
        }
    }
}

TEST_F(PaintedFrames, TheMaskCutsThePictureAndTheBorderRingsItOutside) {
    TFxMask& mask = *Clip.Fxs().Item<TFxMask>();
    TFxBorder& border = *Clip.Fxs().Item<TFxBorder>();
    border.Color = kBlack;
    constexpr TColor kBorder = kBlack;
    // Going right from the clip's centre, in movie pixels: where each thing that shows ends. A border of 10 overlaps
    // the picture by 1 pixel, and by 2.5 around a rounded rectangle.
    const struct {
        std::optional<TFxMask::TFxMaskShape> Shape;
        bool HasBorder;
        std::vector<std::pair<float, TColor>> Ends;
        /// Inside the corner of the box.
        TColor Corner;
    } cases[] = {
        {std::nullopt, false, {{100, kClipColor}}, kClipColor},
        {std::nullopt, true, {{99, kClipColor}, {109, kBorder}}, kClipColor},
        {TFxMask::maskCircle, false, {{50, kClipColor}}, kWhite},
        {TFxMask::maskCircle, true, {{49, kClipColor}, {59, kBorder}}, kWhite},
        {TFxMask::maskRoundRectangle, false, {{100, kClipColor}}, kWhite},
        {TFxMask::maskRoundRectangle, true, {{97.5f, kClipColor}, {107.5f, kBorder}}, kBorder},
    };
    for (const float zoom : {1.0f, 2.0f}) {
        for (const auto& [shape, hasBorder, ends, corner] : cases) {
            mask.Enabled = shape.has_value();
            mask.Shape = shape.value_or(TFxMask::maskCircle);
            border.Enabled = hasBorder;
            const QImage frame = Frame(3000, zoom);
            const std::string name = testing::PrintToString(std::tuple(mask.Enabled, int{mask.Shape}, hasBorder, zoom));
            const int row = Floor((kCenter.Y + 200) * zoom);
            // The pixels on each side of an end lie wholly on that side, but for the polygons that stand in for a
            // circle.
            for (std::size_t band = 0; band < ends.size(); ++band) {
                const double x = (kCenter.X + ends[band].first + 300) * zoom;
                const TColor after = band + 1 < ends.size() ? ends[band + 1].second : kWhite;
                EXPECT_THAT(ColorAt(frame, Floor(x) - 1, row), ColorNear(ends[band].second, 8)) << name << band;
                EXPECT_THAT(ColorAt(frame, Ceil(x), row), ColorNear(after, 8)) << name << band;
            }
            // Inside the box 2 pixels from its corner, where the mask cuts it.
            EXPECT_THAT(At(frame, kCenter + TPointF{98, 48}, zoom), ColorNear(corner, 1)) << name;
        }
    }
}

}  // namespace
