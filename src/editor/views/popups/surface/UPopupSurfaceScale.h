// The pop-up of the canvas's zoom badge.
#pragma once

#include "editor/views/popups/UPopupFrame.h"

class TVSurface;

class TPopupSurfaceScale : public TPopupFrame {
public:
    TPopupSurfaceScale(TVForm& form, TVSurface& surface);

private:
    void SetFit(bool fit);
    void Load();

    TVSurface& FSurface;
    TVButton& btFit;
    TVTrackBar& trkScale;
};
