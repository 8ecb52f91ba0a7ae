#include "model/selection/UVSelection.h"

#include <algorithm>

#include "media/resources/UVResourceCollection.h"
#include "model/groups/UVGroup.h"
#include "model/items/UTimelineMarks.h"
#include "model/movie/UVEnvironmentVariables.h"
#include "model/transitions/UVTransition.h"
#include "platform/base/UAttempt.h"
#include "platform/base/UScope.h"
#include "platform/document/UJson.h"

namespace {

constexpr std::chrono::milliseconds kAnimationPause{30};

template <class T>
T* OnlyOf(const std::vector<T*>& list) {
    return list.size() == 1 ? list.front() : nullptr;
}

template <class T>
void Follow(std::vector<T*>& list, T* object) {
    if (!object) return;
    if (object->Selected()) {
        list.push_back(object);
    } else {
        std::erase(list, object);
    }
}

TDocument LibraryItemOf(const std::vector<TVMedia*>& medias) {
    // The copies are only written, so they open no file; and they are to serve in any movie, wherever that lies.
    const TScopedValue noLoading(VResourceCollection().Enabled, false);
    const TScopedValue noRoot(VEnvironmentVariables().Macros, TPathMacros::DepotOnly);

    TVGroup copies;
    for (const TVMedia* media : medias) media->DuplicateInto(copies);
    copies.Sort();

    const float start = copies.Children().First()->A();
    for (TVMedia* copy : copies.Children()) copy->ShiftTime(-start);
    const TPointF center = copies.BoundsRect().CenterPoint();
    copies.TranslateChildren(-center.X, -center.Y);
    return {{"Objects", copies.SaveChildren()}};
}

}  // namespace

TVMedia* TVSelection::Media() const {
    return OnlyOf(FMedias);
}

TVTransition* TVSelection::Transition() const {
    return OnlyOf(FTransitions);
}

TVAction* TVSelection::Action() const {
    return OnlyOf(FActions);
}

void TVSelection::Update(const TVSender& sender) {
    Follow(FMedias, sender.Media());
    Follow(FTransitions, sender.Transition());
    Follow(FActions, sender.Action());
}

void TVSelection::Sort() {
    std::ranges::stable_sort(FMedias, {}, &TVMedia::A);
}

void TVSelection::DeleteMedias() {
    // Each deletion deselects, which takes the item off the list.
    while (!FMedias.empty()) FGroup.Delete(*FMedias.back());
}

void TVSelection::DeleteActions() {
    while (!FActions.empty()) FActions.back()->Collection().Delete(*FActions.back());
}

void TVSelection::Animate() {
    if (!FMedias.empty()) AnimateDropIn(FMedias, &FGroup, kAnimationPause);
}

bool TVSelection::Save(const QString& fileName) {
    FLastError.clear();
    return !FMedias.empty() && Attempt(FLastError, [&] { SaveJsonFile(fileName, LibraryItemOf(FMedias)); });
}
