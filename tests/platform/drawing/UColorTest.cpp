#include "platform/drawing/UColor.h"

#include "support/UTestSupport.h"

TEST(AdjustLuma, MovesOnAScaleOf240AndKeepsTheHue) {
    const struct {
        TColor color;
        int amount;
        TColor expected;
    } cases[] = {
        {kRed, -60, 0x000080},    {kRed, 60, 0x8080FF},    {0x00FF00, -60, 0x008000}, {0xFF00FF, 60, 0xFF80FF},
        {kWhite, -120, 0x7F7F7F}, {0xE89C00, 500, kWhite}, {0xE89C00, -500, kBlack},  {0xE89C01, 0, 0xE89C01},
    };
    for (const auto& [color, amount, expected] : cases) {
        EXPECT_EQ(AdjustLuma(color, amount), expected) << std::hex << color << std::dec << " by " << amount;
    }
    EXPECT_THAT(AdjustLuma(AdjustLuma(0xE89C00, -30), 30), ColorNear(0xE89C00, 3));
}
