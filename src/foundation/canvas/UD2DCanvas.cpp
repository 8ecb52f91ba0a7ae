#include "foundation/canvas/UD2DCanvas.h"

#include "foundation/canvas/UD2D11.h"

TD2DCanvas::TD2DCanvas() : FOwnContext(D2D11().CreateDeviceContext()), FDeviceContext(FOwnContext.get()) {}

TD2DCanvas::TD2DCanvas(TDeviceContext& deviceContext) : FDeviceContext(&deviceContext) {
    deviceContext.SetAntialias(true);
}

void TD2DCanvas::SetPen(TColor color, float width, TPenStyle style, float opacity) {
    Pen = {.Color = color, .Opacity = opacity, .Style = style, .Width = width};
}

void TD2DCanvas::SetBrush(TColor color, TBrushStyle style, float opacity) {
    Brush = {.Color = color, .Opacity = opacity, .Style = style};
}

void TD2DCanvas::SetGradientBrush(TColor startColor, TColor endColor, float startOpacity, float endOpacity) {
    GradientBrush.StartColor = startColor;
    GradientBrush.StartOpacity = startOpacity;
    GradientBrush.EndColor = endColor;
    GradientBrush.EndOpacity = endOpacity;
}

void TD2DCanvas::SetGradientBrush(TColor color, float startOpacity, float endOpacity) {
    SetGradientBrush(color, color, startOpacity, endOpacity);
}

void TD2DCanvas::SetGradientBrushShades(TColor color, int startLuma, int endLuma, float opacity) {
    SetGradientBrush(AdjustLuma(color, startLuma), AdjustLuma(color, endLuma), opacity, opacity);
}

void TD2DCanvas::SetGradientBrushPoints(TPointF startPoint, TPointF endPoint) {
    GradientBrush.StartPoint = startPoint;
    GradientBrush.EndPoint = endPoint;
}

void TD2DCanvas::SetFont(TColor color, int size, const QString& name, TFontStyles style, float opacity) {
    Font = {.Opacity = opacity, .Name = name, .Style = style};
    Font.SetSize(size);
    SetFontColor(color);
}

void TD2DCanvas::SetFontColor(TColor color) {
    Font.Color = color;
    Brush.Style = TBrushStyle::Clear;
}

void TD2DCanvas::SetFontName(const QString& name) {
    Font.Name = name;
    Font.Style = {};
    Font.Opacity = 1;
}

void TD2DCanvas::DrawLine(TPointF point0, TPointF point1) {
    FDeviceContext->DrawLine(point0, point1, Pen.Handle(), Pen.StrokeStyle());
}

void TD2DCanvas::DrawGeometry(const TShape& geometry) {
    FDeviceContext->Stroke(geometry, Pen.Handle(), Pen.StrokeStyle());
}

void TD2DCanvas::FillRectangle(const TRectF& rect) {
    if (Brush.Style != TBrushStyle::Clear) FDeviceContext->FillRectangle(rect, Brush.Handle());
}

void TD2DCanvas::FillGeometry(const TShape& geometry) {
    if (Brush.Style != TBrushStyle::Clear) FDeviceContext->Fill(geometry, Brush.Handle());
}

void TD2DCanvas::FillMesh(std::span<const TTriangle> mesh) {
    FDeviceContext->FillMesh(mesh, Brush.Handle());
}

void TD2DCanvas::FillGradientRectangle(const TRectF& rect) {
    FDeviceContext->FillRectangle(rect, GradientBrush.Handle());
}

void TD2DCanvas::FillGradientGeometry(const TShape& geometry) {
    FDeviceContext->Fill(geometry, GradientBrush.Handle());
}
