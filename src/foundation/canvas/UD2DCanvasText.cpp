// The text operations of the canvas.
#include "foundation/canvas/UD2DCanvas.h"
#include "platform/text/UTextLayout.h"

namespace {

TTextLayout PlainLayout(const QString& text, const TD2DFont& font, TSizeF maxSize = {}) {
    TCharFormat format;
    format.FamilyName = font.Name;
    format.Weight = font.Style.Contains(TFontFlag::Bold) ? kBoldWeight : kNormalWeight;
    format.Style = font.Style.Contains(TFontFlag::Italic) ? TFontSlant::Italic : TFontSlant::Normal;
    format.Size = std::abs(static_cast<float>(font.PixelSize()));
    format.Underline = font.Style.Contains(TFontFlag::Underline);
    format.Strikethrough = font.Style.Contains(TFontFlag::StrikeOut);
    return TTextLayout(text, std::move(format), maxSize);
}

/// Drops each "&" and keeps the character after it. The last one kept after a single "&" is underlined.
TTextLayout PrefixedLayout(QString text, const TD2DFont& font, TSizeF maxSize) {
    std::optional<int> marked;
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at + 1)) {
        text.remove(at, 1);
        if (at < text.size() && text.at(at) != u'&') marked = static_cast<int>(at);
    }
    TTextLayout layout = PlainLayout(text, font, maxSize);
    if (marked) layout.ChangeFormat({*marked, 1}, [](TCharFormat& format) { format.Underline = true; });
    return layout;
}

void ApplyFlags(TTextLayout& layout, TTextFlags flags) {
    using enum TTextFlag;
    if (flags.Contains(Center))
        layout.TextAlignment = TTextAlignment::Center;
    else if (flags.Contains(Right))
        layout.TextAlignment = TTextAlignment::Trailing;

    if (!flags.Contains(SingleLine))
        layout.WordWrapping = flags.Contains(WordBreak) ? TWordWrapping::Wrap : TWordWrapping::NoWrap;
    else if (flags.Contains(VerticalCenter))
        layout.ParagraphAlignment = TParagraphAlignment::Center;
    else if (flags.Contains(Bottom))
        layout.ParagraphAlignment = TParagraphAlignment::Far;

    if (flags.Contains(PathEllipsis))
        layout.Trim(TTextTrimming::Path);
    else if (flags.Contains(EndEllipsis))
        layout.Trim(TTextTrimming::End);
}

/// The background of one line, its trailing white space included.
TRectF LineStrip(const TTextLine& line, const TRectF& box, TTextAlignment alignment) {
    const float width = line.WidthIncludingTrailingWhitespace;
    const float share = alignment == TTextAlignment::Center ? 0.5f : alignment == TTextAlignment::Trailing ? 1 : 0;
    return TRectF::FromSize({box.Left + (box.Width() - width) * share, box.Top + line.Top}, {width, line.Height});
}

TRectF WithoutReversedSides(const TRectF& rect) {
    return {rect.Left, rect.Top, std::max(rect.Left, rect.Right), std::max(rect.Top, rect.Bottom)};
}

}  // namespace

TSizeF TD2DCanvas::TextExtent(const QString& text) const {
    return PlainLayout(text, Font).Extent();
}

TSizeF TD2DCanvas::TextExtent(const QString& text, const TRectF& rect, TTextFlags format) const {
    TTextLayout layout = PlainLayout(text, Font, WithoutReversedSides(rect).Size());
    ApplyFlags(layout, format);
    return layout.Extent();
}

void TD2DCanvas::TextOut(float x, float y, const QString& text) {
    const TTextLayout layout = PlainLayout(text, Font);
    if (Brush.Style != TBrushStyle::Clear) FillRectangle(TRectF::FromSize({x, y}, layout.Extent()));
    layout.Draw(*FDeviceContext, {x, y}, Font.Ink());
}

void TD2DCanvas::TextRect(const TRectF& rect, float x, float y, const QString& text) {
    const TClipScope clip(*FDeviceContext, rect);
    if (FDeviceContext->IsClipEmpty()) return;
    FillRectangle(rect);
    PlainLayout(text, Font).Draw(*FDeviceContext, {x, y}, Font.Ink());
}

TRectF TD2DCanvas::TextRect(const TRectF& rect, const QString& text, TTextFlags format) {
    const TRectF box = WithoutReversedSides(rect);
    std::optional<TClipScope> clip;
    if (!format.Contains(TTextFlag::NoClip)) clip.emplace(*FDeviceContext, box);
    if (FDeviceContext->IsClipEmpty()) return box;

    TTextLayout layout = format.Contains(TTextFlag::NoPrefix) ? PlainLayout(text, Font, box.Size())
                                                              : PrefixedLayout(text, Font, box.Size());
    ApplyFlags(layout, format);
    if (Brush.Style != TBrushStyle::Clear)
        for (const TTextLine& line : layout.Lines()) FillRectangle(LineStrip(line, box, layout.TextAlignment));
    layout.Draw(*FDeviceContext, box.TopLeft(), Font.Ink());
    return box;
}
