// What follows the mouse on the timeline. Every move is measured from the state at the press, and marks the movie
// modified: the press took an undo step, but a mere click changes nothing.
#include <optional>

#include "editor/views/overlay/UOverlayPaint.h"
#include "editor/views/timeline/UVTimeline.h"
#include "editor/views/timeline/UVTimelineVScroll.h"
#include "editor/views/timeline/input/UVTimelineMouse.h"
#include "model/groups/UVGroup.h"
#include "model/items/UVPoseChange.h"
#include "model/movie/UVMovie.h"
#include "model/selection/UVSelection.h"
#include "platform/base/UNumbers.h"

namespace {

bool MovesInTime(TVTimelineHit::TKind kind) {
    using enum TVTimelineHit::TKind;
    return kind == hitMedia || kind == hitMediaHandle || kind == hitAction || kind == hitActionHandle;
}

/// Stops at the neighbouring actions and the transitions. Where the action does not fit between them, the later wins.
void MoveAction(TVAction& action, float delta) {
    delta = std::max(delta, action.EarliestA() - action.CloneA());
    delta = std::min(delta, action.LatestB() - action.CloneB());
    action.A = action.CloneA() + delta;
    action.B = action.CloneB() + delta;
}

}  // namespace

bool TVTimelineMouse::Drag(TPointF point) {
    const TVTimelineHit press = Pressed();
    FPoint = point;
    FSideScroll.MouseX = point.X;
    // An item or an action moved in time may bring another pose to the playhead.
    std::optional<TVPoseChanges> changes;
    if (MovesInTime(press.Kind)) changes.emplace(Group().Selection());
    switch (press.Kind) {
        case hitNone: return false;
        case hitCanvas: DragBand(); break;
        case hitPlayhead: DragPlayhead(); return true;
        case hitVScrollThumb: DragVScroll(); break;
        case hitMedia: DragMedias(); break;
        case hitMediaHandle:
        case hitTransitionInHandle:
        case hitTransitionOutHandle:
        case hitActionHandle: DragHandle(*press.Object.As<TVHandle>()); break;
        case hitAction: DragActions(*press.Object.As<TVAction>()); break;
        default: break;
    }
    if (changes) changes->Announce();
    FView.update();
    return true;
}

void TVTimelineMouse::DragBand() {
    const TRectF band = RubberBand(FPressPoint, FPoint);
    const TMatrix m = FView.Matrix();
    for (TVMedia* child : Group().Children().ToVector()) {
        child->SetSelected(child->TimelineRect(m).IntersectsWith(band));
    }
    Broadcast(&FView, messageUpdateProperties);
}

void TVTimelineMouse::DragPlayhead() {
    FView.SetPlayhead(Clamp(FView.XToTime(FPoint.X), FView.WindowA(), FView.WindowB()));
}

void TVTimelineMouse::DragVScroll() {
    TVTimelineVScroll rows(FView);
    rows.SnapVOffset(FPressVOffset + (FPoint.Y - FPressPoint.Y) / rows.Scale());
}

void TVTimelineMouse::DragMedias() {
    const TPointF distance = FPoint - FPressPoint;
    double delta = distance.X / FView.PixelsPerMill() + FSideScroll.Scrolled();
    if (delta == 0) return;
    if (FView.Snapper().Enabled) delta = FView.Snapper().Move(delta);
    VMovie().SetModified();

    for (TVMedia* item : Group().Selection().Medias()) {
        item->SetSpan(static_cast<float>(item->CloneA() + delta), static_cast<float>(item->CloneB() + delta));
        item->SetY(item->CloneY() + distance.Y);
    }
    Group().Selection().Sort();
    Group().Sort();
    Broadcast(&FView, messageMediaMoved);
}

void TVTimelineMouse::DragHandle(const TVHandle& handle) {
    TPointF target = FView.Matrix().Inverted().value_or(TMatrix{}).Map(FPoint - FGrabOffset);
    const bool snaps = FPressed.Kind == hitMediaHandle && handle.CanSnap && FView.Snapper().Enabled;
    if (snaps) target.X = FView.Snapper().MoveTo(target.X);
    handle.MoveTo(target);
    VMovie().SetModified();
    if (FPressed.Kind == hitActionHandle) FView.SetPlayhead(handle.Point().X);
}

void TVTimelineMouse::DragActions(const TVAction& pressed) {
    const float delta = (FPoint.X - FPressPoint.X) / FView.PixelsPerMill();
    for (TVAction* action : Group().Selection().Actions()) MoveAction(*action, delta);
    VMovie().SetModified();
    FView.SetPlayhead(pressed.AbsoluteB());
}

void TVTimelineMouse::SideScrolled(float amount) {
    if (FPressed.Kind == hitPlayhead) {
        FView.SetPlayhead(FView.Playhead() + amount);
    } else if (!Drag(FPoint)) {
        EndPress();
    }
}
