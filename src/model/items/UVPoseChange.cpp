#include "model/items/UVPoseChange.h"

#include "model/items/UVActionContent.h"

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
