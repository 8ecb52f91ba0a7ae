// Paints the canvas between its background and its buttons: the frame, the items, and the marks for editing them.
#pragma once

class TD2DCanvas;
class TVSurface;
class TVSurfaceMouse;

/// The view must have a group.
void PaintSurface(TD2DCanvas& canvas, const TVSurface& view, const TVSurfaceMouse& mouse);
