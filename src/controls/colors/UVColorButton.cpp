#include "controls/colors/UVColorButton.h"

#include <QPainter>

#include "controls/base/UControlPaint.h"
#include "controls/colors/UVColorPopup.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

namespace {

constexpr int kChevronWidth = 18;
constexpr int kSwatchInset = 3;
constexpr double kDisabledOpacity = 0.35;

}  // namespace

TVColorButton::TVColorButton(QWidget* parent, const QString& name)
    : TDropDownControl(parent, name), FIconChevron(kGlyphDefaultDropDown) {
    resize(64, 32);
    setAccessibleName("Color");
}

void TVColorButton::SetSelectedColor(TColor color) {
    if (Change(FSelectedColor, color)) OnSelect(color);
}

void TVColorButton::SetSkimColor(TColor color) {
    if (std::exchange(FSkimColor, color) != color) OnSkim(color == kNoColor ? FSelectedColor : color);
}

TPopup* TVColorButton::OpenPopup() {
    return TVColorPopup::Execute(*this);
}

void TVColorButton::Paint(QPainter& painter) {
    FillRect(painter, rect(), HoverColor(FHoverContrast));
    if (!isEnabled()) painter.setOpacity(kDisabledOpacity);

    const QRect swatch = rect().adjusted(0, 0, -kChevronWidth, 0) - (QMargins() + kSwatchInset);
    FillRect(painter, swatch, FSelectedColor);
    if (FSelectedColor == kWhite) FrameRect(painter, swatch, AdjustLuma(Color(), -5));

    const QRect chevron(width() - kChevronWidth, IsDown() ? 1 : 0, kChevronWidth, height());
    const TControlFont font{.Name = FIconFontName, .Color = FIconChevronColor};
    PaintGlyph(painter, chevron, FIconChevron, font.WithLineHeight(Round(height() * 0.75)));
}
