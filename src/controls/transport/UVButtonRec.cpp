#include "controls/transport/UVButtonRec.h"

#include <cmath>

#include "controls/base/UControlPaint.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

namespace {

constexpr QSize kMinSize{32, 32};
constexpr int kDisabledContrast = -60;
constexpr int kBarAboveBottom = 6;
constexpr int kBarHeight = 2;

}  // namespace

TVButtonRec::TVButtonRec(QWidget* parent, const QString& name)
    : TRunButton(parent, name), FIconRec(kGlyphDefaultRecord), FIconStop(kGlyphDefaultStop) {
    SetFont(TControlFont::Icons(FontSizeOfPoints(16)));
}

void TVButtonRec::SetLevel(float level) {
    if (Change(FLevel, std::isnan(level) ? 0 : Clamp(level, 0, 1)) && Recording()) repaint();
}

void TVButtonRec::SetIconRec(const QString& glyph) {
    if (Change(FIconRec, glyph)) Refit();
}

void TVButtonRec::Start() {
    if (!Run()) return;
    FLevel = 0;
    OnStart();
}

void TVButtonRec::Paint(QPainter& painter) {
    TControlFont font = Font();
    if (!isEnabled()) {
        font.Color = AdjustLuma(font.Color, kDisabledContrast);
    } else if (IsHovered()) {
        font.Color = FHoverFontColor;
        FillRect(painter, rect(), HoverColor(HoverContrast()));
    }
    PaintGlyph(painter, rect().translated(PressShift()), Recording() ? FIconStop : FIconRec, font);
    if (!Recording()) return;
    const int half = Round(width() * FLevel) / 2;
    FillRect(painter, {width() / 2 - half, height() - kBarAboveBottom, 2 * half, kBarHeight}, kRed);
}

void TVButtonRec::AdjustBounds() {
    resize(Font().TextSize(FIconRec).grownBy(Padding()).expandedTo(kMinSize));
}
