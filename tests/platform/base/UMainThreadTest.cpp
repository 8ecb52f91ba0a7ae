#include "platform/base/UMainThread.h"

#include "support/UTestSupport.h"

TEST(MainThreadInbox, RunsInOrderUntilItDies) {
    auto inbox = std::make_unique<TMainThreadInbox>();
    std::string ran;
    std::jthread([&] {
        inbox->Post([&] { ran += 'a'; });
        inbox->Post([&] {
            inbox.reset();
            ran += 'b';
        });
        inbox->Post([&] { ran += 'c'; });
    }).join();
    EXPECT_EQ(ran, "");

    FlushEvents();

    EXPECT_EQ(ran, "ab");
}
