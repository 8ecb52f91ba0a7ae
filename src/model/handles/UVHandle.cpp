#include "model/handles/UVHandle.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/canvas/UD2DUtils.h"
#include "foundation/math/UUtilsTrigonometry.h"
#include "model/items/UVActionContent.h"

namespace {

constexpr float kHitMargin = 3;
constexpr float kHoverGrowth = 2;
constexpr float kCrossArm = 5;

void PaintSolid(TD2DCanvas& canvas, const TShape& shape) {
    canvas.FillGeometry(shape);
    canvas.DrawGeometry(shape);
}

void PaintCircle(TD2DCanvas& canvas, const TRectF& rect) {
    PaintSolid(canvas, TEllipse{rect.CenterPoint(), rect.Width() / 2, rect.Height() / 2});
}

void PaintTriangle(TD2DCanvas& canvas, const TRectF& rect) {
    PaintSolid(canvas,
               CreatePolygonGeometry({rect.BottomLeft(), rect.BottomRight(), {rect.CenterPoint().X, rect.Top}}));
}

void PaintCross(TD2DCanvas& canvas, const TRectF& rect) {
    const TPointF center = rect.CenterPoint();
    canvas.DrawVerticalLine(center.X, rect.Top, rect.Bottom);
    canvas.DrawHorizontalLine(rect.Left, rect.Right, center.Y);
    PaintCircle(canvas, rect.Inflated(-kCrossArm, -kCrossArm));
}

void PaintBrackets(TD2DCanvas& canvas, const TRectF& rect) {
    for (const TPointF corner : {rect.TopLeft(), rect.TopRight(), rect.BottomRight(), rect.BottomLeft()}) {
        // A third of each side is two thirds of the way to the middle.
        const TPointF arm = (rect.CenterPoint() - corner) * (2.0f / 3);
        canvas.DrawGeometry(CreatePolylineGeometry({corner + TPointF{arm.X, 0}, corner, corner + TPointF{0, arm.Y}}));
    }
}

}  // namespace

TMatrix TVHandle::Matrix() const {
    if (GetterMatrix) return GetterMatrix();
    const auto* content = dynamic_cast<const TVActionContent*>(&FMedia);
    return content ? content->Matrix() : TMatrix{};
}

void TVHandle::MoveTo(TPointF targetPoint) const {
    if (MoverPoint) MoverPoint(targetPoint);
}

bool TVHandle::TestHit(TPointF point, const TMatrix& m) const {
    return IsPointInCircle(Position(m), Size / 2.0f + kHitMargin, point);
}

void TVHandle::PaintTo(TD2DCanvas& canvas, const TMatrix& m, bool hit, bool hover) const {
    const TPointF center = Position(m);
    const float angle = PointAngle((Matrix() * m).MapVector({10, 0}), {});
    canvas.DeviceContext().SetTransform(Shape == handleShapeTarget ? TMatrix{} : TMatrix::Rotation(angle, center));

    const bool isTouched = hit || hover;
    if (FMedia.Selected()) {
        const float opacity = isTouched ? 1 : Opacity;
        canvas.SetBrush(hover ? HoverColor : hit ? HitColor : FillColor, TBrushStyle::Solid, opacity);
        canvas.SetPen(OutlineColor, OutlineWidth, TPenStyle::Solid, opacity);
    } else {
        canvas.SetBrush(kWhite);
        canvas.SetPen(kRed, OutlineWidth);
    }

    const float radius = Size / 2.0f + (isTouched ? kHoverGrowth : 0);
    const TRectF rect = TRectF::Around(center, radius, radius);
    switch (Shape) {
        case handleShapeCircle: return PaintCircle(canvas, rect);
        case handleShapeSquare: return PaintSolid(canvas, rect);
        case handleShapeTriangle: return PaintTriangle(canvas, rect.Shifted(0, isTouched ? 1 : 0));
        case handleShapeCross: return PaintCross(canvas, rect);
        case handleShapeTarget: return PaintBrackets(canvas, rect);
    }
}

void TVHandle::PaintLineTo(TD2DCanvas& canvas, const TMatrix& m, const TVHandle* lineTo) const {
    const TVHandle* other = lineTo ? lineTo : LineTo;
    if (!other) return;

    TPointF from = Position(m);
    TPointF to = other->Position(m);
    if (LineMargin >= 0) {
        const float angle = PointAngle(from, to);
        if (Visible) from = PointAtAngle(from, Size / 2.0f + LineMargin, angle);
        if (other->Visible) to = PointAtAngle(to, other->Size / 2.0f + other->LineMargin, angle - 180);
    }
    canvas.DeviceContext().SetTransform({});
    canvas.SetPen(FMedia.Selected() ? LineColor : kRed, LineWidth);
    canvas.DrawLine(from, to);
}

void TVHandleCollection::PaintLinesTo(TD2DCanvas& canvas, const TMatrix& m) const {
    for (const TVHandle* handle : Items()) handle->PaintLineTo(canvas, m);
}

TVHandleSettings TimelineHandle(int size, std::function<TPointF()> getterPoint,
                                std::function<void(TPointF)> moverPoint) {
    return {
        .Size = size,
        .Cursor = cursorTimelineResize,
        .GetterMatrix = [] { return TMatrix{}; },
        .GetterPoint = std::move(getterPoint),
        .MoverPoint = std::move(moverPoint),
    };
}

TVHandleSettings PoseHandle(TVBasic& pose) {
    return {
        .Shape = handleShapeTarget,
        .Size = 24,
        .OutlineColor = kBlack,
        .Cursor = cursorSurfaceMove,
        .LineMargin = -1,
        .GetterMatrix = [&pose] { return pose.Matrix(); },
        .MoverPoint = [&pose](TPointF target) { pose.SetTranslation(target); },
    };
}
