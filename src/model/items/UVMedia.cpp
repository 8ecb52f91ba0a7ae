#include "model/items/UVMedia.h"

#include <array>

#include "foundation/math/UUtilsMath.h"
#include "model/groups/UVGroup.h"
#include "model/items/UStoredValues.h"
#include "model/selection/UVSelection.h"
#include "platform/base/UNumbers.h"

namespace {

TVMedia::TMaker& MakerOf(TVMediaType mediaType) {
    static std::array<TVMedia::TMaker, kLastMediaType + 1> makers = {nullptr, TVMedia::Make<TVGroup>};
    return makers.at(mediaType);
}

void ApplyToChildren(const TVGroup& group, const TVMedia& source, int verb, TVMediaApplyToAll kind) {
    for (TVMedia* child : group.Children()) {
        if (kind == applyToMovie && child->MediaType() == mediaGroup)
            ApplyToChildren(static_cast<const TVGroup&>(*child), source, verb, kind);
        if (child->MediaType() == source.MediaType() && child != &source) child->ApplyFrom(source, verb);
    }
}

}  // namespace

void TVMedia::RegisterClass(TVMediaType mediaType, TMaker maker) {
    MakerOf(mediaType) = maker;
}

TVMedia* TVMedia::CreateClass(TVMediaType mediaType, TVGroup& group) {
    const TMaker maker = mediaType <= kLastMediaType ? MakerOf(mediaType) : nullptr;
    return maker ? &group.Adopt(Construct(maker)) : nullptr;
}

std::unique_ptr<TVMedia> TVMedia::Construct(TMaker maker) {
    std::unique_ptr<TVMedia> item = maker();
    item->FMaker = maker;
    item->FinishConstruction();
    return item;
}

void TVMedia::FinishConstruction() {
    MakeTimelineHandles();
}

void TVMedia::Dispose() {
    SetSelected(false);
    Broadcast(this, messageMediaDestroy);
    DropObservers();
}

void TVMedia::MakeTimelineHandles() {
    // Every selected item follows the dragged edge by the same amount.
    const auto moveSelected = [this](float (TVMedia::*move)(float), float delta) {
        for (TVMedia* item : FGroup->Selection().Medias()) (item->*move)(delta);
    };
    const auto start = [this] { return TPointF{A(), FY}; };
    const auto end = [this] { return TPointF{B(), FY}; };
    const auto moveStart = [=, this](TPointF target) { moveSelected(&TVMedia::MoveA, target.X - FCloneA); };
    const auto moveEnd = [=, this](TPointF target) { moveSelected(&TVMedia::MoveB, target.X - FCloneB); };
    FTimelineHandles.Add(TimelineHandle(kTimelineHandleSize, start, moveStart));
    FTimelineHandles.Add(TimelineHandle(kTimelineHandleSize, end, moveEnd));
}

void TVMedia::SetGroup(TVGroup& group) {
    if (&group == FGroup) return;
    // The old group's selection must not keep an item that it no longer hears from.
    SetSelected(false);
    group.Adopt(FGroup->FChildren.Extract(this));
}

int TVMedia::Index() const {
    return FGroup ? FGroup->Children().IndexOf(this) : -1;
}

float TVMedia::GroupPlayhead() const {
    return FGroup ? FGroup->Playhead : 0;
}

void TVMedia::SetSpan(float a, float b) {
    SetA(a);
    SetB(b);
}

float TVMedia::Tall() const {
    return std::abs(FY) < MedianTall() / 2 ? MedianTall() : FTall;
}

void TVMedia::TryPlaceOnMedian() {
    const auto isInTheWay = [this](const TVMedia* other) {
        return other->FY == 0 && RangesOverlap(A(), B(), other->A(), other->B());
    };
    if (FY != 0 && std::ranges::none_of(FGroup->Children(), isInTheWay)) FY = 0;
}

void TVMedia::SetTitle(const QString& title) {
    if (title != DefaultTitle()) FTitle = title;
}

void TVMedia::SetSelected(bool selected) {
    if (std::exchange(FSelected, selected) != selected) AnnounceSelection(this);
}

void TVMedia::AnnounceSelection(const TVSender& sender) const {
    if (FGroup) FGroup->Selection().Update(sender);
    Broadcast(sender, messageUpdateSelection);
}

void TVMedia::Open(const TDocument& doc, bool /*loadResources*/) {
    FTitle = doc["Title"].ToString();
    SetA(OpenTime(doc["A"]));
    SetB(OpenTime(doc["B"]));
    FY = doc["Y"].ToSingle();
    // A row only decides the order of stacking, so one that is no number costs no more than that.
    if (std::isnan(FY)) FY = kUnplacedAbove;
    FLocked = doc["Locked"].ToBoolean();
    FVisible = doc["Visible"].ToBoolean();
}

TDocument TVMedia::Save() const {
    if (!FGroup) return {};
    return {{"_type", FType}, {"Title", FTitle},   {"A", A()},           {"B", B()},
            {"Y", FY},        {"Locked", FLocked}, {"Visible", FVisible}};
}

void TVMedia::Assign(const TVMedia& source) {
    FTitle = source.Title();
    SetSpan(source.A(), source.B());
    FY = source.FY;
    FLocked = source.FLocked;
    FVisible = source.FVisible;
}

TVMedia& TVMedia::DuplicateInto(TVGroup& group) const {
    // The copy joins only when it is complete, so a group copied into itself does not meet its own copy.
    std::unique_ptr<TVMedia> copy = Construct(FMaker);
    copy->Assign(*this);
    return group.Adopt(std::move(copy));
}

void TVMedia::ApplyToAll(int verb, TVMediaApplyToAll kind) const {
    const TVGroup* scope = FGroup;
    while (kind == applyToMovie && scope->Group()) scope = scope->Group();
    ApplyToChildren(*scope, *this, verb, kind);
}

bool TVMedia::CanResize() const {
    return FCapabilities.Contains(mediaCanResize) && !FLocked && FVisible;
}

bool TVMedia::CanSplit() const {
    return FCapabilities.Contains(mediaCanSplit) && InRangeExclusive(GroupPlayhead(), A(), B());
}

bool TVMedia::CanTrim() const {
    return FCapabilities.Contains(mediaCanTrim) && InRangeExclusive(GroupPlayhead(), A(), B());
}

TVMedia& TVMedia::Split() {
    TVMedia& copy = Duplicate();
    copy.TrimLeft();
    copy.SetSelected(true);
    TrimRight();
    SetSelected(false);
    FGroup->Sort();
    return copy;
}

void TVMedia::TrimLeft() {
    SetA(GroupPlayhead());
}

void TVMedia::TrimRight() {
    SetB(GroupPlayhead());
}

void TVMedia::Clone() {
    FCloneA = A();
    FCloneB = B();
    FCloneY = FY;
}

void TVMedia::RestoreClone() {
    SetSpan(FCloneA, FCloneB);
    FY = FCloneY;
}

float TVMedia::MoveA(float delta) {
    SetA(Clamp(FCloneA + delta, 0, B() - kMinDuration));
    return A();
}

float TVMedia::MoveB(float delta) {
    SetB(std::max(FCloneB + delta, A() + kMinDuration));
    return B();
}

void TVMedia::GetTimelineSnapValues(std::vector<float>& values) const {
    values.insert(values.end(), {A(), B()});
}
