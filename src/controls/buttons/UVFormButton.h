// A flat button that opens a pop-up form beside itself.
#pragma once

#include "controls/popups/UDropDownControl.h"
#include "controls/popups/UVForm.h"

class TVFormButton : public TDropDownControl {
public:
    explicit TVFormButton(QWidget* parent = nullptr, const QString& name = {});

    void SetHoverContrast(int contrast) { Change(FHoverContrast, contrast); }
    void SetHoverFontColor(TColor color) { Change(FHoverFontColor, color); }

    // These are handed to the next form that opens.
    TColor FormColor = kWhite;
    TVFormPlace FormPlace = placeBelow;
    TVFormPosition FormPosition = positionMiddle;
    TVFormDropdownEvent OnDropDown;
    TVFormCloseEvent OnClose;

private:
    TPopup* OpenPopup() override;
    void Paint(QPainter& painter) override;

    int FHoverContrast = 30;
    TColor FHoverFontColor = kBlack;
};
