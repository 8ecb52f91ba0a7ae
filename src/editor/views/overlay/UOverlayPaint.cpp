#include "editor/views/overlay/UOverlayPaint.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "model/handles/UVFittings.h"

void SetOverlayFont(TD2DCanvas& canvas, TColor color) {
    constexpr int kPoints = 8;
    canvas.SetFont(color, kPoints, QStringLiteral("Segoe UI"));
}

void DrawCenteredText(TD2DCanvas& canvas, const TRectF& rect, const QString& text) {
    using enum TTextFlag;
    canvas.TextRect(rect, text, {Center, VerticalCenter, SingleLine, NoPrefix});
}

TRectF RubberBand(TPointF from, TPointF to) {
    TRectF band{from.X, from.Y, to.X, to.Y};
    band.Normalize();
    return band;
}

void PaintRubberBand(TD2DCanvas& canvas, const TRectF& band) {
    canvas.DeviceContext().SetTransform({});
    canvas.SetPen(AdjustLuma(kSelectionColor, -30));
    canvas.DrawRectangle(band);
    canvas.SetBrush(kSelectionColor, TBrushStyle::Solid, 0.1f);
    canvas.FillRectangle(band);
}
