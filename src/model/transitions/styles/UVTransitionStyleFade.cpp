#include "model/transitions/styles/UVTransitionStyleFade.h"

#include "foundation/canvas/UD2DCanvas.h"

void TVTransitionStyleFading::PaintTo(TD2DCanvas& canvas, const TMatrix&, float progress, bool&) {
    if (!Fades()) return;
    canvas.DeviceContext().SetTransform({});
    canvas.DeviceContext().PushLayer({.Opacity = progress});
}

void TVTransitionStyleFading::PostPaintTo(TD2DCanvas& canvas, const TMatrix&, float) {
    if (Fades()) canvas.DeviceContext().PopLayer();
}
