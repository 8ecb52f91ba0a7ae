// Which canvas items of a group take part at this moment, and how they are stacked.
#pragma once

#include <vector>

class TVActionContent;
class TVGroup;

enum TVSurfaceEnumIterate { iterateActive, iterateSelected };
enum TVSurfaceEnumDirection { directionForward, directionBackward };

struct TVSurfaceEnumHelper {
    /// The visible canvas items under the playhead, or the selected ones. Forward runs from the bottom of the stack:
    /// the median row, the rows below it from the nearest outwards, then the rows above it likewise.
    static std::vector<TVActionContent*> Iterate(const TVGroup& group, TVSurfaceEnumIterate iterate,
                                                 TVSurfaceEnumDirection direction);
};
