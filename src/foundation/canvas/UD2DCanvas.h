// The one drawing interface: set a pen, a brush, a gradient or a font, then draw, fill or write with it.
#pragma once

#include <memory>
#include <span>

#include "foundation/canvas/UD2DGraphicsObjects.h"
#include "platform/drawing/UDeviceContext.h"

/// How a text is placed in a rectangle. `VerticalCenter` and `Bottom` need `SingleLine`.
enum class TTextFlag {
    Bottom,
    Center,
    EndEllipsis,
    /// Elides the middle and keeps what follows the last "/".
    PathEllipsis,
    NoClip,
    /// Shows "&" as it stands; otherwise it underlines the next character, and "&&" gives one.
    NoPrefix,
    Right,
    SingleLine,
    VerticalCenter,
    WordBreak
};
using TTextFlags = TEnumSet<TTextFlag>;

/// Transforms, clips, layers and images are used on the `DeviceContext`. The settings last from frame to frame.
/// A canvas is cheap to make, is used by one thread at a time and shares nothing with another thread's.
class TD2DCanvas {
public:
    /// On a context of its own, which needs a target.
    TD2DCanvas();
    /// `deviceContext` must outlive the canvas.
    explicit TD2DCanvas(TDeviceContext& deviceContext);

    TD2DPen Pen;
    TD2DBrush Brush;
    TD2DGradientBrush GradientBrush;
    TD2DFont Font;

    TDeviceContext& DeviceContext() const { return *FDeviceContext; }
    /// A reused context of the target's size that costs only what is drawn into it. Wrap it in a canvas, begin, clear
    /// to `kTransparent`, draw and end; that canvas has a `BitmapRenderTarget` of its own, so the painting can nest.
    TDeviceContext& BitmapRenderTarget() { return FDeviceContext->Offscreen(); }
    /// What was drawn into the `BitmapRenderTarget`.
    TPicture Bitmap() { return BitmapRenderTarget().DrawnPicture(); }

    /// Drops what is kept only for speed.
    void Refresh() { FDeviceContext->ReleaseBuffers(); }
    void SetTarget(QImage* bitmap) { FDeviceContext->SetTarget(bitmap); }
    void BeginDraw() { FDeviceContext->BeginDraw(); }
    void EndDraw() { FDeviceContext->EndDraw(); }

    void SetPen(TColor color, float width = 1, TPenStyle style = TPenStyle::Solid, float opacity = 1);
    void SetPenColor(TColor color) { Pen.Color = color; }
    void SetPenWidth(float width) { Pen.Width = width; }
    void SetPenOpacity(float opacity) { Pen.Opacity = opacity; }
    void SetPenStyle(TPenStyle style) { Pen.Style = style; }

    void SetBrush(TColor color, TBrushStyle style = TBrushStyle::Solid, float opacity = 1);
    void SetBrushColor(TColor color) { Brush.Color = color; }
    void SetBrushOpacity(float opacity) { Brush.Opacity = opacity; }
    void SetBrushStyle(TBrushStyle style) { Brush.Style = style; }

    void SetGradientBrush(TColor startColor, TColor endColor, float startOpacity, float endOpacity);
    /// A fade of one colour.
    void SetGradientBrush(TColor color, float startOpacity, float endOpacity);
    /// Between two shades of one colour, as `AdjustLuma` gives them.
    void SetGradientBrushShades(TColor color, int startLuma, int endLuma, float opacity = 1);
    void SetGradientBrushPoints(TPointF startPoint, TPointF endPoint);

    /// `size` is in points. Also clears the brush, so that the text has no background.
    void SetFont(TColor color, int size, const QString& name, TFontStyles style = {}, float opacity = 1);
    /// Also clears the brush.
    void SetFontColor(TColor color);
    /// Also makes the font plain and opaque.
    void SetFontName(const QString& name);
    void SetFontSize(int size) { Font.SetSize(size); }
    void SetFontStyle(TFontStyles style) { Font.Style = style; }
    void SetFontOpacity(float opacity) { Font.Opacity = opacity; }

    void Clear(const TColorF& color) { FDeviceContext->Clear(color); }

    void DrawLine(TPointF point0, TPointF point1);
    void DrawHorizontalLine(float x1, float x2, float y) { DrawLine({x1, y}, {x2, y}); }
    void DrawVerticalLine(float x, float y1, float y2) { DrawLine({x, y1}, {x, y2}); }
    void DrawRectangle(const TRectF& rect) { DrawGeometry(rect); }
    void DrawRoundedRectangle(const TRoundedRect& rect) { DrawGeometry(rect); }
    void DrawEllipse(const TEllipse& ellipse) { DrawGeometry(ellipse); }
    void DrawGeometry(const TShape& geometry);

    void FillRectangle(const TRectF& rect);
    void FillRoundedRectangle(const TRoundedRect& rect) { FillGeometry(rect); }
    void FillEllipse(const TEllipse& ellipse) { FillGeometry(ellipse); }
    void FillGeometry(const TShape& geometry);
    /// Fills with a clear brush too.
    void FillMesh(std::span<const TTriangle> mesh);

    void FillGradientRectangle(const TRectF& rect);
    void FillGradientRoundedRectangle(const TRoundedRect& rect) { FillGradientGeometry(rect); }
    void FillGradientEllipse(const TEllipse& ellipse) { FillGradientGeometry(ellipse); }
    void FillGradientGeometry(const TShape& geometry);

    /// Unwrapped, with trailing white space.
    TSizeF TextExtent(const QString& text) const;
    /// As `TextRect` would lay it out, but with every "&" as it stands.
    TSizeF TextExtent(const QString& text, const TRectF& rect, TTextFlags format) const;
    /// Unwrapped, on a background of the brush.
    void TextOut(float x, float y, const QString& text);
    /// Unwrapped and clipped to `rect`, which the brush fills first.
    void TextRect(const TRectF& rect, float x, float y, const QString& text);
    /// Each line on a strip of the brush. Returns the rectangle used: a reversed side of `rect` counts as 0 long.
    TRectF TextRect(const TRectF& rect, const QString& text, TTextFlags format);

private:
    std::unique_ptr<TDeviceContext> FOwnContext;
    TDeviceContext* FDeviceContext;
};
