#include "contents/cursors/UVCursorPainter.h"

#include "contents/cursors/UCursorsReader.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/canvas/UD2DUtils.h"
#include "foundation/math/UUtilsEase.h"
#include "foundation/math/UUtilsTrigonometry.h"
#include "model/items/UVRenderingParams.h"
#include "platform/base/UNumbers.h"
#include "platform/drawing/UImageEffects.h"

namespace {

constexpr float kArrowWidth = 306;
/// How far a mitred outline can reach beyond the arrow's corners, in widths of its line.
constexpr float kArrowMiterReach = 2;
/// The shadowed arrow is kept at up to this many times its size, so that it stays sharp when it is enlarged.
constexpr int kMaxArrowPixelRatio = 6;
/// Several times what the panels allow, and a bound on the memory that a damaged file can ask for.
constexpr float kMaxPictureReach = 2000;

/// What `paint` draws inside `bounds`, as a picture that knows that place.
TPicture MakePicture(const TRectF& bounds, int pixelRatio, const std::function<void(TD2DCanvas&)>& paint) {
    const float reach = kMaxPictureReach / static_cast<float>(pixelRatio);
    const auto pixel = [&](float edge) { return Round(Clamp(edge, -reach, reach)) * pixelRatio; };
    const TRectF area = bounds.Inflated(1, 1);
    const QRect pixels(QPoint(pixel(area.Left), pixel(area.Top)), QPoint(pixel(area.Right), pixel(area.Bottom)));
    if (pixels.isEmpty()) return {};

    TDeviceContext context(pixels.size(), pixelRatio);
    TD2DCanvas canvas(context);
    canvas.BeginDraw();
    const auto ratio = static_cast<float>(pixelRatio);
    context.SetTransform(
        TMatrix::Translation(-static_cast<float>(pixels.x()) / ratio, -static_cast<float>(pixels.y()) / ratio));
    paint(canvas);
    canvas.EndDraw();
    return {context.Target(), pixels.topLeft(), static_cast<double>(pixelRatio)};
}

void DrawAt(TD2DCanvas& canvas, const TPicture& picture, TPointF origin) {
    canvas.DeviceContext().DrawImage(picture.Image, picture.Bounds().Shifted(origin.X, origin.Y),
                                     {.Interpolation = RenderingParams().Interpolation()});
}

TPicture ApplyShadow(const TPicture& picture, const TVCursorShadow& shadow) {
    return DropShadow(picture, ToColorF(shadow.Color, shadow.Opacity), shadow.Blur,
                      PointAtAngle({}, shadow.Offset, shadow.Angle));
}

void PaintArrow(TD2DCanvas& canvas, const TVCursorCustom& custom) {
    const TShape arrow = MakeArrowGeometry(custom.Size);
    canvas.SetBrush(custom.Color, TBrushStyle::Solid, custom.Opacity);
    canvas.FillGeometry(arrow);
    canvas.SetPen(custom.OutlineColor, custom.OutlineSize);
    canvas.DrawGeometry(arrow);
}

void PaintDisc(TD2DCanvas& canvas, const TVCursorHighlight& highlight, TPointF center) {
    canvas.SetBrush(highlight.Color, TBrushStyle::Solid, highlight.Opacity);
    canvas.FillEllipse({center, highlight.Radius, highlight.Radius});
}

TPicture MakeHighlightImage(const TVCursorHighlight& highlight) {
    const TRectF bounds = TRectF::Around({}, highlight.Radius, highlight.Radius);
    return GaussianBlur(MakePicture(bounds, 1, [&](TD2DCanvas& canvas) { PaintDisc(canvas, highlight, {}); }),
                        highlight.Blur);
}

void DrawRings(TD2DCanvas& canvas, const TVCursorRings& rings, const TCursorsReaderClicks& clicks) {
    if (!rings.Enabled || rings.Duration <= 0) return;
    for (const TCursorsReaderClickData& click : clicks) {
        const float progress = Ease(static_cast<float>(click.Elapsed), 0, 1, rings.Duration, tteaseOutQuad);
        const float radius = rings.Radius * progress;
        canvas.SetPen(rings.Color, rings.Size, TPenStyle::Solid, rings.Opacity * (1 - progress));
        canvas.DrawEllipse({TPointF::From(QPoint(click.X, click.Y)), radius, radius});
    }
}

}  // namespace

