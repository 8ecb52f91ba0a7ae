// The wide button of a menu-like page: a glyph at the left and a caption beside it.
#pragma once

#include "controls/buttons/UVButton.h"

class TGlyphButton : public TVButton {
public:
    TGlyphButton(QWidget* parent, const QString& name, QChar glyph, const QString& caption);

    /// Under the pointer the face shifts by `hoverContrast`, and the text keeps its colour.
    void SetLook(TColor color, const TControlFont& font, int hoverContrast);
};
