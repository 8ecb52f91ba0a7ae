#include "editor/views/surface/UVSurfaceMouse.h"

#include "contents/annotations/text/UVCallout.h"
#include "controls/cursors/UUtilsCursors.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/surface/UVSurfaceItems.h"
#include "editor/views/surface/UVSurfaceSketcher.h"
#include "model/boxes/UVBoxScaleContent.h"
#include "model/groups/UVGroup.h"
#include "model/items/UVPoseChange.h"
#include "model/movie/UVMovie.h"

using enum TVSurfaceHit::THitTest;

namespace {

bool IsAnchorOf(const TVActionContent& item, const TVHandle* handle) {
    const auto* callout = dynamic_cast<const TVCallout*>(&item);
    return callout && handle == &callout->HandleAnchor();
}

}  // namespace

TVSurfaceMouse::TVSurfaceMouse(TVSurface& view)
    : FView(view), FSubscription(std::bind_front(&TVSurfaceMouse::MessageListener, this)) {}

bool TVSurfaceMouse::IsEditing() const {
    return FPressed.Kind == hitMedia || FPressed.Kind == hitMediaHandle;
}

void TVSurfaceMouse::Press(TPointF point, const TShiftState& shift) {
    Release();
    const TVSurfaceHit hit = HitTestAt(FView, point);
    switch (hit.Kind) {
        case hitNone: return;
        case hitCanvas: return PressCanvas(point);
        case hitMedia: return PressItem(*hit.Media(), point, shift);
        case hitMediaHandle:
            // The first click of a double one has selected the item and shown its handles, and one may lie under the
            // second: the double click is the item's all the same.
            if (TVActionContent* item = shift.Double ? OpenableUnder(hit, point) : nullptr) {
                return PressItem(*item, point, shift);
            }
            return PressHandle(hit, point);
        case hitMediaControl: return PressControl(hit);
        case hitSketch: return Hold(hit, std::make_unique<TVStrokeDrag>(FView, point));
    }
}

void TVSurfaceMouse::DragTo(TPointF point) {
    if (const auto drag = FDrag) drag->MoveTo(point);
    FView.update();
}

void TVSurfaceMouse::Release() {
    Hold({}, nullptr);
}

void TVSurfaceMouse::Cancel() {
    const bool edited = FDrag && FDrag->Edited();
    Release();
    std::vector<TVPoseChange> changes;
    for (TVActionContent* item : SelectedItems(*FView.Group())) changes.emplace_back(*item);
    FView.Group()->RestoreCloneAll();
    if (edited) VMovie().SetModified();
    // The panels have followed the drag, and go back with the items.
    for (const TVPoseChange& change : changes) change.Announce();
    Broadcast(&FView, messageUpdateProperties);
}

void TVSurfaceMouse::SetHovered(const TVSurfaceHit& hit) {
    FView.setCursor(ScreenCursor(hit.Cursor()));
    if (std::exchange(FHovered, hit) != hit) FView.update();
}

void TVSurfaceMouse::PressCanvas(TPointF point) {
    FView.Group()->UnselectAll();
    Broadcast(&FView, messageUpdateProperties);
    Hold({hitCanvas}, std::make_unique<TVBandDrag>(FView, point));
}

void TVSurfaceMouse::PressItem(TVActionContent& item, TPointF point, const TShiftState& shift) {
    if (shift.Double && OpenItem(item)) return;

    if (shift.Ctrl) {
        item.SetSelected(!item.Selected());
    } else if (!item.Selected()) {
        FView.Group()->UnselectAll();
        item.SetSelected(true);
    }
    Broadcast(&FView, messageUpdateProperties);

    // A callout's anchor has a handle only now that it is selected.
    if (const TVSurfaceHit hit = HitTestAt(FView, point); IsAnchorOf(item, hit.Handle())) {
        PressHandle(hit, point);
    } else {
        Hold({hitMedia, &item}, std::make_unique<TVItemsDrag>(FView, item, point));
    }
}

TVActionContent* TVSurfaceMouse::OpenableUnder(const TVSurfaceHit& hit, TPointF point) const {
    auto* item = dynamic_cast<TVActionContent*>(&hit.Handle()->Media());
    return item && Opens(*item) && item->TestHit(point, FView.SurfaceMatrix()) ? item : nullptr;
}

bool TVSurfaceMouse::Opens(const TVActionContent& item) {
    if (dynamic_cast<const TVGroup*>(&item) || dynamic_cast<const TVTextContent*>(&item)) return true;
    return dynamic_cast<const TVBoxScaleContent*>(&item) && !item.Locked();
}

bool TVSurfaceMouse::OpenItem(TVActionContent& item) {
    if (auto* group = dynamic_cast<TVGroup*>(&item)) {
        FView.SetGroup(group);
        return true;
    }
    if (auto* text = dynamic_cast<TVTextContent*>(&item)) {
        FView.EditText(*text);
        return true;
    }
    if (auto* box = dynamic_cast<TVBoxScaleContent*>(&item); box && !box->Locked()) {
        box->ScaleTo(FView.CanvasRect().Width(), FView.CanvasRect().Height());
        VMovie().SetModified();
        Broadcast(box, messageActionContentScaled);
        Broadcast(box, messageActionContentTranslated);
    }
    return false;
}

void TVSurfaceMouse::PressHandle(const TVSurfaceHit& hit, TPointF point) {
    Hold(hit, std::make_unique<TVHandleDrag>(FView, *hit.Handle(), point));
}

void TVSurfaceMouse::PressControl(const TVSurfaceHit& hit) {
    Hold(hit, nullptr);
    hit.Control()->Click();
    Broadcast(FView.Group(), messageUpdateTimeline);
}

void TVSurfaceMouse::Hold(const TVSurfaceHit& hit, std::unique_ptr<TVSurfaceDrag> drag) {
    FPressed = hit;
    FDrag = std::move(drag);
    FView.update();
}

void TVSurfaceMouse::MessageListener(const TVSender& sender, TVMessage message) {
    // A drag measures from the poses that were selected and in effect at the press, which keys can change meanwhile.
    const bool outdatesDrag = IsEditing() && (message == messageUpdateSelection || message == messagePlayheadMoved);
    const bool takesObject = message == messageMediaDestroy && IsPressed() &&
                             (sender.Media() == FView.Group() || sender.Media() == FPressed.Media());
    if (outdatesDrag || takesObject) Release();
}
