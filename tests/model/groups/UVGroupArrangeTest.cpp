#include <random>

#include "foundation/math/UUtilsMath.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

using testing::ElementsAre;

TEST(Arrange, APushedMedianItemCarriesWhatStartedDuringIt) {
    TVGroup root;
    const TTestBox& early = AddBox(root, -300, 1700, 21);
    const TTestBox& pushed = AddBox(root, 1800, 3000);
    const TTestBox& carried = AddBox(root, 1800, 1900, -55);
    TTestBox& selected = AddBox(root, 1900, 2000, 55);
    const TTestBox& later = AddBox(root, 3000, 3100, 55);
    const TTestBox& floating = AddBox(root, -500, 0, 22);
    selected.SetSelected(true);
    root.Bookmarks().SetValues(0, 1800);
    root.Bookmarks().SetValues(1, 3000);

    EXPECT_TRUE(root.Arrange(false));

    EXPECT_THAT((std::array{early.A(), early.B(), early.Y(), pushed.A(), pushed.B()}),
                ElementsAre(0, 2000, 0, 2000, 3200));
    EXPECT_THAT((std::array{carried.A(), selected.A(), later.A(), floating.A(), floating.B(), floating.Y()}),
                ElementsAre(2000, 1900, 3000, 0, 500, 55));
    EXPECT_THAT((std::array{root.Bookmarks().Values(0), root.Bookmarks().Values(1), root.Bookmarks().Values(2)}),
                ElementsAre(2000, 3000, -1));
    EXPECT_TRUE(std::ranges::is_sorted(root.Children(), {}, &TVMedia::A));
}

TEST(Arrange, EachItemLandsJustBeyondTheNearerOnesThatItOverlaps) {
    std::mt19937 random(7);
    const auto upTo = [&](unsigned limit) { return static_cast<float>(random() % (limit + 1)); };
    TVGroup root;
    std::vector<TVMedia*> nearestFirst;
    for (int i = 0; i < 400; ++i) {
        const float a = upTo(100) * 100;
        const float distance = i < 390 ? 30.0f + i : kUnplacedBelow * (i - 389);
        nearestFirst.push_back(&AddBox(root, a, a + upTo(8) * 100, i % 2 ? distance : -distance));
        nearestFirst.back()->SetTall(30 + upTo(2) * 5);
    }

    root.Arrange(false);

    for (int i = 0; i < std::ssize(nearestFirst); ++i) {
        const TVMedia& item = *nearestFirst[i];
        float reach = 22;
        for (int j = i % 2; j < i; j += 2) {
            const TVMedia& nearer = *nearestFirst[j];
            if (!RangesOverlap(item.A(), item.B(), nearer.A(), nearer.B())) continue;
            reach = std::max(reach, std::abs(nearer.Y()) + nearer.Tall() / 2);
        }
        ASSERT_EQ(item.Y(), (i % 2 ? 1 : -1) * (reach + 18 + item.Tall() / 2)) << i;
    }
    EXPECT_FALSE(root.Arrange(false));
}

TEST(Arrange, LeavesNoRoundingErrorForTheNextOne) {
    TVGroup root;
    for (int i = 0; i < 200; ++i) AddBox(root, i * 0.7f, i * 0.7f + 3333.37f);
    EXPECT_TRUE(root.Arrange(false));
    EXPECT_FALSE(root.Arrange(false));
}

TEST(Arrange, AnimatesFromTheOldPlacesOnlyWhenSomethingMoves) {
    TVGroup root;
    const TTestBox& box = AddBox(root, 0, 1000, -200);
    std::vector<float> shown;
    const TVSubscription subscription([&](const TVSender&, TVMessage) { shown.push_back(box.Y()); });

    EXPECT_TRUE(root.Arrange(true));
    EXPECT_EQ(box.Y(), -55);
    EXPECT_FALSE(root.Arrange(true));

    ASSERT_EQ(shown.size(), 12u);
    EXPECT_EQ(shown.front(), -200);
    EXPECT_NEAR(shown.back(), -55, 1);
}
