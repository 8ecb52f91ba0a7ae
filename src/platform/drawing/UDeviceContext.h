// Drawing on an image: a transform, clips, nesting layers, shapes, glyphs and pictures.
#pragma once

#include <QGlyphRun>
#include <QImage>
#include <memory>
#include <optional>
#include <span>

#include "platform/drawing/UPicture.h"
#include "platform/drawing/UShape.h"

enum class TInterpolation { Nearest, Linear, Cubic };

struct TImageOptions {
    float Opacity = 1;
    TInterpolation Interpolation = TInterpolation::Linear;
    /// The part of the image to draw, in its pixels; all of it by default.
    std::optional<TRectF> Source;
    /// The same picture is likely drawn again in the same place, as a view does while it plays: its scaled pixels are
    /// kept for that.
    bool Repeats = false;
};

struct TLayerOptions {
    float Opacity = 1;
    /// Antialiased, and placed by the transform in effect at the push.
    std::optional<TShape> Mask;
};

/// Coordinates are logical pixels: the target's `devicePixelRatio` is applied after the transform.
/// The context follows which pixels it touches, so a layer or an offscreen picture costs only what is drawn into it.
/// A context is used by one thread at a time and shares nothing with another.
class TDeviceContext {
public:
    TDeviceContext();
    /// Draws into an image of its own, transparent at first.
    explicit TDeviceContext(QSize pixelSize, double pixelRatio = 1);
    ~TDeviceContext();

    /// `target` is premultiplied ARGB32, stays the caller's and must outlive the drawing. Not between begin and end.
    void SetTarget(QImage* target);
    const QImage& Target() const;
    /// In logical pixels.
    TSizeF Size() const;
    double PixelRatio() const;

    /// Starts a frame with the identity transform and no clip. Outside a frame nothing is drawn.
    void BeginDraw();
    /// Pops what was left pushed.
    void EndDraw();

    const TMatrix& Transform() const;
    void SetTransform(const TMatrix& transform);
    /// On by default; off, edges are hard, so that abutting triangles show no seam.
    bool Antialias() const;
    void SetAntialias(bool antialias);

    /// Clips to the pixels nearest the bounds of `rect` under the current transform. Clips and layers nest.
    void PushClip(const TRectF& rect);
    void PopClip();
    /// Whether nothing drawn now could show, so that costly preparations can be skipped.
    bool IsClipEmpty() const;
    /// What is drawn until the pop is composited as one picture.
    void PushLayer(const TLayerOptions& options);
    void PopLayer();

    /// Replaces the pixels inside the clip, whatever the transform.
    void Clear(const TColorF& color);
    void Fill(const TShape& shape, const TPaint& paint);
    void FillRectangle(const TRectF& rect, const TPaint& paint);
    void FillMesh(std::span<const TTriangle> mesh, const TPaint& paint);
    void Stroke(const TShape& shape, const TPaint& paint, const TStroke& stroke);
    void DrawLine(TPointF from, TPointF to, const TPaint& paint, const TStroke& stroke);
    /// The positions of the run are relative to `origin`. Glyphs are antialiased in grey.
    void DrawGlyphRun(TPointF origin, const QGlyphRun& run, const TColorF& color);
    void DrawImage(const QImage& image, const TRectF& destination, const TImageOptions& options = {});
    /// At its own place, whatever the transform.
    void DrawPicture(const TPicture& picture, float opacity = 1);

    /// The part of the target drawn on since it was last cleared to transparent. Not between begin and end.
    /// It shares the pixels of the context's own image: one that is held into the next frame costs a copy of them all.
    TPicture DrawnPicture() const;
    /// A copy of all that lies beneath the next thing drawn: the target, and over it the content of the open layers.
    QImage Snapshot() const;

    /// A context with an image of its own, as large as this one's target and kept for the next use.
    TDeviceContext& Offscreen();
    /// Frees the offscreen context and the buffers kept for layers. In the middle of a frame they stay.
    void ReleaseBuffers();

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

/// A clip for the length of a scope.
class [[nodiscard]] TClipScope {
public:
    TClipScope(TDeviceContext& context, const TRectF& rect) : FContext(context) { context.PushClip(rect); }
    ~TClipScope() { FContext.PopClip(); }
    TClipScope(const TClipScope&) = delete;
    TClipScope& operator=(const TClipScope&) = delete;

private:
    TDeviceContext& FContext;
};

/// A layer for the length of a scope. One that is opaque and has no mask costs nothing.
class [[nodiscard]] TLayerScope {
public:
    TLayerScope(TDeviceContext& context, const TLayerOptions& options) : FContext(context) {
        context.PushLayer(options);
    }
    ~TLayerScope() { FContext.PopLayer(); }
    TLayerScope(const TLayerScope&) = delete;
    TLayerScope& operator=(const TLayerScope&) = delete;

private:
    TDeviceContext& FContext;
};
