// Draws dragged points onto those of the other items and of the frame, each axis by itself, and shows where they meet.
#pragma once

#include <vector>

#include "platform/drawing/UColor.h"
#include "platform/drawing/UGeometry.h"

class TD2DCanvas;
class TVGroup;

/// Points are in the space of the edited group.
class TVSurfaceSnapper {
public:
    /// For the view to honour: the operations here work either way.
    bool Enabled = true;
    /// The reach, in pixels.
    float MagnetSize = 5;
    TColor LineColorPoint = kRed;
    TColor LineColorCenter = kGreen;
    TColor LineColorRect = kBlack;

    /// Collects the points that attract during the drag that starts now. `scale` is the zoom of the view.
    void Init(const TVGroup& group, float scale);
    /// Collects the points that `Move` carries along.
    void CloneSelected(const TVGroup& group);
    /// Lets the poses of the selected, animated items attract too, but for the one being dragged.
    void AddSelected(const TVGroup& group, TPointF movingPoint);

    /// `delta`, corrected so that the moving point nearest to a fixed one lines up with it.
    TPointF Move(TPointF delta) const;
    /// `point`, lined up with the nearest fixed points within reach.
    TPointF MoveTo(TPointF point) const;

    /// `m` maps the group's space to the view, and the guides span `frame`, which is in the view.
    void PaintTo(TD2DCanvas& canvas, const TVGroup& group, const TMatrix& m, const TRectF& frame) const;

private:
    using TAxis = float TPointF::*;

    float Correction(const std::vector<TPointF>& moving, TPointF delta, TAxis axis) const;
    std::vector<float> Guides(const std::vector<TPointF>& moving, TAxis axis) const;
    TColor GuideColor(const TVGroup& group, float guide, TAxis axis) const;

    TRectF FRect;
    float FMagnetScale = 1;
    std::vector<TPointF> FPoints;
    std::vector<TPointF> FCloneMoving;
};
