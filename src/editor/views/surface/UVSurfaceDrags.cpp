#include "editor/views/surface/UVSurfaceDrags.h"

#include <ranges>

#include "editor/views/overlay/UOverlayPaint.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/surface/UVSurfaceItems.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/items/UVPoseChange.h"
#include "model/movie/UVMovie.h"

namespace {

void BeginEdit(TVSurface& view) {
    VHistory().PushBeforeDrag();
    view.Group()->CloneAll();
    view.Snapper().Init(*view.Group(), view.CanvasScale());
}

void PaintGuides(TD2DCanvas& canvas, const TVSurface& view) {
    const TRectF frame = view.CanvasMatrix().MapBounds(view.CanvasRect());
    view.Snapper().PaintTo(canvas, *view.Group(), view.SurfaceMatrix(), frame);
}

}  // namespace

void TVSurfaceDrag::MarkEdited() {
    FEdited = true;
    VMovie().SetModified();
}

void TVBandDrag::MoveTo(TPointF point) {
    FTo = point;
    const TRectF band = RubberBand(FFrom, FTo);
    const std::vector<TVActionContent*> items = ActiveItems(*FView.Group());
    for (TVActionContent* item : items | std::views::reverse) {
        item->SetSelected(item->IntersectsWith(band, FView.SurfaceMatrix()));
    }
    Broadcast(&FView, messageUpdateProperties);
}

void TVBandDrag::PaintTo(TD2DCanvas& canvas) const {
    PaintRubberBand(canvas, RubberBand(FFrom, FTo));
}

TVItemsDrag::TVItemsDrag(TVSurface& view, const TVActionContent& pressed, TPointF point)
    : TVSurfaceDrag(view), FFrom(point), FIsLocked(pressed.Locked()) {
    BeginEdit(view);
    view.Snapper().CloneSelected(*view.Group());
}

void TVItemsDrag::MoveTo(TPointF point) {
    const auto from = FView.ViewToGroup(FFrom);
    const auto to = FView.ViewToGroup(point);
    if (FIsLocked || !from || !to) return;

    const TPointF delta = FView.Snapper().Enabled ? FView.Snapper().Move(*to - *from) : *to - *from;
    for (TVActionContent* item : MovableItems(*FView.Group())) {
        item->Move(delta.X, delta.Y);
        Broadcast(item, messageActionContentTranslated);
    }
    MarkEdited();
}

void TVItemsDrag::PaintTo(TD2DCanvas& canvas) const {
    if (FView.Snapper().Enabled) PaintGuides(canvas, FView);
}

TVHandleDrag::TVHandleDrag(TVSurface& view, TVHandle& handle, TPointF point)
    : TVSurfaceDrag(view), FHandle(&handle), FGrip(point - handle.Position(view.SurfaceMatrix())) {
    BeginEdit(view);
    if (!static_cast<const TVActionContent&>(handle.Media()).Actions().Items().IsEmpty()) {
        view.Snapper().AddSelected(*view.Group(), handle.Position());
    }
}

void TVHandleDrag::MoveTo(TPointF point) {
    const auto target = FView.ViewToGroup(point - FGrip);
    if (!FHandle || !target) return;
    // A handle may move more of the pose than its message names, as a corner of a box moves its middle.
    const TVPoseChange change(static_cast<TVActionContent&>(FHandle->Media()));
    FHandle->MoveTo(Snaps() ? FView.Snapper().MoveTo(*target) : *target);
    MarkEdited();
    change.Announce(FHandle->Tag);
}

void TVHandleDrag::PaintTo(TD2DCanvas& canvas) const {
    if (Snaps()) PaintGuides(canvas, FView);
}

bool TVHandleDrag::Snaps() const {
    return FHandle && FHandle->CanSnap && FView.Snapper().Enabled;
}
