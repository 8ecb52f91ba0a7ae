// The pop-ups of a right click on the canvas's selection: of one item, and of several.
#pragma once

#include "editor/views/popups/UPopupFrame.h"

class TVSurface;

class TPopupSurfaceMedia : public TPopupFrame {
public:
    /// Exactly one item must be selected.
    TPopupSurfaceMedia(TVForm& form, TVSurface& surface);
};

class TPopupSurfaceMultiselect : public TPopupFrame {
public:
    TPopupSurfaceMultiselect(TVForm& form, TVSurface& surface);
};
