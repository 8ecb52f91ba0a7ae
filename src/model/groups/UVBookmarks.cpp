#include "model/groups/UVBookmarks.h"

#include <algorithm>

#include "model/items/UStoredValues.h"

bool TVBokmarks::Available() const {
    return std::ranges::any_of(FValues, [](float value) { return value > kEmpty; });
}

void TVBokmarks::SetValues(int index, float value) {
    if (IsSlot(index)) FValues[index] = value;
}

void TVBokmarks::Open(const TArray& array) {
    const std::size_t count = std::min(array.size(), FValues.size());
    for (std::size_t slot = 0; slot < count; ++slot) FValues[slot] = OpenTime(array[slot]);
}
