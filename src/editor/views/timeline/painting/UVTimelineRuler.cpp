#include "editor/views/timeline/painting/UVTimelineRuler.h"

#include "editor/views/overlay/UOverlayPaint.h"
#include "editor/views/timeline/UVTimeline.h"
#include "editor/views/timeline/UVTimelineConsts.h"
#include "editor/views/timeline/painting/UVTimelineStyle.h"
#include "foundation/canvas/UD2DUtils.h"
#include "foundation/math/UUtilsMath.h"
#include "foundation/math/UUtilsTime.h"
#include "model/groups/UVGroup.h"
#include "model/selection/UVSelection.h"
#include "model/transitions/UVTransition.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr TColor kRulerColor = 0xF7F7F7;
constexpr float kEdge = kTimelineRulerHeight;
constexpr int kSecond = 1000;

/// Calls `paint` with the number and the x of each tick from `first` on that lies left of `right`.
void ForEachTick(const TVTimeline& view, double origin, int step, int first, float right, const auto& paint) {
    for (std::int64_t tick = first; tick <= std::numeric_limits<int>::max(); ++tick) {
        const double x = (origin + static_cast<double>(tick * step) - view.WindowA()) * view.PixelsPerMill();
        if (!InRangeInclusive(static_cast<float>(x), -1, right)) return;
        paint(tick, static_cast<float>(x));
    }
}

void PaintScale(const TVTimeline& view, TD2DCanvas& canvas) {
    constexpr float kTickLength = 4;
    const float right = view.ClientRect().Right;
    canvas.SetBrush(kRulerColor);
    canvas.FillRectangle({0, 0, right, kEdge});
    const std::optional<int> step = RulerStep(view.PixelsPerMill());
    if (!step) return;

    canvas.SetPen(kGray);
    SetOverlayFont(canvas, kBlack);
    ForEachTick(view, 0, *step, Floor(double{view.WindowA()} / *step + 1), right, [&](std::int64_t tick, float x) {
        canvas.DrawVerticalLine(PixelCenter(x), 0, kTickLength);
        canvas.TextOut(std::floor(x), kTickLength + 1, FormatMilliseconds(Trunc(tick * *step), false));
    });
}

/// Seconds and their tenths counted from `start`, each kind where it stands far enough apart.
void PaintExtentTicks(const TVTimeline& view, TD2DCanvas& canvas, float start, float right) {
    constexpr int kTenth = kSecond / 10;
    constexpr float kMinGap = 3;
    const int step = kTenth * view.PixelsPerMill() > kMinGap ? kTenth : kSecond;
    if (step * view.PixelsPerMill() <= kMinGap) return;

    const int first = std::max(Ceil((double{view.WindowA()} - start) / step), 0);
    ForEachTick(view, start, step, first, right, [&](std::int64_t tick, float x) {
        const float length = tick * step % kSecond == 0 ? 6 : 3;
        canvas.DrawVerticalLine(x - canvas.Pen.Width / 2, kEdge - length, kEdge);
    });
}

void PaintExtent(const TVTimeline& view, TD2DCanvas& canvas, TVTimeSpan extent) {
    constexpr float kPadding = 5;
    const float left = std::max(view.TimeToX(extent.A), 0.0f);
    const float right = std::min(view.TimeToX(extent.B), view.ClientRect().Right);
    if (right <= left) return;

    canvas.SetPen(kBlack, 1.5f);
    canvas.DrawHorizontalLine(left - 1, right + 1, kEdge);
    // The slack keeps the tick that lies exactly on the end.
    PaintExtentTicks(view, canvas, extent.A, right + 0.01f);

    const QString caption = FormatDuration(Round(extent.B - extent.A));
    if (caption.isEmpty()) return;
    SetOverlayFont(canvas, kWhite);
    const TSizeF size = canvas.TextExtent(caption);
    const TRectF box = TRectF::FromSize({(left + right - size.Width) / 2, kEdge}, size).Inflated(kPadding, 0);
    canvas.SetBrush(kBlack, TBrushStyle::Solid, 0.9f);
    canvas.FillRectangle(box);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    DrawCenteredText(canvas, box, caption);
}

