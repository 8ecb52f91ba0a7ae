#include "model/transitions/UVTransition.h"

#include "foundation/math/UUtilsMath.h"
#include "model/groups/UVGroup.h"
#include "model/items/UStoredValues.h"
#include "model/items/UTimelineMarks.h"
#include "model/items/UVRenderingParams.h"
#include "model/items/UVVisualContent.h"
#include "model/selection/UVSelection.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kHandleSize = 8;

TEaseType DefaultEase(TVTransitionDirection direction) {
    return direction == directionIn ? tteaseInQuad : tteaseOutQuad;
}

}  // namespace

TVTransition::TVTransition(TVVisualContent& media, TVTransitionDirection direction)
    : Ease(DefaultEase(direction)),
      FMedia(media),
      FDirection(direction),
      FCollection(*this),
      FTimelineHandles(std::make_unique<TVHandleCollection>(media)) {
    MakeTimelineHandles();
}

TVTransition::~TVTransition() = default;

TVTransition& TVTransition::Opposite() const {
    return IsIn() ? FMedia.TransitionOut() : FMedia.TransitionIn();
}

QString TVTransition::Title() const {
    return IsIn() ? "Transition in" : "Transition out";
}

int TVTransition::StyleIndex() const {
    return FStyleIndex >= 0 && FStyleIndex < std::ssize(FCollection.Items()) ? FStyleIndex : 0;
}

void TVTransition::AssignStyle(const TVTransition& source) {
    FStyleIndex = source.StyleIndex();
    Ease = source.Ease;
    Style().Assign(source.Style());
}

void TVTransition::Assign(const TVTransition& source) {
    AssignStyle(source);
    Duration = source.Duration;
}

void TVTransition::Open(const TDocument& doc) {
    FStyleIndex = doc["StyleIndex"].ToInteger();
    // A span cannot be shorter than nothing; a negative one would let the other transition outgrow the item.
    Duration = std::max(OpenTime(doc["Duration"]), 0.0f);
    Ease = EnumFromOrdinal(doc["Ease"].AsInteger(), kLastEaseType, DefaultEase(FDirection));
    if (Style().HasProperties() && doc.Contains("Style")) Style().Open(doc["Style"].AsDocument());
}

TDocument TVTransition::Save() const {
    TDocument doc{{"StyleIndex", StyleIndex()}, {"Duration", Duration}, {"Ease", Ease}};
    if (Style().HasProperties()) doc.Set("Style", Style().Save());
    return doc;
}

float TVTransition::AbsoluteA() const {
    return IsIn() ? FMedia.A() : FMedia.B() - Duration;
}

float TVTransition::AbsoluteB() const {
    return IsIn() ? FMedia.A() + Duration : FMedia.B();
}

bool TVTransition::Active() const {
    return RenderingParams().Transitions() && Duration != 0 &&
           InRangeInclusive(FMedia.GroupPlayhead(), AbsoluteA(), AbsoluteB());
}

float TVTransition::Progress() const {
    if (Duration == 0) return 1;
    // Rounding can put the end of the span a hair past the duration, where the circular curves have no value.
    const float time = Clamp(FMedia.GroupPlayhead() - AbsoluteA(), 0, Duration);
    const float eased = ::Ease(time, 0, 1, Duration, Ease);
    return Clamp(IsIn() ? eased : 1 - eased, 0, 1);
}

void TVTransition::PaintTo(TD2DCanvas& canvas, const TMatrix& view, bool& handled) const {
    Style().PaintTo(canvas, view, Progress(), handled);
}

void TVTransition::PostPaintTo(TD2DCanvas& canvas, const TMatrix& view) const {
    Style().PostPaintTo(canvas, view, Progress());
}

void TVTransition::Apply(const TDeviceContext& target, const TMatrix& view, TPicture& picture) const {
    Style().Apply(target, view, Progress(), picture);
}

void TVTransition::PaintOverlay(TD2DCanvas& canvas, const TMatrix& view) const {
    Style().PaintOverlay(canvas, view, Progress());
}

void TVTransition::SetSelected(bool selected) {
    if (selected == FSelected) return;
    FSelected = selected;
    FHandleResize->Opacity = selected ? 1 : 0;
    FMedia.AnnounceSelection(this);
}

void TVTransition::DrawTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const {
    if (!FSelected || Duration == 0) return;

    const float width = Duration * pixelsPerMill;
    TRectF part = rect.Inflated(-1, -1);
    if (IsIn()) {
        part.Right = rect.Left + width;
    } else {
        part.Left = rect.Right - width;
    }
    DrawSelectedHatch(canvas, part);
}

void TVTransition::ResizeBy(float delta) {
    Duration = Clamp(CloneDuration + delta, 0, std::max(MaxDuration(), 0.0f));
}

float TVTransition::MaxDuration() const {
    const auto& actions = FMedia.Actions().Items();
    if (actions.IsEmpty()) return FMedia.Duration() - Opposite().Duration;
    return IsIn() ? actions.First()->A : FMedia.Duration() - actions.Last()->B;
}

void TVTransition::MakeTimelineHandles() {
    // A row's `Y` is the middle of its block.
    const auto innerEnd = [this] { return TPointF{IsIn() ? AbsoluteB() : AbsoluteA(), FMedia.Y()}; };
    const auto resize = [this](TPointF target) { ResizeSelectionTo(target.X); };
    FHandleResize = &FTimelineHandles->Add(TimelineHandle(kHandleSize, innerEnd, resize));
    FHandleResize->Shape = handleShapeSquare;
    FHandleResize->OutlineWidth = 1;
    FHandleResize->Opacity = 0;
    FHandleResize->Cursor = cursorTimelineMove;
}

void TVTransition::ResizeSelectionTo(float time) const {
    const float delta = (IsIn() ? time - FMedia.A() : FMedia.B() - time) - CloneDuration;
    for (TVTransition* selected : FMedia.Group()->Selection().Transitions()) {
        if (selected->FDirection == FDirection) selected->ResizeBy(delta);
    }
}
