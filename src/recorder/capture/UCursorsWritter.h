// Collecting the cursor track of one session.
#pragma once

#include <QPoint>
#include <optional>

#include "media/recording/UCursorTrack.h"

namespace recorder {

enum class TCursorState { Move, LeftClick, RightClick };

class TCursorsWritter {
public:
    bool Empty() const { return FTrack.Samples.empty(); }
    TCursorsPointerCollection& Collection() { return FTrack.Pointers; }

    /// False when it would only repeat the last sample.
    bool CanPush(TCursorState state, QPoint point) const;
    void Push(std::int64_t timestamp, TCursorState state, QPoint point, int pointerIndex);

    /// Throws `EFileError`.
    void Save(const QString& filename) const { SaveCursorTrack(filename, FTrack); }

private:
    TCursorTrack FTrack;
    std::optional<std::pair<TCursorState, QPoint>> FLast;
};

}  // namespace recorder
