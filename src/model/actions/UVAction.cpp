#include "model/actions/UVAction.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "model/groups/UVGroup.h"
#include "model/items/UStoredValues.h"
#include "model/items/UTimelineMarks.h"
#include "model/selection/UVSelection.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kTimelineHandleSize = 10;
constexpr float kCornerRadius = 3;

}  // namespace

TVAction::TVAction(TVActionCollection& collection)
    : FCollection(collection), FHandleData(Media().Handles().Add(PoseHandle(Data))), FTimelineHandles(Media()) {
    MakeTimelineHandles();
}

TVAction::~TVAction() {
    Media().Handles().Delete(FHandleData);
}

void TVAction::MakeTimelineHandles() {
    // Every selected action follows the dragged edge by the same amount.
    const auto moveSelected = [this](float (TVAction::*move)(float), float delta) {
        for (TVAction* action : Media().Group()->Selection().Actions()) (action->*move)(delta);
    };
    const auto row = [this] { return Media().Y() + Media().Tall() / 8; };
    const auto start = [=, this] { return TPointF{AbsoluteA(), row()}; };
    const auto end = [=, this] { return TPointF{AbsoluteB(), row()}; };
    const auto moveStart = [=, this](TPointF to) { moveSelected(&TVAction::MoveA, to.X - Media().A() - FCloneA); };
    const auto moveEnd = [=, this](TPointF to) { moveSelected(&TVAction::MoveB, to.X - Media().A() - FCloneB); };
    FTimelineHandles.Add(TimelineHandle(kTimelineHandleSize, start, moveStart));
    FTimelineHandles.Add(TimelineHandle(kTimelineHandleSize, end, moveEnd));
}

TVActionContent& TVAction::Media() const {
    return FCollection.Media();
}

int TVAction::Index() const {
    return FCollection.Items().IndexOf(this);
}

TVAction* TVAction::Prev() const {
    return FCollection.Items()[Index() - 1];
}

TVAction* TVAction::Next() const {
    return FCollection.Items()[Index() + 1];
}

QString TVAction::Title() const {
    return QStringLiteral("Action %1").arg(Index() + 1);
}

float TVAction::AbsoluteA() const {
    return Media().A() + A;
}

float TVAction::AbsoluteB() const {
    return Media().A() + B;
}

void TVAction::SetSelected(bool selected) {
    if (std::exchange(FSelected, selected) != selected) Media().AnnounceSelection(this);
}

void TVAction::Open(const TDocument& doc) {
    A = OpenTime(doc["A"]);
    B = OpenTime(doc["B"]);
    Ease = EnumFromOrdinal(doc["Ease"].AsInteger(), kLastEaseType, kDefaultEase);
    Data.Open(doc["Basic"].AsDocument());
}

TDocument TVAction::Save() const {
    return {{"A", A}, {"B", B}, {"Ease", Ease}, {"Basic", Data.Save()}};
}

void TVAction::Assign(const TVAction& source) {
    A = source.A;
    B = source.B;
    Ease = source.Ease;
    Data = source.Data;
}

void TVAction::Clone() {
    FCloneA = A;
    FCloneB = B;
    FCloneData = Data;
}

void TVAction::RestoreClone() {
    A = FCloneA;
    B = FCloneB;
    Data = FCloneData;
}

float TVAction::EarliestA() const {
    const TVAction* previous = Prev();
    return previous ? previous->B : Media().InDuration();
}

float TVAction::LatestB() const {
    const TVAction* next = Next();
    return next ? next->A : Media().Duration() - Media().OutDuration();
}

float TVAction::MoveA(float delta) {
    return A = Clamp(FCloneA + delta, EarliestA(), B - kMinDuration);
}

float TVAction::MoveB(float delta) {
    return B = Clamp(FCloneB + delta, A + kMinDuration, LatestB());
}

TRectF TVAction::TimelineRect(const TRectF& rect, float pixelsPerMill) const {
    return {rect.Left + A * pixelsPerMill, rect.Top + rect.Height() / 4, rect.Left + B * pixelsPerMill,
            rect.Bottom - 1};
}

void TVAction::DrawTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const {
    const TRoundedRect bar{TimelineRect(rect, pixelsPerMill), kCornerRadius, kCornerRadius};
    if (FSelected) {
        DrawSelectedHatch(canvas, bar.Rect);
        canvas.SetPen(kYellow, 2);
        canvas.DrawRoundedRectangle(bar);
    } else {
        SetBlockGradient(canvas, bar.Rect, kBlack, 0.8f);
        canvas.FillGradientRoundedRectangle(bar);
    }
}
