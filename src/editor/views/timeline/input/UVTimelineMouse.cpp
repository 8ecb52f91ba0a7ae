#include "editor/views/timeline/input/UVTimelineMouse.h"

#include "controls/cursors/UUtilsCursors.h"
#include "editor/views/timeline/UVTimeline.h"
#include "model/groups/UVGroup.h"
#include "model/items/UVPoseChange.h"
#include "model/items/UVRenderingParams.h"
#include "model/movie/UVMovie.h"
#include "model/selection/UVSelection.h"

namespace {

TCursor CursorOver(const TVTimelineHit& hit) {
    if (const auto* handle = hit.Object.As<TVHandle>()) return handle->Cursor;
    switch (hit.Kind) {
        case TVTimelineHit::hitVScrollThumb:
        case TVTimelineHit::hitMedia: return cursorTimelineMove;
        case TVTimelineHit::hitMediaTitle: return cursorText;
        case TVTimelineHit::hitAction: return cursorTimelineTransform;
        default: return cursorTimelinePoint;
    }
}

}  // namespace

TVTimelineMouse::TVTimelineMouse(TVTimeline& view) : FView(view), FSideScroll(view) {
    FSideScroll.OnScroll = [this](float amount) { SideScrolled(amount); };
}

bool TVTimelineMouse::Release() {
    const TVTimelineHit press = EndPress();
    if (press.Kind == hitMedia || press.Kind == hitMediaHandle) {
        // The rows may move the items in time once more, as one dragged to before the start goes back to it.
        const TVPoseChanges changes(Group().Selection());
        if (FView.Arrange(true)) VMovie().SetModified();
        changes.Announce();
        Broadcast(&FView, press.Kind == hitMedia ? messageMediaMoved : messageMediaResized);
        Broadcast(&FView, messageUpdateProperties);
    }
    return press.Kind != hitNone;
}

bool TVTimelineMouse::Cancel() {
    if (!Pressed().Edits()) return false;
    EndPress();
    // The panels have followed the drag, and go back with the items and actions.
    const TVPoseChanges changes(Group().Selection());
    Group().RestoreCloneAll();
    Group().Selection().Sort();
    Broadcast(&FView, messageMediaMoved);
    changes.Announce();
    return true;
}

void TVTimelineMouse::Hover(TPointF point) {
    const TVTimelineHit before = std::exchange(FHovered, HitTestAt(FView, point));
    FPoint = point;
    FView.setCursor(ScreenCursor(CursorOver(FHovered)));
    // An item's caption follows the mouse.
    if (FHovered.Kind == hitMedia || FHovered.Kind != before.Kind || FHovered.Object != before.Object) FView.update();
}

void TVTimelineMouse::Leave() {
    if (std::exchange(FHovered, {}).Kind != hitNone) FView.update();
}

void TVTimelineMouse::Reset() {
    EndPress();
    FHovered = {};
}

TVTimelineHit TVTimelineMouse::Hovered() const {
    return FHovered.IsLost() || Pressed().Kind != hitNone ? TVTimelineHit{} : FHovered;
}

TVGroup& TVTimelineMouse::Group() const {
    return *FView.Group();
}

TVTimelineHit TVTimelineMouse::EndPress() {
    const TVTimelineHit press = Pressed();
    FPressed = {};
    FSideScroll.Stop();
    if (press.Kind == hitNone) return press;

    // What was hovered before the drag may lie elsewhere now.
    if (FPoint != FPressPoint) FHovered = {};
    FView.update();
    if (press.Kind == hitPlayhead) {
        RenderingParams().Mode = renderingEdit;
        Broadcast(&FView, messageUpdateSurface);
    }
    return press;
}
