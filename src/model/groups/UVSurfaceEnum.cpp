#include "model/groups/UVSurfaceEnum.h"

#include "foundation/math/UUtilsMath.h"
#include "model/groups/UVGroup.h"

std::vector<TVActionContent*> TVSurfaceEnumHelper::Iterate(const TVGroup& group, TVSurfaceEnumIterate iterate,
                                                           TVSurfaceEnumDirection direction) {
    // Every child is looked at: in the middle of an edit they need not be in the order of their starts.
    std::vector<TVActionContent*> items;
    for (TVMedia* child : group.Children()) {
        const bool takesPart =
            iterate == iterateActive ? InRangeHalfOpen(group.Playhead, child->A(), child->B()) : child->Selected();
        if (!takesPart || !child->Visible()) continue;
        if (auto* content = dynamic_cast<TVActionContent*>(child)) items.push_back(content);
    }

    std::ranges::stable_sort(items, {},
                             [](const TVMedia* item) { return std::pair(item->Y() < 0, std::abs(item->Y())); });
    if (direction == directionBackward) std::ranges::reverse(items);
    return items;
}
