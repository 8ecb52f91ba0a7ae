#include "model/transitions/styles/UVTransitionStyleMove.h"

#include "model/transitions/UVTransitionPhases.h"
#include "platform/drawing/UDeviceContext.h"
#include "platform/drawing/UImageEffects.h"

namespace {

/// The progress at which a bouncing item is farthest past its place.
constexpr float kBounceTurn = 0.8f;

}  // namespace

void TVTransitionStyleMove::Init() {
    TVTransitionStyleSliding::Init();
    Bounce = 0;
}

void TVTransitionStyleMove::Open(const TDocument& doc) {
    TVTransitionStyleSliding::Open(doc);
    Bounce = doc["Bounce"].ToSingle();
}

TDocument TVTransitionStyleMove::Save() const {
    TDocument doc = TVTransitionStyleSliding::Save();
    doc.Set("Bounce", Bounce);
    return doc;
}

void TVTransitionStyleMove::Apply(const TDeviceContext& target, const TMatrix& view, float progress,
                                  TPicture& picture) const {
    const float distance = TravelDistance(Direction, view);
    const TPointF offset = Towards(distance * (1 - TravelledShare(distance, view, progress)));

    picture =
        DirectionalBlur(picture, (1 - progress) * Blur, IsHorizontal() ? TBlurAxis::Horizontal : TBlurAxis::Vertical);
    picture = AffineTransform(picture, TMatrix::Translation(offset), TRectF::FromSize({}, target.Size()));
}

float TVTransitionStyleMove::TravelledShare(float distance, const TMatrix& view, float progress) const {
    if (Bounce <= 0 || distance == 0) return progress;

    const float overshoot = Bounce * static_cast<float>(view.M11) / distance;
    const TVTransitionPhases phases({kBounceTurn, 1}, progress);
    const float part = phases.CurrentProgress();
    return phases.Current() == 0 ? part * (1 + overshoot) : 1 + overshoot * (1 - part);
}
