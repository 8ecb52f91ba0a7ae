#include "foundation/text/UVTextRenderer.h"

#include "platform/document/UDocument.h"
#include "platform/drawing/UDeviceContext.h"
#include "platform/text/UTextLayout.h"

void TVTextRenderer::AssignLines(const TVTextRenderer& source) {
    UnderlineColor = source.UnderlineColor;
    UnderlineOpacity = source.UnderlineOpacity;
    UnderlineThickness = source.UnderlineThickness;
    StrikethroughColor = source.StrikethroughColor;
    StrikethroughOpacity = source.StrikethroughOpacity;
    StrikethroughThickness = source.StrikethroughThickness;
}

void TVTextRenderer::Open(const TDocument& doc) {
    Outline = doc["Outline"].ToBoolean();
    OutlineColor = doc["OutlineColor"].ToInteger();
    OutlineWidth = doc["OutlineWidth"].ToSingle();
    OutlineOpacity = doc["OutlineOpacity"].ToSingle();
    Background = doc["Background"].ToBoolean();
    BackgroundColor = doc["BackgroundColor"].ToInteger();
    BackgroundOpacity = doc["BackgroundOpacity"].ToSingle();
    UnderlineColor = doc["UnderlineColor"].ToInteger();
    UnderlineOpacity = doc["UnderlineOpacity"].ToSingle();
    UnderlineThickness = doc["UnderlineThickness"].ToSingle();
    StrikethroughColor = doc["StrikethroughColor"].ToInteger();
    StrikethroughOpacity = doc["StrikethroughOpacity"].ToSingle();
    StrikethroughThickness = doc["StrikethroughThickness"].ToSingle();
}

TDocument TVTextRenderer::Save() const {
    return {{"Outline", Outline},
            {"OutlineColor", OutlineColor},
            {"OutlineWidth", OutlineWidth},
            {"OutlineOpacity", OutlineOpacity},
            {"Background", Background},
            {"BackgroundColor", BackgroundColor},
            {"BackgroundOpacity", BackgroundOpacity},
            {"UnderlineColor", UnderlineColor},
            {"UnderlineOpacity", UnderlineOpacity},
            {"UnderlineThickness", UnderlineThickness},
            {"StrikethroughColor", StrikethroughColor},
            {"StrikethroughOpacity", StrikethroughOpacity},
            {"StrikethroughThickness", StrikethroughThickness}};
}

void TVTextRenderer::DrawBackground(TDeviceContext& context, TPointF origin, const TTextLayout& layout) const {
    if (!Background) return;
    // One shape for all lines: filled one by one, they would show a seam wherever two meet inside a pixel.
    TShape boxes;
    for (const TTextLine& line : layout.Lines()) {
        const float width = line.WidthIncludingTrailingWhitespace;
        boxes.Add(TRectF::FromSize(origin + TPointF{layout.AlignedLeft(width), line.Top}, {width, line.Height}));
    }
    context.Fill(boxes, ToColorF(BackgroundColor, BackgroundOpacity));
}

void TVTextRenderer::DrawText(TDeviceContext& context, TPointF origin, const TTextLayout& layout) const {
    for (const TTextGlyphRun& run : layout.GlyphRuns()) DrawGlyphRun(context, run, origin);
    for (const TTextDecoration& decoration : layout.Decorations()) {
        const TRectF rect = decoration.Rect.Shifted(origin.X, origin.Y);
        if (decoration.Kind == TTextDecoration::TKind::Underline) {
            DrawUnderline(context, rect);
        } else {
            DrawStrikethrough(context, rect);
        }
    }
}

void TVTextRenderer::DrawGlyphRun(TDeviceContext& context, TTextGlyphRun run, TPointF origin) const {
    run.Origin = run.Origin + origin;
    const TColorF color = run.Color.value_or(ToColorF(Color));
    if (!Outline) return context.DrawGlyphRun(run.Origin, run.Glyphs, color);

    const TShape glyphs = GlyphOutlines(run);
    context.Fill(glyphs, color);
    context.Stroke(glyphs, ToColorF(OutlineColor, OutlineOpacity), {.Width = OutlineWidth});
}

// It grows downwards, away from the letters.
void TVTextRenderer::DrawUnderline(TDeviceContext& context, TRectF rect) const {
    rect.SetHeight(rect.Height() * UnderlineThickness);
    if (UnderlineThickness > 0) context.FillRectangle(rect, ToColorF(UnderlineColor, UnderlineOpacity));
}

void TVTextRenderer::DrawStrikethrough(TDeviceContext& context, TRectF rect) const {
    rect.Inflate(0, rect.Height() * (StrikethroughThickness - 1) / 2);
    if (StrikethroughThickness > 0) context.FillRectangle(rect, ToColorF(StrikethroughColor, StrikethroughOpacity));
}
