#include "editor/views/popups/surface/UPopupSurfaceCanvas.h"

#include "editor/views/popups/UPopupParts.h"
#include "editor/views/surface/UVSurface.h"
#include "foundation/settings/UVConfig.h"

TPopupSurfaceCanvas::TPopupSurfaceCanvas(TVForm& form, TVSurface& surface) : TPopupFrame(form) {
    editor::TVConfig& config = editor::VConfig();
    AddViewSwitches(*this, "Surface", surface, config.SurfaceSnap, config.SurfaceMeasure, messageUpdateSurface);
    AddMenu(CanvasCommands([&surface] { surface.SelectAll(); }));
}
