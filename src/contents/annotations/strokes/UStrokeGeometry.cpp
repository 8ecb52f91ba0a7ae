#include "contents/annotations/strokes/UStrokeGeometry.h"

#include <vector>

#include "foundation/math/UUtilsTrigonometry.h"

namespace {

constexpr float kMinHalfWidth = 0.2f;
/// The share of the way to its target that the pen goes with each point, which evens out a shaking hand.
constexpr float kPositionSmoothing = 0.3f;
constexpr float kWidthSmoothing = 0.3f;
/// How far an edge keeps its direction, as a share of the next step.
constexpr float kControlReach = 0.33f;

/// The smoothed pen at one point of the stroke.
struct TPen {
    TPointF Position;
    /// Of length 1.
    TPointF Direction{1, 0};
    float HalfWidth = 0;
    /// The distance from the point before.
    float Step = 0;

    /// `side` is 1 for the edge to the right of the way, and -1 for the other.
    TPointF Edge(float side) const { return Position + TPointF{-Direction.Y, Direction.X} * (HalfWidth * side); }
    /// Of the curve from this edge to that of `next`.
    TPointF Control(float side, const TPen& next) const { return Edge(side) + Direction * (kControlReach * next.Step); }

    TPen Toward(TPointF point, float pressure) const {
        const TPointF move = (point - Position) * kPositionSmoothing;
        const float step = PointDistance({}, move);
        return {
            .Position = Position + move,
            .Direction = step > 0 ? TPointF{move.X / step, move.Y / step} : TPointF{0, -1},
            .HalfWidth = HalfWidth + kWidthSmoothing * (kMinHalfWidth + pressure * step - HalfWidth),
            .Step = step,
        };
    }
};

}  // namespace

TShape BuildStrokeGeometry(std::span<const TPointF> points, float pressure) {
    if (points.size() < 2) return {};
    std::vector<TPen> pens{{.Position = points.front()}};
    pens.reserve(points.size());
    for (const TPointF point : points.subspan(1)) pens.push_back(pens.back().Toward(point, pressure));

    // Out along one edge and back along the other.
    TShape shape;
    shape.MoveTo(points.front());
    for (std::size_t i = 1; i < pens.size(); ++i) shape.QuadraticTo(pens[i - 1].Control(1, pens[i]), pens[i].Edge(1));
    shape.LineTo(pens.back().Edge(-1));
    for (std::size_t i = pens.size() - 1; i > 0; --i) {
        shape.QuadraticTo(pens[i - 1].Control(-1, pens[i]), pens[i - 1].Edge(-1));
    }
    return shape.Close().UseWindingFill();
}
