#include "contents/cursors/UCursorsReader.h"

#include "support/UTestRecording.h"
#include "support/UTestSupport.h"

namespace {

TCursorsReader ReaderOf(const TCursorTrack& track) {
    SaveCursorTrack(ScratchPath("Desktop.cursors"), track);
    return TCursorsReader(ScratchPath("Desktop.cursors"));
}

}  // namespace

TEST(CursorsReader, FindsTheLastSampleUpToATime) {
    const TCursorsReader reader = ReaderOf(TrackOf({{10, 0}, {40, 1}, {80, 2}, {80, 3}, {120, 4}}));
    for (const auto& [time, x] : {std::pair{100, 3}, {20, 0}, {500, 4}, {80, 3}, {79, 1}, {0, 0}}) {
        EXPECT_EQ(reader.Seek(time).X, x) << time;
    }
}

TEST(CursorsReader, CollectsTheClicksOfAWindowWithBothItsEnds) {
    const TCursorsReader reader = ReaderOf(TrackOf({{}}, {{1000, 1, 2}, {1400, 3, 4}}, {{1200, 5, 6}}));
    const struct {
        int time;
        TCursorsReaderClicks clicks;
    } cases[] = {{999, {}}, {1000, {{0, 1, 2}}}, {1600, {{200, 3, 4}, {600, 1, 2}}}, {1601, {{201, 3, 4}}}, {2100, {}}};
    for (const auto& [time, clicks] : cases) EXPECT_EQ(reader.GetLastLeftClicks(time, 600), clicks) << time;
    EXPECT_EQ(reader.GetLastRightClicks(1500, 600), (TCursorsReaderClicks{{300, 5, 6}}));
}

TEST(CursorsReader, ASoundRunsToItsEndBeforeTheNextClickGetsItsTurn) {
    using enum TClickSoundStep;
    const TCursorsReader reader = ReaderOf(TrackOf({{}}, {{100}, {1000}, {1100}}));
    int lastIndex = -1;
    for (const auto& [clock, step] : {std::pair{900, Silence},
                                      {1000, StartOver},
                                      {1100, Continue},
                                      {1300, Continue},
                                      {1350, StartOver},
                                      {1400, Continue},
                                      {1500, Silence}}) {
        EXPECT_EQ(reader.GetLastLeftClickSound(clock, 300, lastIndex), step) << clock;
    }
}
