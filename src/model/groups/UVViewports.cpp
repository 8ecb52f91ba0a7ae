#include "model/groups/UVViewports.h"

#include "model/groups/UVGroup.h"
#include "platform/base/UNumbers.h"

namespace {

/// `side` is -1 for the rows above the median row and 1 for those below.
float RowsExtent(const TVGroup& group, float side) {
    float extent = 0;
    for (const TVMedia* child : group.Children()) {
        const float distance = child->Y() * side;
        if (distance > 0) extent = std::max(extent, distance + child->Tall() / 2);
    }
    return extent;
}

}  // namespace

float TVTimelineViewport::HRange() const {
    return FGroup.ChildrenDuration();
}

float TVTimelineViewport::VRange1() const {
    return RowsExtent(FGroup, -1);
}

float TVTimelineViewport::VRange2() const {
    return RowsExtent(FGroup, 1);
}

int TVTimelineViewport::MedianY() const {
    return Round(Rect.Top + Rect.Height() / 2 - VOffset);
}
