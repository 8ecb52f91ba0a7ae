#include "model/actions/UVActionCollection.h"

#include <ranges>

#include "foundation/math/UUtilsMath.h"
#include "foundation/settings/UVConfig.h"
#include "model/items/UVActionContent.h"
#include "platform/base/UNumbers.h"

bool TVActionCollection::CanAdd() const {
    const float time = FMedia.LocalTime();
    const auto isTouched = [&](const TVAction* action) { return InRangeInclusive(time, action->A, action->B); };
    return InRangeInclusive(FMedia.GroupPlayhead(), FMedia.A() + FMedia.InDuration(),
                            FMedia.B() - FMedia.OutDuration()) &&
           std::ranges::none_of(FItems, isTouched);
}

TVAction* TVActionCollection::Add() {
    if (!CanAdd()) return nullptr;
    const TVAction* previous = CurrentAction();
    const float end = FMedia.LocalTime();
    const float start = std::max(previous ? previous->B : FMedia.InDuration(), end - editor::VConfig().ActionDuration);
    if (start >= end) return nullptr;

    TVAction& action = Append();
    action.A = start;
    action.B = end;
    action.Data = previous ? previous->Data : FMedia.StoredBasic();
    Sort();
    return &action;
}

TVAction& TVActionCollection::Append() {
    FMedia.HandleBasic().Visible = true;
    return FItems.Add(std::make_unique<TVAction>(*this));
}

void TVActionCollection::Delete(TVAction& action) {
    action.SetSelected(false);
    FItems.Extract(&action);
    FMedia.HandleBasic().Visible = !FItems.IsEmpty();
}

void TVActionCollection::Clear() {
    while (TVAction* last = FItems.Last()) Delete(*last);
}

void TVActionCollection::Sort() {
    FItems.SortBy(&TVAction::B);
}

TVAction* TVActionCollection::CurrentAction() const {
    const float time = FMedia.LocalTime();
    for (TVAction* action : FItems | std::views::reverse) {
        if (CompareValue(action->B, time) <= 0) return action;
    }
    return nullptr;
}

TVAction* TVActionCollection::RunningAction() const {
    const float time = FMedia.LocalTime();
    for (TVAction* action : FItems) {
        if (InRangeExclusive(time, action->A, action->B)) return action;
        if (CompareValue(action->A, time) > 0) break;
    }
    return nullptr;
}

void TVActionCollection::Open(const TArray& array) {
    for (const TValue& element : array) Append().Open(element.AsDocument());
}

TArray TVActionCollection::Save() const {
    TArray array;
    for (const TVAction* action : FItems) array.emplace_back(action->Save());
    return array;
}

void TVActionCollection::Assign(const TVActionCollection& source) {
    Clear();
    for (const TVAction* action : source.FItems) Append().Assign(*action);
}

void TVActionCollection::TrimLeft(float position) {
    while (!FItems.IsEmpty() && FItems.First()->B <= position) Delete(*FItems.First());
}

void TVActionCollection::TrimRight(float position) {
    while (!FItems.IsEmpty() && FItems.Last()->B >= position) Delete(*FItems.Last());
}

void TVActionCollection::Offset(float position, float value) {
    for (TVAction* action : FItems) {
        if (action->B < position) continue;
        action->A += value;
        action->B += value;
    }
}

void TVActionCollection::Select() {
    for (TVAction* action : FItems) action->SetSelected(true);
}

void TVActionCollection::Unselect() {
    for (TVAction* action : FItems) action->SetSelected(false);
}

void TVActionCollection::Clone() {
    for (TVAction* action : FItems) action->Clone();
}

void TVActionCollection::RestoreClone() {
    for (TVAction* action : FItems) action->RestoreClone();
}

void TVActionCollection::Translate(float deltaX, float deltaY) {
    for (TVAction* action : FItems) action->Data.SetTranslation(action->Data.Translation() + TPointF{deltaX, deltaY});
}

void TVActionCollection::GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const {
    for (const TVAction* action : FItems) points.push_back(m.Map(action->Data.Translation()));
}

void TVActionCollection::GetTimelineSnapValues(std::vector<float>& values) const {
    for (const TVAction* action : FItems) values.insert(values.end(), {action->AbsoluteA(), action->AbsoluteB()});
}

void TVActionCollection::DrawTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const {
    for (const TVAction* action : FItems) action->DrawTo(canvas, rect, pixelsPerMill);
}

void TVActionCollection::PaintLinesTo(TD2DCanvas& canvas, const TMatrix& m) const {
    const TVHandle* previous = &FMedia.HandleBasic();
    for (const TVAction* action : FItems) {
        action->HandleData().PaintLineTo(canvas, m, previous);
        previous = &action->HandleData();
    }
}
