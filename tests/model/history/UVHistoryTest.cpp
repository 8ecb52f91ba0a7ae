#include "model/history/UVHistory.h"

#include <random>

#include "media/resources/UVResourceCollection.h"
#include "model/movie/UVMovie.h"
#include "support/UTestClip.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

using testing::ElementsAre;

namespace {

TTestBox& Box() {
    return static_cast<TTestBox&>(*VMovie().Root().Children().First());
}

void Edit(TColor color) {
    VHistory().Push();
    Box().Color = color;
}

/// What the user is to see: the distinct states in their order, and a place among them.
struct TPlainHistory {
    void Store() {
        if (At < 0 || States[At] != Shown) {
            States.resize(++At);
            States.push_back(Shown);
        }
        if (States.size() > TVHistory::kMax) {
            States.erase(States.begin());
            --At;
        }
    }
    void Edit(TColor color) {
        States.resize(At + 1);
        Store();
        Shown = color;
    }
    void Go(int place) {
        if (place >= 0 && place < std::ssize(States)) Shown = States[At = place];
    }

    TColor Shown = kRed;
    std::vector<TColor> States;
    int At = -1;
};

TEST(History, AnySequenceShowsWhatAPlainListPredicts) {
    AddBox(VMovie().Root());
    TPlainHistory plain;
    std::mt19937 random(5);
    for (int step = 0; step < 2400; ++step) {
        // Spells of mostly editing overflow the list; spells of only travelling reach both of its ends.
        const bool editing = step % 1200 < 700;
        const unsigned dice = random() % 10;
        if (editing && dice < 8) {
            const TColor color = static_cast<TColor>(random() % 5);  // Often no change at all.
            Edit(color);
            plain.Edit(color);
        } else if (dice < 9) {
            VHistory().Undo();
            if (plain.At >= 0) plain.Store();
            plain.Go(plain.At - 1);
        } else {
            VHistory().Redo();
            plain.Go(plain.At + 1);
        }
        ASSERT_EQ(Box().Color, plain.Shown) << step;
        ASSERT_EQ(VHistory().ItemIndex(), plain.At) << step;
        ASSERT_EQ(VHistory().Count(), std::ssize(plain.States)) << step;
    }
    EXPECT_EQ(VHistory().Count(), TVHistory::kMax);
    EXPECT_LE(VHistory().ItemIndex(), 1);
}

TEST(History, AnnouncesOnlyWhatHappens) {
    AddBox(VMovie().Root());
    std::vector<TVMessage> heard;
    const TVSubscription listener([&](const TVSender&, TVMessage message) {
        if (message >= messageHistoryReset) heard.push_back(message);
    });
    TVHistory& history = VHistory();

    history.Undo();
    history.SetItemIndex(0);
    history.Push();
    Edit(kGreen);
    history.Redo();
    history.Restore(1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(messageHistoryPush));
    EXPECT_TRUE(history.CanUndo() && !history.CanTravel());

    history.Undo();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(messageHistoryPush, messageHistoryRestore));
    EXPECT_TRUE(!history.CanUndo() && history.CanRedo() && history.CanTravel());

    history.Clear();
    EXPECT_THAT(heard, ElementsAre(messageHistoryReset));
    EXPECT_FALSE(history.CanUndo() || history.CanRedo());
}

TEST(History, EveryPushAndRestoreMarksTheMovieModifiedButLookingDoesNot) {
    AddBox(VMovie().Root());
    const auto modifies = [](const std::function<void()>& action) {
        VMovie().SetModified(false);
        action();
        return VMovie().Modified();
    };
    EXPECT_TRUE(modifies([] { VHistory().Push(); }));
    EXPECT_TRUE(modifies([] { Edit(kGreen); })) << "also when the snapshot is there already";
    EXPECT_FALSE(modifies([] { VHistory().PushIfEdited(); }));
    EXPECT_TRUE(modifies([] { VHistory().SetItemIndex(-7); }));
    EXPECT_EQ(Box().Color, kRed);
    EXPECT_TRUE(modifies([] { VHistory().Redo(); }));
    EXPECT_EQ(Box().Color, kGreen);
}

TEST(History, ASnapshotThatRestoringRearrangesDoesNotTrapUndo) {
    AddBox(VMovie().Root());
    VHistory().Push();
    AddBox(VMovie().Root(), 0, 1000, kUnplacedAbove);
    VMovie().Root().Bookmarks().SetValues(0, 5);
    Edit(kGreen);

    VHistory().Undo();
    VHistory().Undo();
    EXPECT_EQ(VMovie().Root().Children().Count(), 1);
    EXPECT_FALSE(VMovie().Root().Bookmarks().Available());
    EXPECT_EQ(VHistory().Count(), 3);
}

TEST(History, KeepsMediaAcrossSaveAsAndKeepsClipsWhoseMediaAreMissing) {
    TVMovie& movie = VMovie();
    const QString picture = MakePicture("Old/Logo.png");
    const QString missing = MakePicture("Old/Missing.png");
    AddClip(movie.Root(), picture);
    AddClip(movie.Root(), missing);
    ASSERT_TRUE(movie.SaveAs(ScratchPath("Old/Demo.qpx")));
    QFile::remove(missing);
    movie.Init();
    VResourceCollection().Clear();
    ASSERT_TRUE(movie.Open(ScratchPath("Old/Demo.qpx")));
    const TVResource* resource = ClipsOf(movie.Root()).at(0)->Resource();
    ASSERT_NE(resource, nullptr);

    VHistory().Push();
    movie.Root().Clear();
    ASSERT_TRUE(movie.SaveAs(ScratchPath("New/Demo.qpx")));
    VHistory().Undo();

    const auto clips = ClipsOf(movie.Root());
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->Filename(), picture);
    EXPECT_EQ(clips[0]->Resource(), resource);
    EXPECT_EQ(clips[1]->Filename(), missing);
    EXPECT_EQ(clips[1]->Resource(), nullptr);
}

}  // namespace
