// The strip at the right of the rows that scrolls them up and down. The offset is each group's own.
#pragma once

#include "platform/drawing/UGeometry.h"

class TVTimeline;
class TVTimelineViewport;

/// Measures the rows as they are now, so one is made for each use. The view must have a group.
class TVTimelineVScroll {
public:
    explicit TVTimelineVScroll(TVTimeline& view);

    TRectF Strip() const;
    TRectF Thumb() const;
    /// Pixels of the strip for each pixel of the offset.
    float Scale() const { return Strip().Height() / (FAbove + FBelow); }
    /// The offset that centres the thumb on `y`.
    float OffsetAt(float y) const { return (y - Strip().Top) / Scale() - FAbove; }

    /// 0 centres the median row.
    float VOffset() const;
    /// Stops a margin beyond the outermost row.
    void SetVOffset(float offset);
    /// As `SetVOffset`, but an offset near 0 is 0.
    void SnapVOffset(float offset);

private:
    TVTimeline& FView;
    TVTimelineViewport& FViewport;
    /// How far scrolling can show, from the median row.
    float FAbove;
    float FBelow;
};
