#include "platform/desktop/UHotKey.h"

#include "support/UTestDisplay.h"
#include "support/UTestSupport.h"

TEST(HotKeyOnDisplay, FiresWithAnyLocksAndPassesToTheNextHolder) {
    std::string presses;
    std::optional<TGlobalHotKey> holder(std::in_place, 2, [&] { presses += 'a'; });
    EXPECT_FALSE(TGlobalHotKey(2, [] {}).IsRegistered());

    XDoTool("key F2 ctrl+F3 ctrl+F2 Num_Lock Caps_Lock ctrl+F2 Num_Lock Caps_Lock");
    ASSERT_TRUE(WaitUntil([&] { return presses == "aa"; }));

    holder.emplace(2, [&] {
        holder.reset();
        presses += 'b';
    });
    ASSERT_TRUE(holder->IsRegistered());
    XDoTool("key ctrl+F2");
    EXPECT_TRUE(WaitUntil([&] { return presses == "aab"; }));
}