TShape MakeArrowGeometry(float size) {
    const TShape arrow =
        CreatePolygonGeometry({{0, 0}, {kArrowWidth, 328}, {167, 323}, {233, 452}, {157, 489}, {97, 347}, {0, 444}});
    return arrow.Transformed(TMatrix::Scale(size / kArrowWidth, size / kArrowWidth));
}

void TVCursorPainter::PaintHighlight(TD2DCanvas& canvas, TPointF corner) {
    const TVCursorHighlight& highlight = FSettings.CursorsHighlight;
    if (!highlight.Enabled) return;
    if (highlight.Blur <= 0) return PaintDisc(canvas, highlight, corner);
    if (FHighlight.Image.isNull()) FHighlight = MakeHighlightImage(highlight);
    DrawAt(canvas, FHighlight, corner);
}

void TVCursorPainter::PaintRings(TD2DCanvas& canvas, const TCursorsReader& track, std::int64_t clock) const {
    const TVCursorRings& left = FSettings.CursorsLeftClickRings;
    const TVCursorRings& right = FSettings.CursorsRightClickRings;
    DrawRings(canvas, left, track.GetLastLeftClicks(clock, Round(left.Duration)));
    DrawRings(canvas, right, track.GetLastRightClicks(clock, Round(right.Duration)));
}

void TVCursorPainter::PaintPointer(TD2DCanvas& canvas, TPointF corner, const TCursorsPointer& pointer) {
    TDeviceContext& context = canvas.DeviceContext();
    const TLayerScope fade(context, {.Opacity = std::min(FSettings.CursorsOpacity, 1.0f)});
    const TMatrix video = context.Transform();
    const float scale = FSettings.CursorsScale;
    context.SetTransform(TMatrix::Scale(scale, scale) * TMatrix::Translation(corner) * video);

    const bool hasShadow = FSettings.CursorsShadow.Enabled;
    if (!FSettings.CursorsCustom.Enabled) {
        DrawAt(canvas, hasShadow ? ShadowedPointer(pointer) : TPicture::From(pointer.Image()), {});
    } else if (hasShadow) {
        DrawAt(canvas, ShadowedArrow(context), {});
    } else {
        PaintArrow(canvas, FSettings.CursorsCustom);
    }
    context.SetTransform(video);
}

const TPicture& TVCursorPainter::ShadowedPointer(const TCursorsPointer& pointer) {
    if (FShadowedPointer.Image.isNull() || FPointerKey != pointer.Image().cacheKey()) {
        FShadowedPointer = ApplyShadow(TPicture::From(pointer.Image()), FSettings.CursorsShadow);
        FPointerKey = pointer.Image().cacheKey();
    }
    return FShadowedPointer;
}

const TPicture& TVCursorPainter::ShadowedArrow(const TDeviceContext& target) {
    const double scale = std::hypot(target.Transform().M11, target.Transform().M12) * target.PixelRatio();
    const int pixelRatio = Clamp(Ceil(scale), 1, kMaxArrowPixelRatio);
    if (FShadowedArrow.Image.isNull() || FShadowedArrow.PixelRatio != pixelRatio) {
        const TVCursorCustom& custom = FSettings.CursorsCustom;
        const float margin = std::max(custom.OutlineSize, 0.0f) * kArrowMiterReach;
        const TRectF bounds = MakeArrowGeometry(custom.Size).Bounds().Inflated(margin, margin);
        const TPicture arrow = MakePicture(bounds, pixelRatio, [&](TD2DCanvas& canvas) { PaintArrow(canvas, custom); });
        FShadowedArrow = ApplyShadow(arrow, FSettings.CursorsShadow);
    }
    return FShadowedArrow;
}
