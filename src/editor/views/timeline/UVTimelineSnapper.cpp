#include "editor/views/timeline/UVTimelineSnapper.h"

#include "editor/views/timeline/painting/UVTimelineStyle.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "model/groups/UVGroup.h"
#include "model/selection/UVSelection.h"

namespace {

std::vector<float> MovableTimes(const TVGroup& group) {
    std::vector<float> times;
    for (const TVMedia* item : group.Selection().Medias()) {
        if (!item->Locked()) item->GetTimelineSnapValues(times);
    }
    return times;
}

void SortUnique(std::vector<float>& times) {
    std::ranges::sort(times);
    times.erase(std::ranges::unique(times).begin(), times.end());
}

/// Up to the rounding of a few sums. `SameValue` would take a third of a second for nothing, an hour into a movie.
bool Coincide(float a, float b) {
    constexpr float kResolution = 4 * std::numeric_limits<float>::epsilon();
    constexpr float kLeast = 0.01f;
    return std::abs(a - b) <= std::max(std::abs(a) * kResolution, kLeast);
}

}  // namespace

void TVTimelineSnapper::Init(const TVGroup& group, float pixelsPerMill) {
    FMagnetScale = 1 / pixelsPerMill;
    FFixedX = {0, group.Playhead};
    if (group.Group()) FFixedX.push_back(group.Duration());
    for (const TVMedia* child : group.Children()) {
        child->Selected() ? child->GetTimelineInsideSnapValues(FFixedX) : child->GetTimelineSnapValues(FFixedX);
    }
    SortUnique(FFixedX);
}

void TVTimelineSnapper::CloneSelected(const TVGroup& group) {
    FCloneMoving = MovableTimes(group);
}

double TVTimelineSnapper::Move(double delta) const {
    double snapped = delta;
    double best = Reach();
    for (const double moving : FCloneMoving) {
        const double candidate = NearestFixed(moving + delta) - moving;
        if (const double distance = std::abs(candidate - delta); distance < best) {
            best = distance;
            snapped = candidate;
        }
    }
    return snapped;
}

float TVTimelineSnapper::MoveTo(float time) const {
    const float nearest = NearestFixed(time);
    return std::abs(nearest - time) < Reach() ? nearest : time;
}

void TVTimelineSnapper::PaintTo(TD2DCanvas& canvas, const TVGroup& group, const TMatrix& m, const TRectF& rect) const {
    std::vector<float> guides;
    for (const float time : MovableTimes(group)) {
        if (const float fixed = NearestFixed(time); Coincide(time, fixed)) guides.push_back(fixed);
    }
    SortUnique(guides);

    canvas.DeviceContext().SetTransform({});
    canvas.SetPen(LineColor, 1, TPenStyle::Dash);
    for (const float time : guides) {
        const float x = m.Map({time, 0}).X;
        if (x >= rect.Left && x <= rect.Right) canvas.DrawVerticalLine(PixelCenter(x), rect.Top, rect.Bottom);
    }
}

float TVTimelineSnapper::NearestFixed(double time) const {
    if (FFixedX.empty()) return std::numeric_limits<float>::infinity();
    const auto next = std::ranges::lower_bound(FFixedX, time);
    if (next == FFixedX.begin()) return *next;
    const float previous = *std::prev(next);
    return next == FFixedX.end() || time - previous <= *next - time ? previous : *next;
}
