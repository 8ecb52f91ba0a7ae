#include "model/items/UVPoseChange.h"

#include <set>

#include "model/actions/UVAction.h"
#include "model/items/UVActionContent.h"
#include "model/selection/UVSelection.h"

TVPoseChange::TVPoseChange(TVActionContent& item)
    : FItem(&item), FBefore(static_cast<const TVActionContent&>(item).Basic()) {}

void TVPoseChange::Announce(TVMessage also) const {
    TVActionContent* item = FItem;
    if (!item) return;
    const TVBasic now = static_cast<const TVActionContent&>(*item).Basic();
    const struct {
        TVMessage message;
        bool changed;
    } parts[] = {
        {messageActionContentTranslated, now.Translation() != FBefore.Translation()},
        {messageActionContentRotatedZ, now.RotationZ != FBefore.RotationZ},
        {messageActionContentScaled, now.Scale != FBefore.Scale},
    };
    for (const auto& [message, changed] : parts) {
        if (changed && message != also) Broadcast(item, message);
    }
    if (also != messageNone) Broadcast(item, also);
}

TVPoseChanges::TVPoseChanges(const TVSelection& selection) {
    std::set<const TVActionContent*> taken;
    const auto take = [&](TVActionContent* item) {
        if (item && taken.insert(item).second) FChanges.emplace_back(*item);
    };
    for (TVMedia* item : selection.Medias()) take(dynamic_cast<TVActionContent*>(item));
    for (const TVAction* action : selection.Actions()) take(&action->Media());
}

void TVPoseChanges::Announce() const {
    for (const TVPoseChange& change : FChanges) change.Announce();
}
