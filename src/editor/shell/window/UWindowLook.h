// The colours of the main window, and the buttons that its bars and its menu are made of.
#pragma once

#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"

class TVNotebook;

constexpr TColor kStripColor = 0x2E2620;
constexpr TColor kBarColor = 0xF7F7F7;
constexpr TColor kMenuColor = 0xFCFCFC;
constexpr TColor kRuleColor = 0xE0E0E0;
constexpr TColor kInkColor = 0x404040;
constexpr TColor kAccentColor = 0xE89C00;

constexpr int kGlyphSize = 18;
constexpr int kCommandFontSize = 13;
/// Light buttons darken under the pointer.
constexpr int kLightHoverContrast = -15;

/// A glyph followed by its caption.
class TCommandButton : public TVButton {
public:
    TCommandButton(QWidget* parent, const QString& name, QChar glyph, const QString& caption);

private:
    void PaintFace(QPainter& painter, const QRect& rect) const;

    QChar FGlyph;
};

/// A square button of that side, which only its hint explains.
template <class TButton = TVButton>
TButton* NewGlyphButton(QWidget* parent, const QString& name, QChar glyph, const QString& hint, int side) {
    auto* button = new TButton(parent, name);
    button->SetAutoSize(false);
    button->SetFont(TControlFont::Icons(kGlyphSize, kInkColor));
    button->SetCaption(glyph);
    button->SetHint(hint);
    button->SetHoverContrast(kLightHoverContrast);
    button->resize(side, side);
    return button;
}

/// A hairline, docked next on that side.
void AddRule(QWidget& parent, TAlign side, const QMargins& margins = {});

/// Docks a centred row of bullets at the bottom, one for each page that `notebook` has, and shows the first page.
void AddPageBullets(QWidget& parent, TVNotebook& notebook, const QString& name);
