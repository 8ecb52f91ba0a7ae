// "Cursors" of a screen clip: whether its pointer shows, how large and how opaque, and its cursor effects.
#pragma once

#include "editor/views/panels/UProp.h"

class TVButton;
class TVConfirmation;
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

    void Load() override;
    void LayoutOptions();
    TEffectRow& AddEffect(const QString& name, const QString& caption, int top, bool& (*enabled)(TVScreen&));

    TVToggleSwitch* switchVisible;
    TControl* pnlOptions;
    TVTrackBar* trkScale;
    TVTrackBar* trkOpacity;
    std::vector<TEffectRow> FEffects;
    TVButton* btnApplyToAll;
    TVConfirmation* cnfApplyToAll;
};
