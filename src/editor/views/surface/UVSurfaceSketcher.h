// Freehand drawing on the canvas: the sketch in progress, its strokes, and the two buttons that end it.
#pragma once

#include <array>

#include "editor/views/surface/UVSurfaceDrags.h"
#include "foundation/bus/UUtilsBroadcast.h"

class TVSketch;
struct TD2DControl;

class TVSurfaceSketcher {
public:
    /// Adds the buttons to the view.
    explicit TVSurfaceSketcher(TVSurface& view);

    TVSketch* Sketch() const { return FSketch; }
    void SetSketch(TVSketch* sketch);

    // Both ask the main window to end the sketch.
    void Finish();
    void Discard();

private:
    void MessageListener(const TVSender& sender, TVMessage message);

    TVSurface& FView;
    TVSketch* FSketch = nullptr;
    std::array<TD2DControl*, 2> FButtons;
    TVSubscription FSubscription;
};

/// Draws one stroke of the view's sketch.
class TVStrokeDrag final : public TVSurfaceDrag {
public:
    TVStrokeDrag(TVSurface& view, TPointF point);

    void MoveTo(TPointF point) override;
};
