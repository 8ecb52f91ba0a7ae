#include "recorder/capture/UCursorsWritter.h"

namespace recorder {

bool TCursorsWritter::CanPush(TCursorState state, QPoint point) const {
    return FLast != std::pair(state, point);
}

void TCursorsWritter::Push(std::int64_t timestamp, TCursorState state, QPoint point, int pointerIndex) {
    const TCursorClick click{timestamp, point.x(), point.y()};
    if (state == TCursorState::LeftClick) FTrack.LeftClicks.push_back(click);
    if (state == TCursorState::RightClick) FTrack.RightClicks.push_back(click);
    FTrack.Samples.push_back({timestamp, point.x(), point.y(), pointerIndex});
    FLast = {state, point};
}

}  // namespace recorder
