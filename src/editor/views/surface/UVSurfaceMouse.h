// The mouse on the canvas: what a press selects and which drag it starts, and what is hovered.
#pragma once

#include <memory>

#include "editor/views/surface/UVSurfaceDrags.h"
#include "editor/views/surface/UVSurfaceHit.h"
#include "foundation/bus/UUtilsBroadcast.h"

struct TShiftState;

class TVSurfaceMouse {
public:
    explicit TVSurfaceMouse(TVSurface& view);

    const TVSurfaceHit& Pressed() const { return FPressed; }
    const TVSurfaceHit& Hovered() const { return FHovered; }
    bool IsPressed() const { return FPressed.Kind != TVSurfaceHit::hitNone; }
    /// An item or a handle is held.
    bool IsEditing() const;
    /// Null unless the press has started one.
    const TVSurfaceDrag* Drag() const { return FDrag.get(); }

    void Press(TPointF point, const TShiftState& shift);
    void DragTo(TPointF point);
    /// Ends the press and keeps what it did.
    void Release();
    /// Ends the drag of items or of a handle, and puts everything back.
    void Cancel();
    /// Also sets the cursor.
    void SetHovered(const TVSurfaceHit& hit);

private:
    void PressCanvas(TPointF point);
    void PressItem(TVActionContent& item, TPointF point, const TShiftState& shift);
    /// The item of the handle when it lies under `point` and a double click on it opens it.
    TVActionContent* OpenableUnder(const TVSurfaceHit& hit, TPointF point) const;
    /// Whether a double click does more to the item than select it.
    static bool Opens(const TVActionContent& item);
    /// False when the press goes on as a single one.
    bool OpenItem(TVActionContent& item);
    void PressHandle(const TVSurfaceHit& hit, TPointF point);
    void PressControl(const TVSurfaceHit& hit);
    void Hold(const TVSurfaceHit& hit, std::unique_ptr<TVSurfaceDrag> drag);
    void MessageListener(const TVSender& sender, TVMessage message);

    TVSurface& FView;
    TVSurfaceHit FPressed;
    TVSurfaceHit FHovered;
    /// Shared with a move in progress, whose broadcasts may end the press.
    std::shared_ptr<TVSurfaceDrag> FDrag;
    TVSubscription FSubscription;
};
