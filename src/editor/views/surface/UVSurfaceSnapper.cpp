#include "editor/views/surface/UVSurfaceSnapper.h"

#include "editor/views/surface/UVSurfaceItems.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UNumbers.h"

namespace {

std::vector<TPointF> MovingPoints(const TVGroup& group) {
    std::vector<TPointF> points;
    for (const TVActionContent* item : MovableItems(group)) item->GetTransformedPoints(points, {});
    return points;
}

}  // namespace

void TVSurfaceSnapper::Init(const TVGroup& group, float scale) {
    FRect = VMovie().Frame();
    FMagnetScale = 1 / scale;
    FPoints.clear();
    if (!group.Group()) FPoints = {{}, FRect.TopLeft(), FRect.TopRight(), FRect.BottomRight(), FRect.BottomLeft()};
    for (const TVActionContent* item : ActiveItems(group)) {
        if (!item->Selected()) item->GetTransformedPoints(FPoints, {});
    }
    // The earliest copy of a point stays, so that ties go the same way as before the copies were dropped.
    std::vector<TPointF> unique;
    for (const TPointF point : FPoints) {
        const auto isSame = [point](TPointF kept) { return SameValue(kept.X, point.X) && SameValue(kept.Y, point.Y); };
        if (std::ranges::none_of(unique, isSame)) unique.push_back(point);
    }
    FPoints = std::move(unique);
}

void TVSurfaceSnapper::CloneSelected(const TVGroup& group) {
    FCloneMoving = MovingPoints(group);
}

void TVSurfaceSnapper::AddSelected(const TVGroup& group, TPointF movingPoint) {
    std::vector<TPointF> poses;
    for (const TVActionContent* item : SelectedItems(group)) {
        if (!item->Actions().Items().IsEmpty()) item->TVActionContent::GetTransformedPoints(poses, {});
    }
    for (const TPointF pose : poses) {
        if (!SameValue(pose.X, movingPoint.X) || !SameValue(pose.Y, movingPoint.Y)) FPoints.push_back(pose);
    }
}

TPointF TVSurfaceSnapper::Move(TPointF delta) const {
    return delta - TPointF{Correction(FCloneMoving, delta, &TPointF::X), Correction(FCloneMoving, delta, &TPointF::Y)};
}

TPointF TVSurfaceSnapper::MoveTo(TPointF point) const {
    return point - TPointF{Correction({point}, {}, &TPointF::X), Correction({point}, {}, &TPointF::Y)};
}

void TVSurfaceSnapper::PaintTo(TD2DCanvas& canvas, const TVGroup& group, const TMatrix& m, const TRectF& frame) const {
    canvas.DeviceContext().SetTransform({});
    const std::vector<TPointF> moving = MovingPoints(group);
    // In the middle of a pixel, where a thin line is sharp.
    const auto sharp = [](float place) { return std::floor(place) + 0.5f; };
    for (const float x : Guides(moving, &TPointF::X)) {
        canvas.SetPen(GuideColor(group, x, &TPointF::X));
        canvas.DrawVerticalLine(sharp(m.Map({x, 0}).X), frame.Top, frame.Bottom);
    }
    for (const float y : Guides(moving, &TPointF::Y)) {
        canvas.SetPen(GuideColor(group, y, &TPointF::Y));
        canvas.DrawHorizontalLine(frame.Left, frame.Right, sharp(m.Map({0, y}).Y));
    }
}

float TVSurfaceSnapper::Correction(const std::vector<TPointF>& moving, TPointF delta, TAxis axis) const {
    float reach = MagnetSize * FMagnetScale;
    float correction = 0;
    for (const TPointF point : moving) {
        for (const TPointF fixed : FPoints) {
            const float gap = point.*axis + delta.*axis - fixed.*axis;
            if (std::abs(gap) < reach) {
                reach = std::abs(gap);
                correction = gap;
            }
        }
    }
    return correction;
}

std::vector<float> TVSurfaceSnapper::Guides(const std::vector<TPointF>& moving, TAxis axis) const {
    std::vector<float> guides;
    for (const TPointF fixed : FPoints) {
        const auto isOnLine = std::bind_front(SameValue, fixed.*axis);
        if (std::ranges::none_of(guides, isOnLine) && std::ranges::any_of(moving, isOnLine, axis)) {
            guides.push_back(fixed.*axis);
        }
    }
    return guides;
}

TColor TVSurfaceSnapper::GuideColor(const TVGroup& group, float guide, TAxis axis) const {
    if (group.Group()) return LineColorPoint;
    if (SameValue(guide, FRect.TopLeft().*axis) || SameValue(guide, FRect.BottomRight().*axis)) return LineColorRect;
    return SameValue(guide, 0) ? LineColorCenter : LineColorPoint;
}
