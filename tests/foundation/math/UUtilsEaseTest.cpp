#include "foundation/math/UUtilsEase.h"

#include "foundation/math/UVBasic.h"
#include "support/UTestSupport.h"

TEST(Ease, EveryCurvePassesThroughItsOwnPoints) {
    // The share of the change after a quarter and after three quarters of the time, by ordinal.
    const float shares[][2] = {
        {0.25f, 0.75f},         {0.0625f, 0.5625f},     {0.4375f, 0.9375f},     {0.125f, 0.875f},
        {0.015625f, 0.421875f}, {0.578125f, 0.984375f}, {0.0625f, 0.9375f},     {0.003906f, 0.316406f},
        {0.683594f, 0.996094f}, {0.03125f, 0.96875f},   {0.000977f, 0.237305f}, {0.762695f, 0.999023f},
        {0.015625f, 0.984375f}, {0.076120f, 0.617317f}, {0.382683f, 0.923880f}, {0.146447f, 0.853553f},
        {0.005524f, 0.176777f}, {0.823223f, 0.994476f}, {0.015625f, 0.984375f}, {0.031754f, 0.338562f},
        {0.661438f, 0.968246f}, {0.066987f, 0.933013f},
    };
    for (std::uint8_t ordinal = 0; ordinal <= kLastEaseType; ++ordinal) {
        SCOPED_TRACE(EaseTypeNames[ordinal]);
        const TEaseType curve{ordinal};
        EXPECT_NEAR(Ease(25, 5, 10, 100, curve), 5 + 10 * shares[ordinal][0], 1e-4);
        EXPECT_NEAR(Ease(75, 5, 10, 100, curve), 5 + 10 * shares[ordinal][1], 1e-4);
        if (curve >= tteaseInExpo && curve <= tteaseInOutExpo) continue;
        EXPECT_EQ(Ease(0, 5, 10, 100, curve), 5);
        EXPECT_EQ(Ease(100, 5, 10, 100, curve), 15);
    }
}

TEST(Ease, ExponentialCurvesMissTheirEnds) {
    EXPECT_EQ(Ease(0, 0, 1, 1, tteaseInExpo), 1 / 1024.0f);
    EXPECT_EQ(Ease(1, 0, 1, 1, tteaseOutExpo), 1023 / 1024.0f);
    EXPECT_EQ(Ease(1, 0, 1, 1, tteaseInOutExpo), 2047 / 2048.0f);
}

TEST(Ease, BadArgumentsGiveANumber) {
    EXPECT_EQ(Ease(0, 5, 10, 0, tteaseInQuad), 15);
    EXPECT_EQ(Ease(25, 0, 100, 100, TEaseType{22}), 25);
    EXPECT_EQ(Ease(100.001f, 5, 10, 100, tteaseInCirc), 15);
}

TEST(Basic, RotationTakesTheShortWayRound) {
    const struct {
        float from, to, quarterWay;
    } cases[] = {{350, 10, 355}, {10, 350, 5}, {0, 180, 315}, {180, 0, 225}, {358, 38, 8}};
    for (const auto& [from, to, quarterWay] : cases) {
        const TVBasic between = TVBasic{.RotationZ = from}.Interpolate({.RotationZ = to}, 1, 4, ttlinearTween);
        EXPECT_EQ(between.RotationZ, quarterWay) << from << " to " << to;
    }
}

TEST(Basic, OpensWhatItSavesAndAbsentKeysAsZero) {
    const TVBasic saved{1, 2, 3, 4, 0.5f};
    TVBasic opened;
    opened.Open(saved.Save());
    EXPECT_EQ(opened, saved);

    opened.Open({});
    EXPECT_EQ(opened, (TVBasic{0, 0, 0, 0, 0}));
}
