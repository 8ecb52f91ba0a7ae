#include "contents/annotations/shapes/UVRectangle.h"

#include "foundation/canvas/UD2DCanvas.h"

TVRectangle::TVRectangle() : TVPaintedContent({foOutline, {kBlack, 0.3f}, {.Size = 6, .Color = kRed}}) {
    FType = mediaRectangle;
    FPages = {propActionContent, propRectangle, propVisualContentFxs};
    FIcon = kShapeIcon;
    FEthnicColor = kShapeBlockColor;
}

void TVRectangle::PaintFill(TD2DCanvas& canvas, float progress) const {
    const float inset = UsesOutline() ? Outline.Size : 0;
    const TRectF rect = TRectF{}.Interpolate(BoundsRect().Inflated(-inset, -inset), progress);
    if (!rect.IsEmpty()) Fill.PaintTo(canvas, rect);
}

void TVRectangle::PaintOutline(TD2DCanvas& canvas, float progress) const {
    const TRectF rect = BoundsRect().Inflated(-Outline.Size / 2, -Outline.Size / 2);
    if (progress >= 1) return Outline.PaintTo(canvas, rect);
    const auto corners = {rect.TopLeft(), rect.TopRight(), rect.BottomRight(), rect.BottomLeft(), rect.TopLeft()};
    Outline.PaintTo(canvas, PartialPolyline(corners, progress));
}

void TVRectangle::PaintRectangle(TD2DCanvas& canvas, const TMatrix& m, float progress) const {
    const TVShapeDrawIn drawIn(Paint(), progress);
    canvas.DeviceContext().SetTransform(Matrix() * m);
    PaintFill(canvas, drawIn.Fill);
    PaintOutline(canvas, drawIn.Outline);
}

void TVRectangle::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    PaintRectangle(canvas, m, 1);
}

void TVRectangle::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    PaintRectangle(canvas, m, progress);
    handled = true;
}
