#include "controls/buttons/UGlyphButton.h"

#include "controls/base/UControlPaint.h"

namespace {

constexpr int kGlyphColumnWidth = 56;
constexpr int kGlyphExtraSize = 6;

}  // namespace

TGlyphButton::TGlyphButton(QWidget* parent, const QString& name, QChar glyph, const QString& caption)
    : TVButton(parent, name) {
    SetCaption(caption);
    OnPaint = [this, glyph](QPainter& painter, const QRect& rect) {
        const TControlFont font = Font().WithColor(InkColor(Font().Color));
        PaintGlyph(painter, {rect.x(), rect.y(), kGlyphColumnWidth, rect.height()}, glyph,
                   TControlFont::Icons(font.Size + kGlyphExtraSize, font.Color));
        PaintElidedText(painter, rect.adjusted(kGlyphColumnWidth, 0, 0, 0), Caption(), font);
    };
}

void TGlyphButton::SetLook(TColor color, const TControlFont& font, int hoverContrast) {
    SetColor(color);
    SetFont(font);
    SetHoverContrast(hoverContrast);
}
