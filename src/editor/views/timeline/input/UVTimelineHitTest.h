// What lies under a point of the timeline view.
#pragma once

#include "platform/base/UObserver.h"
#include "platform/drawing/UGeometry.h"

class TVTimeline;

struct TVTimelineHit {
    enum TKind {
        hitNone,
        hitCanvas,
        hitPlayhead,  ///< The ruler.
        hitVScrollArea,
        hitVScrollThumb,
        // These come with the item, handle, transition or action that they name.
        hitMediaTitle,
        hitMedia,
        hitMediaHandle,
        hitTransitionIn,
        hitTransitionInHandle,
        hitTransitionOut,
        hitTransitionOutHandle,
        hitAction,
        hitActionHandle,
    };

    TKind Kind = hitNone;
    TObserver<TObservable> Object;

    /// Whether a press on it can change the movie.
    bool Edits() const { return Kind >= hitMedia; }
    /// Its object has been deleted or undone since.
    bool IsLost() const { return Kind >= hitMediaTitle && !Object; }
};

/// The view must have a group.
TVTimelineHit HitTestAt(TVTimeline& view, TPointF point);
