// The part of the text layout that draws it plainly.
#include "platform/drawing/UDeviceContext.h"
#include "platform/text/UTextLayout.h"

void TTextLayout::Draw(TDeviceContext& context, TPointF origin, const TColorF& color) const {
    for (const TTextGlyphRun& run : GlyphRuns()) {
        context.DrawGlyphRun(origin + run.Origin, run.Glyphs, run.Color.value_or(color));
    }
    for (const TTextDecoration& decoration : Decorations()) {
        context.FillRectangle(decoration.Rect.Shifted(origin.X, origin.Y), color);
    }
}
