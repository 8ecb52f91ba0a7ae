// The pop-up of a right click on the empty canvas.
#pragma once

#include "editor/views/popups/UPopupFrame.h"

class TVSurface;

class TPopupSurfaceCanvas : public TPopupFrame {
public:
    TPopupSurfaceCanvas(TVForm& form, TVSurface& surface);
};
