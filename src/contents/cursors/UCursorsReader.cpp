#include "contents/cursors/UCursorsReader.h"

#include <algorithm>

namespace {

TCursorsReaderClicks LastClicks(const std::vector<TCursorClick>& clicks, std::int64_t target, int backtrack) {
    TCursorsReaderClicks recent;
    const auto future = std::ranges::upper_bound(clicks, target, {}, &TCursorClick::Time);
    for (auto click = std::make_reverse_iterator(future); click != clicks.rend(); ++click) {
        const std::int64_t elapsed = target - click->Time;
        if (elapsed > backtrack) break;
        recent.push_back({static_cast<int>(elapsed), click->X, click->Y});
    }
    return recent;
}

}  // namespace

TCursorsReader::TCursorsReader(const QString& fileName) : FFilename(fileName), FTrack(LoadCursorTrack(fileName)) {}

const TCursorSample& TCursorsReader::Seek(std::int64_t target) const {
    const auto future = std::ranges::upper_bound(FTrack.Samples, target, {}, &TCursorSample::Time);
    return future == FTrack.Samples.begin() ? *future : *std::prev(future);
}

const TCursorsPointer& TCursorsReader::PointerOf(const TCursorSample& sample) const {
    return FTrack.Pointers.Items()[sample.PointerIndex];
}

TCursorsReaderClicks TCursorsReader::GetLastLeftClicks(std::int64_t target, int backtrack) const {
    return LastClicks(FTrack.LeftClicks, target, backtrack);
}

TCursorsReaderClicks TCursorsReader::GetLastRightClicks(std::int64_t target, int backtrack) const {
    return LastClicks(FTrack.RightClicks, target, backtrack);
}

TClickSoundStep TCursorsReader::GetLastLeftClickSound(std::int64_t clock, int duration, int& lastIndex) const {
    const std::vector<TCursorClick>& clicks = FTrack.LeftClicks;
    const auto sounds = [&](int index) {
        return clicks[index].Time <= clock && clock <= clicks[index].Time + duration;
    };
    if (lastIndex >= 0 && sounds(lastIndex)) return TClickSoundStep::Continue;
    while (lastIndex + 1 < std::ssize(clicks) && clicks[lastIndex + 1].Time <= clock) {
        if (sounds(++lastIndex)) return TClickSoundStep::StartOver;
    }
    return TClickSoundStep::Silence;
}
