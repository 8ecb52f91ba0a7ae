// "FXs": a switch for each effect of a visual item, and beside it the button that opens the effect's settings.
#pragma once

#include <array>

#include "editor/views/panels/UProp.h"

class TVFormButton;
class TVToggleSwitch;
class TVVisualContent;

class TPropVisualContentFxs : public TPropOf<TVVisualContent> {
public:
    /// No item has more kinds of effect.
    static constexpr int kRows = 6;

    TPropVisualContentFxs();

private:
    /// Row k shows the effect at k of the item's collection.
    struct TRow {
        TVFormButton* Button;
        TVToggleSwitch* Switch;
    };

    void Load() override;
    void Switched(int index);

    std::array<TRow, kRows> FList;
};
