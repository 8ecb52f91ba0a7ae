#include "editor/views/surface/UVSurfaceSketcher.h"

#include "contents/annotations/strokes/UVSketch.h"
#include "editor/views/overlay/UOverlayPaint.h"
#include "editor/views/surface/UVSurface.h"
#include "model/movie/UVMovie.h"

namespace {

constexpr TSizeF kButtonSize = {100, 18};

TD2DControl SketchButton(int place, const QString& caption, TEvent<> click) {
    const auto bounds = [place] { return TRectF::FromSize({1 + place * (kButtonSize.Width + 1), 1}, kButtonSize); };
    const auto paint = [caption](TD2DCanvas& canvas, const TRectF& rect, bool hovered) {
        canvas.SetBrush(kBlack, TBrushStyle::Solid, hovered ? 0.8f : 1);
        canvas.FillRoundedRectangle({rect, kOverlayRadius, kOverlayRadius});
        SetOverlayFont(canvas, kWhite);
        DrawCenteredText(canvas, {rect.Left, rect.Top - 1, rect.Right, rect.Bottom}, caption);
    };
    return {.Visible = false, .GetterRect = bounds, .Painter = paint, .Clicker = std::move(click)};
}

}  // namespace

TVSurfaceSketcher::TVSurfaceSketcher(TVSurface& view)
    : FView(view),
      FButtons{&view.AddControl(SketchButton(0, "End drawing", [this] { Finish(); })),
               &view.AddControl(SketchButton(1, "Discard", [this] { Discard(); }))},
      FSubscription(std::bind_front(&TVSurfaceSketcher::MessageListener, this)) {}

void TVSurfaceSketcher::SetSketch(TVSketch* sketch) {
    FSketch = sketch;
    for (TD2DControl* button : FButtons) button->Visible = sketch != nullptr;
    FView.update();
}

void TVSurfaceSketcher::Finish() {
    Broadcast(&FView, messageEndSketching);
}

void TVSurfaceSketcher::Discard() {
    if (!FSketch) return;
    FSketch->Clear();
    VMovie().SetModified();
    Finish();
}

void TVSurfaceSketcher::MessageListener(const TVSender& sender, TVMessage message) {
    if (message == messageMediaDestroy && sender.Media() == FSketch) SetSketch(nullptr);
}

TVStrokeDrag::TVStrokeDrag(TVSurface& view, TPointF point) : TVSurfaceDrag(view) {
    view.Sketch()->AddSegment();
    MoveTo(point);
}

void TVStrokeDrag::MoveTo(TPointF point) {
    const auto inGroup = FView.ViewToGroup(point);
    if (!FView.Sketch() || !inGroup) return;
    FView.Sketch()->AddSegmentPoint(*inGroup);
    MarkEdited();
}
