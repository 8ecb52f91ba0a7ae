// "Cursors" of a screen clip: whether its pointer shows, how large and how opaque, and its cursor effects.
#pragma once

#include "editor/views/panels/UProp.h"

class TVButton;
class TVConfirmation;
class TVForm;
class TVFormButton;
class TVScreen;
class TVToggleSwitch;
class TVTrackBar;
struct TVCursorSettings;

class TPropScreenCursors : public TPropOf<TVScreen> {
public:
    TPropScreenCursors();

private:
    /// One effect: the switch that turns it on, and the button that opens its settings.
    struct TEffectRow {
        TVToggleSwitch* Switch;
        TVFormButton* Button;
        /// The record's switch.
        bool& (*Enabled)(TVScreen&);
    };

    struct TEffectNames {
        const char* Switch;
        const char* Button;
        const char* Caption;
    };

    void Load() override;
    void LayoutOptions();
    /// `open` fills the pop-up of the effect's settings.
    void AddEffect(const TEffectNames& names, int top, bool& (*enabled)(TVScreen&), void (*open)(TVForm&, TVScreen&));

    TVToggleSwitch* switchVisible;
    TControl* pnlOptions;
    TVTrackBar* trkScale;
    TVTrackBar* trkOpacity;
    std::vector<TEffectRow> FEffects;
    TVButton* btnApplyToAll;
    TVConfirmation* cnfApplyToAll;
};
