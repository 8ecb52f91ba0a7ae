// The lists of items that the canvas works on, each from the bottom of the stack.
#pragma once

#include "model/groups/UVSurfaceEnum.h"
#include "model/items/UVActionContent.h"

inline std::vector<TVActionContent*> ActiveItems(const TVGroup& group) {
    return TVSurfaceEnumHelper::Iterate(group, iterateActive, directionForward);
}

inline std::vector<TVActionContent*> SelectedItems(const TVGroup& group) {
    return TVSurfaceEnumHelper::Iterate(group, iterateSelected, directionForward);
}

/// The selected items that are not locked.
inline std::vector<TVActionContent*> MovableItems(const TVGroup& group) {
    std::vector<TVActionContent*> items = SelectedItems(group);
    std::erase_if(items, std::mem_fn(&TVMedia::Locked));
    return items;
}
