#include "editor/views/surface/UVSurfacePainter.h"

#include "editor/views/surface/UVSurface.h"
#include "editor/views/surface/UVSurfaceItems.h"
#include "editor/views/surface/UVSurfaceMouse.h"
#include "model/items/UVRenderingParams.h"
#include "model/movie/UVMovie.h"

namespace {

/// Handles or controls.
template <class TFitting>
void PaintFittings(TD2DCanvas& canvas, const TOwnedList<TFitting>& fittings, const TMatrix& m,
                   const TVSurfaceMouse& mouse) {
    for (const TFitting* fitting : fittings) {
        if (!fitting->Visible) continue;
        const bool hovered = !mouse.IsPressed() && mouse.Hovered().Object.Get() == fitting;
        fitting->PaintTo(canvas, m, mouse.Pressed().Object.Get() == fitting, hovered);
    }
}

void PaintMeasures(TD2DCanvas& canvas, TVActionContent& item, const TMatrix& m) {
    for (const TVMeasure* measure : item.Measures().Items()) {
        if (measure->Visible) measure->PaintTo(canvas, m);
    }
}

/// Kind by kind, so that no item's lines cross another's handles.
void PaintSelection(TD2DCanvas& canvas, const TVSurface& view, const TVSurfaceMouse& mouse) {
    const TMatrix m = view.SurfaceMatrix();
    const std::vector<TVActionContent*> selected = SelectedItems(*view.Group());
    for (TVActionContent* item : selected) {
        if (item->Locked()) continue;
        item->Handles().PaintLinesTo(canvas, m);
        item->Actions().PaintLinesTo(canvas, m);
    }
    for (TVActionContent* item : selected) {
        if (!item->Locked()) PaintFittings(canvas, item->Handles().Items(), m, mouse);
    }
    if (view.Measure()) {
        for (TVActionContent* item : selected) PaintMeasures(canvas, *item, m);
    }
    for (TVActionContent* item : selected) PaintFittings(canvas, item->Controls().Items(), m, mouse);
}

}  // namespace

void PaintSurface(TD2DCanvas& canvas, const TVSurface& view, const TVSurfaceMouse& mouse) {
    const bool isEditing = RenderingParams().Mode == renderingEdit;
    VMovie().PaintBackgroundTo(canvas, view.CanvasMatrix());

    // What lies outside the frame shows only while it can be edited.
    std::optional<TClipScope> clip;
    if (!isEditing) clip.emplace(canvas.DeviceContext(), view.CanvasRect());

    TVMovie::PaintActionContentsTo(canvas, view.SurfaceMatrix(), *view.Group());
    if (isEditing) PaintSelection(canvas, view, mouse);
    if (mouse.Drag()) mouse.Drag()->PaintTo(canvas);
}
