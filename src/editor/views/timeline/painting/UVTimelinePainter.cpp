#include "editor/views/timeline/painting/UVTimelinePainter.h"

#include "contents/annotations/text/UVTextContent.h"
#include "editor/views/overlay/UOverlayPaint.h"
#include "editor/views/timeline/UVTimeline.h"
#include "editor/views/timeline/UVTimelineConsts.h"
#include "editor/views/timeline/UVTimelineEnumerator.h"
#include "editor/views/timeline/UVTimelineVScroll.h"
#include "editor/views/timeline/input/UVTimelineMouse.h"
#include "editor/views/timeline/painting/UVTimelineRuler.h"
#include "editor/views/timeline/painting/UVTimelineStyle.h"
#include "foundation/math/UUtilsTime.h"
#include "model/transitions/UVTransition.h"
#include "platform/base/UNumbers.h"

using enum TVTimelineHit::TKind;

namespace {

constexpr TColor kMedianColor = 0xCFCFCF;
/// How far an item's title and handles reach beyond its block.
constexpr float kItemSurround = 24;

class TRowsPainter {
public:
    TRowsPainter(TVTimeline& view, const TVTimelineMouse& mouse)
        : FView(view), FMouse(mouse), FGroup(*view.Group()), FCanvas(view.D2DCanvas()), FMatrix(view.Matrix()) {
        FRows = view.ClientRect();
        FRows.Top = kTimelineRulerHeight;
        FRows.Bottom -= kTimelineScrollbarWidth;
    }

    void Paint() {
        const TClipScope clip(FCanvas.DeviceContext(), FRows);
        FGroup.Group() ? PaintBeyondGroup() : PaintEndMark();
        PaintMedian();
        if (IsSnapping()) FView.Snapper().PaintTo(FCanvas, FGroup, FMatrix, FView.WorkingArea());

        const std::vector<TVMedia*> items = ItemsInSight();
        PaintBlocks(items);
        PaintHandles(items);
        FCanvas.DeviceContext().SetTransform({});
        if (FHovered.Kind == hitMedia) PaintCaption(*FHovered.Object.As<TVMedia>());
        if (FPressed.Kind == hitCanvas) PaintRubberBand(FCanvas, RubberBand(FMouse.PressPoint(), FMouse.Point()));
    }

private:
    float MedianY() const { return static_cast<float>(FGroup.TimelineViewport().MedianY()); }

    bool IsSnapping() const {
        const bool snaps =
            FPressed.Kind == hitMediaHandle ? FPressed.Object.As<TVHandle>()->CanSnap : FPressed.Kind == hitMedia;
        return snaps && FView.Snapper().Enabled;
    }

    std::vector<TVMedia*> ItemsInSight() const {
        std::vector<TVMedia*> items = TVTimelineEnumHelper::Iterate(FGroup, FView.WindowA(), FView.WindowB());
        std::erase_if(items, [this](const TVMedia* item) {
            const TRectF block = item->TimelineRect(FMatrix);
            return block.Bottom + kItemSurround < FRows.Top || block.Top - kItemSurround > FRows.Bottom;
        });
        return items;
    }

    /// Shades the time that the parent cuts off.
    void PaintBeyondGroup() {
        TRectF beyond = FView.WorkingArea();
        beyond.Left = std::max(FView.TimeToX(FGroup.Duration()), 0.0f);
        beyond.Right = FRows.Right;
        FCanvas.SetBrush(AdjustLuma(kTimelineColor, -10));
        if (!beyond.IsEmpty()) FCanvas.FillRectangle(beyond);
    }

    void PaintEndMark() {
        constexpr float kGap = 2;
        const TRectF area = FView.WorkingArea();
        const float end = FGroup.ChildrenDuration();
        const float x = FView.TimeToX(end) + kGap;
        if (end == 0 || !InRangeInclusive(x, area.Left, area.Right)) return;

        const float reach = area.Height() / 3;
        FCanvas.SetPen(kSilver);
        FCanvas.DrawVerticalLine(PixelCenter(x), MedianY() - reach, MedianY() + reach);
        SetOverlayFont(FCanvas, kSilver);
        TextAbove({x + kGap, MedianY()}, QStringLiteral("End"));
        FCanvas.TextOut(x + kGap, MedianY(), FormatMillisecondsShort(Round(end)));
    }

