// The mouse on the timeline: what it hovers, and what a press, its drag and its release do.
#pragma once

#include "editor/views/timeline/input/UVTimelineHitTest.h"
#include "editor/views/timeline/input/UVTimelineSideScroll.h"

class TVAction;
class TVGroup;
class TVHandle;
class TVMedia;
class TVTransition;
struct TShiftState;

/// The operations that return a value say whether they handled the event. `Press`, `RightPress` and `Hover` need the
/// view to have a group.
class TVTimelineMouse {
public:
    explicit TVTimelineMouse(TVTimeline& view);

    bool Press(const TShiftState& shift, TPointF point);
    bool RightPress(TPointF point);
    bool Drag(TPointF point);
    /// Keeps what the drag has done.
    bool Release();
    /// Puts back what a drag has done to the movie. Other presses go on.
    bool Cancel();
    void Hover(TPointF point);
    void Leave();
    /// Drops the press and the hover, and touches no item.
    void Reset();

    // Neither outlives its object.
    TVTimelineHit Pressed() const { return FPressed.IsLost() ? TVTimelineHit{} : FPressed; }
    /// Nothing during a press.
    TVTimelineHit Hovered() const;
    TPointF PressPoint() const { return FPressPoint; }
    /// Where the mouse was last seen.
    TPointF Point() const { return FPoint; }

private:
    using enum TVTimelineHit::TKind;

    TVGroup& Group() const;
    TVTimelineHit EndPress();

    void PressCanvas();
    void PressRuler();
    void PressVScroll();
    void PressMedia(TVMedia& item, const TShiftState& shift);
    void EnterGroup(TVGroup& group);
    void PressMediaHandle(const TVHandle& handle);
    void PressTransition(TVTransition& transition, bool toggle);
    void PressTransitionHandle(const TVHandle& handle, bool in, bool toggle);
    void PressAction(TVAction& action, bool toggle);
    void PressActionHandle(const TVHandle& handle);
    void Grab(const TVHandle& handle);
    void BeginEdit();

    void DragBand();
    void DragPlayhead();
    void DragVScroll();
    void DragMedias();
    void DragHandle(const TVHandle& handle);
    void DragActions(const TVAction& pressed);
    void SideScrolled(float amount);

    TVTimeline& FView;
    TVTimelineHit FPressed;
    TVTimelineHit FHovered;
    TPointF FPressPoint;
    TPointF FPoint;
    /// From the pressed handle to the mouse.
    TPointF FGrabOffset;
    float FPressVOffset = 0;
    TVTimelineSideScroll FSideScroll;
};
