#include "editor/views/popups/surface/UPopupSurfaceScale.h"

#include "controls/buttons/UVButton.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/surface/UVSurface.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

TPopupSurfaceScale::TPopupSurfaceScale(TVForm& form, TVSurface& surface)
    : TPopupFrame(form, kSliderWidth),
      FSurface(surface),
      btFit(AddToggle("btFit", kGlyphFit, "Fit", surface.CanvasScaleFit(), [this](bool fit) { SetFit(fit); })),
      trkScale(AddTrackBar("trkScale", "Design scale", 4, 200, 100)) {
    trkScale.SetUnitType("%");
    Load();
}

void TPopupSurfaceScale::SetFit(bool fit) {
    FSurface.SetCanvasScaleFit(fit);
    Load();
}

void TPopupSurfaceScale::Load() {
    trkScale.OnChange = nullptr;
    trkScale.SetPosition(Round(FSurface.CanvasScale() * 100));
    trkScale.OnChange = [this] {
        FSurface.SetCanvasScale(trkScale.Position() / 100.0f);
        btFit.SetDown(false);
    };
}
