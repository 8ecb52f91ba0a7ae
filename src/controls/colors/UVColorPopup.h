// The colour button's pop-up: recent colours, a fixed palette, the colour dialog and the eyedropper.
#pragma once

#include "controls/popups/UPopup.h"

class TVButton;
class TVColorButton;

class TVColorPopup : public TPopup {
public:
    /// Shows the pop-up under the button and returns at once.
    static TVColorPopup* Execute(TVColorButton& button);

private:
    explicit TVColorPopup(TVColorButton& button);

    void AddRecentColor(TColor color, int index);
    TVButton* AddToolButton(const QString& name, const QString& glyph, const QString& hint, int width, int leftMargin);
    QRect BoundsUnderButton() const;

    void Skim(TColor color);
    void Select(TColor color);
    void ChooseInDialog();
    void PickFromScreen();
    void Closing() override;

    /// Valid while `HasOpener()`.
    TVColorButton& FColorButton;
    TControl* Panel;
};
