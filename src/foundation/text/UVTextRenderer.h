// How a text item's layout is drawn: outlined glyphs, boxes behind the lines, and lines with a look of their own.
#pragma once

#include "platform/drawing/UColor.h"
#include "platform/drawing/UGeometry.h"

class TDeviceContext;
class TDocument;
class TTextLayout;
struct TTextGlyphRun;

class TVTextRenderer {
public:
    /// For text without a colour of its own. It is not stored.
    TColor Color = kBlack;

    bool Outline = false;
    TColor OutlineColor = kBlack;
    float OutlineWidth = 2;
    float OutlineOpacity = 1;

    bool Background = false;
    TColor BackgroundColor = 0x2256FE;
    float BackgroundOpacity = 1;

    // The thicknesses are multiples of the font's own.
    TColor UnderlineColor = 0xDB9935;
    float UnderlineOpacity = 1;
    float UnderlineThickness = 3;
    TColor StrikethroughColor = kRed;
    float StrikethroughOpacity = 1;
    float StrikethroughThickness = 2;

    /// Takes the settings of underlines and strikethroughs.
    void AssignLines(const TVTextRenderer& source);
    /// An absent key reads as 0 or false.
    void Open(const TDocument& doc);
    TDocument Save() const;

    /// The boxes behind the lines. `origin` is the top-left corner of the layout's box.
    void DrawBackground(TDeviceContext& context, TPointF origin, const TTextLayout& layout) const;
    /// The glyphs, then the underlines and strikethroughs.
    void DrawText(TDeviceContext& context, TPointF origin, const TTextLayout& layout) const;

    bool operator==(const TVTextRenderer&) const = default;

private:
    void DrawGlyphRun(TDeviceContext& context, TTextGlyphRun run, TPointF origin) const;
    void DrawUnderline(TDeviceContext& context, TRectF rect) const;
    void DrawStrikethrough(TDeviceContext& context, TRectF rect) const;
};
