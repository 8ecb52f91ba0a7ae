// What a press on the timeline selects, and the drag or pop-up that it starts.
#include "editor/views/timeline/UVTimeline.h"
#include "editor/views/timeline/UVTimelinePopups.h"
#include "editor/views/timeline/UVTimelineVScroll.h"
#include "editor/views/timeline/input/UVTimelineMouse.h"
#include "editor/views/timeline/input/UVTimelineRename.h"
#include "foundation/math/UUtilsMath.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/items/UVRenderingParams.h"
#include "model/items/UVVisualContent.h"
#include "model/selection/UVSelection.h"
#include "model/transitions/UVTransition.h"

namespace {

/// A press on something that is selected already keeps the others, so that they can be dragged together.
template <class T>
void SelectByPress(TVGroup& group, T& object, bool toggle) {
    if (!toggle && !object.Selected()) group.UnselectAll();
    object.SetSelected(!toggle || !object.Selected());
}

template <class T>
void SelectForPopup(TVTimeline& view, T& object, TVTimelinePopup popup) {
    view.Group()->UnselectAll();
    object.SetSelected(true);
    view.update();
    Broadcast(&view, messageUpdateProperties);
    view.Popups().Popup(popup);
}

}  // namespace

bool TVTimelineMouse::Press(const TShiftState& shift, TPointF point) {
    Broadcast(&FView, messageEndSketching);
    const TVTimelineHit hit = HitTestAt(FView, point);
    if (hit.Edits() || hit.Kind == hitPlayhead) FView.Stop();
    if (hit.IsLost() || !FView.Group()) return true;

    FPressed = hit;
    FPoint = FPressPoint = point;
    switch (hit.Kind) {
        case hitNone: break;
        case hitCanvas: PressCanvas(); break;
        case hitPlayhead: PressRuler(); break;
        case hitVScrollArea:
        case hitVScrollThumb: PressVScroll(); break;
        case hitMediaTitle:
            FPressed = {};
            DoRename(FView, *hit.Object.As<TVMedia>());
            break;
        case hitMedia: PressMedia(*hit.Object.As<TVMedia>(), shift); break;
        case hitMediaHandle: PressMediaHandle(*hit.Object.As<TVHandle>()); break;
        case hitTransitionIn:
        case hitTransitionOut: PressTransition(*hit.Object.As<TVTransition>(), shift.Ctrl); break;
        case hitTransitionInHandle:
        case hitTransitionOutHandle:
            PressTransitionHandle(*hit.Object.As<TVHandle>(), hit.Kind == hitTransitionInHandle, shift.Ctrl);
            break;
        case hitAction: PressAction(*hit.Object.As<TVAction>(), shift.Ctrl); break;
        case hitActionHandle: PressActionHandle(*hit.Object.As<TVHandle>()); break;
    }
    FView.update();
    return true;
}

bool TVTimelineMouse::RightPress(TPointF point) {
    using enum TVTimelinePopup;
    Broadcast(&FView, messageEndSketching);
    const TVTimelineHit hit = HitTestAt(FView, point);
    FHovered = {};
    switch (hit.Kind) {
        case hitCanvas: FView.Popups().Popup(Canvas); break;
        case hitPlayhead: FView.Popups().Popup(Bookmarks); break;
        case hitMedia:
            if (TVMedia& item = *hit.Object.As<TVMedia>(); Group().Selection().Medias().size() <= 1) {
                SelectForPopup(FView, item, Media);
            } else if (item.Selected()) {
                FView.Popups().Popup(Multiselect);
            }
            break;
        case hitTransitionIn:
        case hitTransitionOut: SelectForPopup(FView, *hit.Object.As<TVTransition>(), Transition); break;
        case hitAction: SelectForPopup(FView, *hit.Object.As<TVAction>(), Action); break;
        default: return false;
    }
    return true;
}

void TVTimelineMouse::PressCanvas() {
    Group().UnselectAll();
    Broadcast(&FView, messageUpdateProperties);
}

void TVTimelineMouse::PressRuler() {
    DragPlayhead();
    FSideScroll.Start(FPressPoint.X);
    RenderingParams().Mode = renderingScrub;
    Broadcast(&FView, messageUpdateSurface);
}

void TVTimelineMouse::PressVScroll() {
    TVTimelineVScroll rows(FView);
    if (FPressed.Kind == hitVScrollArea) rows.SnapVOffset(rows.OffsetAt(FPressPoint.Y));
    FPressed.Kind = hitVScrollThumb;
    FPressVOffset = rows.VOffset();
}

void TVTimelineMouse::PressMedia(TVMedia& item, const TShiftState& shift) {
    if (auto* group = dynamic_cast<TVGroup*>(&item); group && shift.Double) return EnterGroup(*group);
    if (shift.Double && item.Visible()) FView.SetPlayhead(item.A());

    SelectByPress(Group(), item, shift.Ctrl);
    Group().Selection().Sort();
    Group().Sort();
    if (item.Locked()) {
        FPressed = {};
    } else {
        FView.Snapper().Init(Group(), FView.PixelsPerMill());
        FView.Snapper().CloneSelected(Group());
        FSideScroll.Start(FPressPoint.X);
    }
    BeginEdit();
}

void TVTimelineMouse::EnterGroup(TVGroup& group) {
    FPressed = {};
    // Set first, so that those who hear of the new group find its playhead.
    const float time = group.LocalTime();
    group.Playhead = InRangeInclusive(time, 0, group.ChildrenDuration()) ? time : 0;
    FView.SetGroup(&group);
    FView.BringPlayheadInSight();
}

void TVTimelineMouse::PressMediaHandle(const TVHandle& handle) {
    Grab(handle);
    FView.Snapper().Init(Group(), FView.PixelsPerMill());
    FSideScroll.Start(FPressPoint.X);
    Group().CloneAll();
    VHistory().PushBeforeDrag();
}

void TVTimelineMouse::PressTransition(TVTransition& transition, bool toggle) {
    if (Group().Selection().Transitions().empty()) Group().UnselectAll();
    SelectByPress(Group(), transition, toggle);
    BeginEdit();
}

void TVTimelineMouse::PressTransitionHandle(const TVHandle& handle, bool in, bool toggle) {
    Grab(handle);
    auto& item = static_cast<TVVisualContent&>(handle.Media());
    PressTransition(in ? item.TransitionIn() : item.TransitionOut(), toggle);
}

void TVTimelineMouse::PressAction(TVAction& action, bool toggle) {
    if (Group().Selection().Actions().empty()) Group().UnselectAll();
    SelectByPress(Group(), action, toggle);
    FView.SetPlayhead(action.AbsoluteB());
    BeginEdit();
}

void TVTimelineMouse::PressActionHandle(const TVHandle& handle) {
    Grab(handle);
    FView.SetPlayhead(handle.Point().X);
    BeginEdit();
}

void TVTimelineMouse::Grab(const TVHandle& handle) {
    FGrabOffset = FPressPoint - handle.Position(FView.Matrix());
}

void TVTimelineMouse::BeginEdit() {
    Group().CloneAll();
    Broadcast(&FView, messageUpdateProperties);
    VHistory().PushBeforeDrag();
}
