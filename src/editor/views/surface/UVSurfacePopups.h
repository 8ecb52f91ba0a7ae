// The canvas's four pop-ups, and the choice among them that a right click makes.
#pragma once

#include "editor/views/popups/UVFormPopup.h"

class TVSurface;
struct TVSurfaceHit;

class TVSurfacePopups {
public:
    /// Adds the zoom badge to the view.
    explicit TVSurfacePopups(TVSurface& view);

    /// At the mouse. An item that is not selected becomes the only selected one first. False when `hit` has no pop-up.
    bool PopupFor(const TVSurfaceHit& hit);

private:
    TVSurface& FView;
    TVFormPopup FPopupScale;
    TVFormPopup FPopupCanvas;
    TVFormPopup FPopupMedia;
    TVFormPopup FPopupMultiselect;
};