    void PaintMedian() {
        constexpr float kGap = 4;
        FCanvas.SetPen(kMedianColor, 1, TPenStyle::Dot);
        FCanvas.DrawHorizontalLine(PixelCenter(0), FRows.Right, PixelCenter(MedianY()));
        SetOverlayFont(FCanvas, kSilver);
        TextAbove({kGap, MedianY() - kGap}, QStringLiteral("Storyline"));
    }

    void TextAbove(TPointF bottomLeft, const QString& text) {
        FCanvas.TextOut(bottomLeft.X, bottomLeft.Y - FCanvas.TextExtent(text).Height, text);
    }

    void PaintBlocks(const std::vector<TVMedia*>& items) {
        for (const bool selected : {false, true}) {
            for (const TVMedia* item : items) {
                if (item->Selected() == selected) item->DrawTo(FCanvas, FMatrix);
            }
        }
    }

    void PaintHandles(const std::vector<TVMedia*>& items) {
        for (const TVVisualContent* item : TVTimelineEnumHelper::Editable<TVVisualContent>(items)) {
            for (const TVTransition* transition : {&item->TransitionIn(), &item->TransitionOut()}) {
                if (item->Selected() || transition->Selected()) PaintHandles(transition->TimelineHandles());
            }
        }
        for (const TVActionContent* item : TVTimelineEnumHelper::Editable<TVActionContent>(items)) {
            for (TVAction* action : item->Actions().Items()) {
                if (action->Selected()) PaintHandles(action->TimelineHandles());
            }
        }
        for (TVMedia* item : TVTimelineEnumHelper::Editable<TVMedia>(items)) {
            if (item->Selected()) PaintHandles(item->TimelineHandles());
        }
    }

    void PaintHandles(const TVHandleCollection& handles) {
        for (const TVHandle* handle : handles.Items()) {
            if (handle->Visible)
                handle->PaintTo(FCanvas, FMatrix, FPressed.Object == handle, FHovered.Object == handle);
        }
    }

    void PaintCaption(const TVMedia& item) {
        constexpr TPointF kFromMouse{10, 10};
        constexpr TPointF kPadding{4, 2};
        const auto* textItem = dynamic_cast<const TVTextContent*>(&item);
        const QString text = textItem ? textItem->TextFormat().Text() : item.Title();
        if (text.isEmpty()) return;

        SetOverlayFont(FCanvas, kWhite);
        const TRectF rect = TRectF::FromSize(FMouse.Point() + kFromMouse + kPadding, FCanvas.TextExtent(text));
        FCanvas.SetBrush(kGray, TBrushStyle::Solid, 0.6f);
        FCanvas.FillRoundedRectangle({rect.Inflated(kPadding.X, kPadding.Y), kOverlayRadius, kOverlayRadius});
        FCanvas.SetBrushStyle(TBrushStyle::Clear);
        FCanvas.TextOut(rect.Left, rect.Top, text);
    }

    TVTimeline& FView;
    const TVTimelineMouse& FMouse;
    TVGroup& FGroup;
    TD2DCanvas& FCanvas;
    const TMatrix FMatrix;
    const TVTimelineHit FPressed = FMouse.Pressed();
    const TVTimelineHit FHovered = FMouse.Hovered();
    TRectF FRows;
};

void PaintVScroll(TVTimeline& view) {
    const TVTimelineVScroll rows(view);
    TD2DCanvas& canvas = view.D2DCanvas();
    canvas.SetBrush(view.HScrollbar.Color);
    canvas.FillRectangle(rows.Strip());
    canvas.SetBrush(view.HScrollbar.ThumbColor);
    canvas.FillRoundedRectangle({rows.Thumb(), 1, 1});
}

}  // namespace

void PaintTimeline(TVTimeline& view, const TVTimelineMouse& mouse) {
    TRowsPainter(view, mouse).Paint();
    PaintVScroll(view);
    PaintRuler(view);
}
