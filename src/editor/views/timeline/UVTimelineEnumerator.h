// The children of a group that lie in a window of time.
#pragma once

#include <vector>

#include "foundation/math/UUtilsMath.h"
#include "model/groups/UVGroup.h"

struct TVTimelineEnumHelper {
    /// In child order, hidden and locked ones included. An item that only touches the window is left out.
    static std::vector<TVMedia*> Iterate(const TVGroup& group, float rangeA, float rangeB) {
        std::vector<TVMedia*> items;
        for (TVMedia* child : group.Children()) {
            if (RangesOverlap(child->A(), child->B(), rangeA, rangeB)) items.push_back(child);
        }
        return items;
    }

    /// Those of `items` that are of the class, visible and unlocked: the ones whose parts can be grabbed.
    template <class TItem>
    static std::vector<TItem*> Editable(const std::vector<TVMedia*>& items) {
        std::vector<TItem*> editable;
        for (TVMedia* item : items) {
            auto* cast = dynamic_cast<TItem*>(item);
            if (cast && item->Visible() && !item->Locked()) editable.push_back(cast);
        }
        return editable;
    }
};
