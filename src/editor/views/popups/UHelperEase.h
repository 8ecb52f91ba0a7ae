// The list from which a transition or an action gets its easing curve.
#pragma once

#include "editor/views/popups/UPopupFrame.h"
#include "foundation/math/UUtilsEase.h"

class THelperEase : public TPopupFrame {
public:
    static THelperEase& Execute(TVForm& form);

    /// Offers `easeTypes`, with `ease` selected. A choice goes to `setEase` and closes the form.
    void SetParams(TEaseTypes easeTypes, TEaseType ease, TEvent<TEaseType> setEase);

private:
    explicit THelperEase(TVForm& form);

    TVListBox& lsbPreset;
};
