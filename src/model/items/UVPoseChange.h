// Telling what a change did to an item's pose. The panels follow a pose by these messages alone, so every change of
// it, by whatever way, is told here rather than by a message that each way names for itself.
#pragma once

#include <vector>

#include "foundation/bus/UUtilsBroadcast.h"
#include "foundation/math/UVBasic.h"
#include "platform/base/UObserver.h"

class TVActionContent;
class TVSelection;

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

/// The changes of the items that an edit of a selection can move: the selected items and those whose actions are
/// selected, each once.
class TVPoseChanges {
public:
    explicit TVPoseChanges(const TVSelection& selection);

    /// Each item's own, in the order of the selection.
    void Announce() const;

private:
    std::vector<TVPoseChange> FChanges;
};
