// A flat button that shows a colour and opens the colour pop-up to change it.
#pragma once

#include <vector>

#include "controls/popups/UDropDownControl.h"

class TVColorButton : public TDropDownControl {
public:
    explicit TVColorButton(QWidget* parent = nullptr, const QString& name = {});

    TColor SelectedColor() const { return FSelectedColor; }
    /// Fires `OnSelect` when the colour changes.
    void SetSelectedColor(TColor color);

    /// The colour being previewed, or `kNoColor`.
    TColor SkimColor() const { return FSkimColor; }
    void SetSkimColor(TColor color);

    void SetHoverContrast(int contrast) { Change(FHoverContrast, contrast); }
    void SetIconChevron(const QString& glyph) { Change(FIconChevron, glyph); }
    void SetIconFontName(const QString& name) { Change(FIconFontName, name); }
    void SetIconChevronColor(TColor color) { Change(FIconChevronColor, color); }

    /// Offered above the palette, from left to right.
    std::vector<TColor> RecentColors;

    TEvent<TColor> OnSelect;
    /// The colour to show for now: the one under the pointer, and the selected one when the preview ends.
    TEvent<TColor> OnSkim;
    // Before the eyedropper takes its picture of the screen, and after it has closed.
    TEvent<> OnStartPicking;
    TEvent<> OnEndPicking;

private:
    TPopup* OpenPopup() override;
    void Paint(QPainter& painter) override;

    TColor FSelectedColor = kBlack;
    TColor FSkimColor = kNoColor;
    int FHoverContrast = 0;
    QString FIconChevron;
    QString FIconFontName = kIconFontAlias;
    TColor FIconChevronColor = kWhite;
};
