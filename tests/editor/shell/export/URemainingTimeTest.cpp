#include "editor/shell/export/URemainingTime.h"

#include "support/UTestSupport.h"

TEST(RemainingTimeText, NamesThePartsThatAreNotZero) {
    const struct {
        int elapsedMs;
        float progress;
        const char* text;
    } cases[] = {{3'605'000, 0.5f, "1 hour and 5 seconds remaining"},
                 {7'261'000, 0.5f, "2 hours, 1 minute and 1 second remaining"},
                 {41'000, 0.25f, "2 minutes and 3 seconds remaining"},
                 {60'000, 0.5f, "1 minute remaining"},
                 {3000, 0.5f, "3 seconds remaining"},
                 {2999, 0.5f, "We are getting there..."},
                 {60'000, 1, "We are getting there..."}};
    for (const auto& [elapsedMs, progress, text] : cases) EXPECT_EQ(RemainingTimeText(elapsedMs, progress), text);
}
