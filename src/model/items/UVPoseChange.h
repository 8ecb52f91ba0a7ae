// Telling what a change did to an item's pose. The panels follow a pose by these messages alone, so every change of
// it, by whatever way, is told here rather than by a message that each way names for itself.
#pragma once

#include "foundation/bus/UUtilsBroadcast.h"
#include "foundation/math/UVBasic.h"
#include "platform/base/UObserver.h"

class TVActionContent;

/// Takes the pose in effect at the playhead when it is made.
class TVPoseChange {
public:
    explicit TVPoseChange(TVActionContent& item);

    /// From the item: `messageActionContentTranslated`, `messageActionContentRotatedZ` and
    /// `messageActionContentScaled`, each when its part of the pose now differs, and `also` in any case. Nothing once
    /// the item is gone.
    void Announce(TVMessage also = messageNone) const;

private:
    TObserver<TVActionContent> FItem;
    TVBasic FBefore;
};
