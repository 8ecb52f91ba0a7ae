// Draws dragged edges onto the times near them, and shows guides where times coincide.
#pragma once

#include <vector>

#include "platform/drawing/UColor.h"
#include "platform/drawing/UGeometry.h"

class TD2DCanvas;
class TVGroup;

class TVTimelineSnapper {
public:
    /// For the view to honour: the operations here work either way.
    bool Enabled = true;
    /// The reach, in pixels.
    float MagnetSize = 7;
    TColor LineColor = kGray;

    /// Collects the times that attract during the drag that starts now.
    void Init(const TVGroup& group, float pixelsPerMill);
    /// Collects the times that `Move` carries along.
    void CloneSelected(const TVGroup& group);

    /// `delta`, corrected so that the moving time nearest to a fixed one lands on it. In double precision it lands
    /// exactly: an overlap by a rounding error would put two neighbours on different rows.
    double Move(double delta) const;
    /// The nearest fixed time within reach, else `time`.
    float MoveTo(float time) const;

    /// `m` maps times to the view, and the guides span the height of `rect`.
    void PaintTo(TD2DCanvas& canvas, const TVGroup& group, const TMatrix& m, const TRectF& rect) const;

private:
    float NearestFixed(double time) const;
    float Reach() const { return MagnetSize * FMagnetScale; }

    float FMagnetScale = 1;
    /// Ascending.
    std::vector<float> FFixedX;
    std::vector<float> FCloneMoving;
};