/// `box` with a point below it that reaches down to `tipY`.
TShape Tag(const TRectF& box, float tipY) {
    return CreatePolygonGeometry(
        {box.TopLeft(), box.TopRight(), box.BottomRight(), {box.CenterPoint().X, tipY}, box.BottomLeft()});
}

void PaintBookmark(TD2DCanvas& canvas, int slot, float x) {
    constexpr float kPointLength = 4;
    const QString digit = QString::number(slot);
    SetOverlayFont(canvas, kWhite);
    const TSizeF size = canvas.TextExtent(digit);
    TRectF box = TRectF::FromSize({x - size.Width / 2, 0}, size).Inflated(3, 1);
    box.Offset(0, kEdge - kPointLength - box.Bottom);

    canvas.SetBrush(kSelectionColor, TBrushStyle::Solid, 0.9f);
    canvas.FillGeometry(Tag(box, kEdge));
    canvas.SetBrushStyle(TBrushStyle::Clear);
    DrawCenteredText(canvas, box, digit);
}

void PaintPlayhead(const TVTimeline& view, TD2DCanvas& canvas) {
    constexpr float kHeadWidth = 10;
    constexpr float kHeadHeight = 12;
    constexpr float kTipY = kHeadHeight + 6;
    if (!view.PlayheadInSight()) return;

    const float x = PixelCenter(view.TimeToX(view.Playhead()));
    const float bottom = view.ClientRect().Bottom - kTimelineScrollbarWidth;
    canvas.SetPen(kRed);
    if (view.Playing()) return canvas.DrawVerticalLine(x, 0, bottom);

    const TShape head = Tag({x - kHeadWidth / 2, 0, x + kHeadWidth / 2, kHeadHeight}, kTipY);
    canvas.SetBrush(kRed, TBrushStyle::Solid, 0.4f);
    canvas.FillGeometry(head);
    canvas.DrawGeometry(head);
    canvas.DrawVerticalLine(x, kTipY - 1, bottom);
}

}  // namespace

std::optional<int> RulerStep(float pixelsPerMill) {
    constexpr float kMinGap = 80;
    for (const int seconds : {1, 2, 5, 10, 30, 60, 120, 300, 600, 1800}) {
        if (seconds * kSecond * pixelsPerMill > kMinGap) return seconds * kSecond;
    }
    return {};
}

std::optional<TVTimeSpan> SelectionExtent(const TVSelection& selection) {
    std::optional<TVTimeSpan> extent;
    const auto include = [&](float a, float b) {
        extent = extent ? TVTimeSpan{std::min(extent->A, a), std::max(extent->B, b)} : TVTimeSpan{a, b};
    };
    for (const TVMedia* item : selection.Medias()) include(item->A(), item->B());
    for (const TVTransition* each : selection.Transitions()) include(each->AbsoluteA(), each->AbsoluteB());
    for (const TVAction* action : selection.Actions()) include(action->AbsoluteA(), action->AbsoluteB());
    return extent;
}

void PaintRuler(TVTimeline& view) {
    TD2DCanvas& canvas = view.D2DCanvas();
    const TVGroup& group = *view.Group();
    PaintScale(view, canvas);
    if (const auto extent = SelectionExtent(group.Selection()); extent && view.Measure()) {
        PaintExtent(view, canvas, *extent);
    }
    for (int slot = 0; slot < TVBokmarks::kCount; ++slot) {
        const float time = group.Bookmarks().Values(slot);
        if (InRangeInclusive(time, view.WindowA(), view.WindowB())) PaintBookmark(canvas, slot, view.TimeToX(time));
    }
    PaintPlayhead(view, canvas);
}
