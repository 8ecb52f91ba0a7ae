// How the canvas and the timeline look at a group. The views set these values; the group only keeps them.
#pragma once

#include "platform/drawing/UGeometry.h"

class TD2DCanvas;
class TVGroup;

struct TVSurfaceViewport {
    /// From the group's space to the view.
    TMatrix Matrix;
    TD2DCanvas* D2DCanvas = nullptr;
};

class TVTimelineViewport {
public:
    explicit TVTimelineViewport(const TVGroup& group) : FGroup(group) {}

    /// The area of the rows, in the view.
    TRectF Rect;
    float PixelsPerMill = 1;
    TD2DCanvas* D2DCanvas = nullptr;
    float HOffset = 0;
    float VOffset = 0;

    /// The whole and the visible time, in milliseconds.
    float HRange() const;
    float HWindow() const { return Rect.Width() / PixelsPerMill; }
    /// How far the rows reach above and below the middle of the median row.
    float VRange1() const;
    float VRange2() const;
    float VWindow() const { return Rect.Height(); }
    /// The middle of the median row, in the view.
    int MedianY() const;

private:
    const TVGroup& FGroup;
};
