#include "controls/base/UControlFont.h"

#include <QFontMetricsF>

#include "platform/base/UNumbers.h"

TControlFont TControlFont::WithColor(TColor color) const {
    TControlFont font = *this;
    font.Color = color;
    return font;
}

TControlFont TControlFont::WithLineHeight(int height) const {
    // Measured large, so that the rounding of the metrics does not matter.
    constexpr int kProbeSize = 200;
    TControlFont font = *this;
    font.Size = kProbeSize;
    font.Size = ScaleRounded(height, kProbeSize, font.LineHeight());
    return font;
}

QFont TControlFont::ToQt() const {
    QFont font = MakeFont(Name, Size, Bold ? kBoldWeight : kNormalWeight, Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}

int TControlFont::LineHeight() const {
    return Round(QFontMetricsF(ToQt()).lineSpacing());
}

int TControlFont::TextWidth(const QString& text) const {
    return Ceil(QFontMetricsF(ToQt()).horizontalAdvance(text));
}
