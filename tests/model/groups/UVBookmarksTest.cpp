#include "model/groups/UVBookmarks.h"

#include "support/UTestSupport.h"

TEST(Bookmarks, OpenFillsTheSlotsItHasValuesFor) {
    TVBokmarks bookmarks;
    EXPECT_EQ(bookmarks.Save(), TArray(10, -1.0));
    EXPECT_FALSE(bookmarks.Available());

    bookmarks.SetValues(2, -0.5f);
    EXPECT_TRUE(bookmarks.Available());
    bookmarks.Open({1000, 2500.0});
    EXPECT_EQ(bookmarks.Save(), (TArray{1000.0, 2500.0, -0.5, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0}));
}

TEST(Bookmarks, HasOnlyTenSlots) {
    TVBokmarks bookmarks;
    bookmarks.Open(TArray(25, 7.0));
    bookmarks.SetValues(10, 5);
    bookmarks.SetValues(-1, 5);

    EXPECT_EQ(bookmarks.Save(), TArray(10, 7.0));
    EXPECT_EQ(bookmarks.Values(10), -1);
    EXPECT_EQ(bookmarks.Values(-1), -1);
}
