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

/// The colours of the boxes, in their order.
using TState = std::vector<TColor>;

TState Shown() {
    TState colors;
    for (const TVMedia* item : VMovie().Root().Children()) colors.push_back(static_cast<const TTestBox*>(item)->Color);
    return colors;
}

/// What the user is to see: the distinct states in their order, and a place among them.
struct TPlainHistory {
    /// Keeps the display, unless it is what the place holds already.
    void Store() {
        if (At >= 0 && States[At] == Shown) return;
        States.resize(++At);
        States.push_back(Shown);
        if (States.size() > TVHistory::kMax) {
            States.erase(States.begin());
            --At;
        }
    }
    void Edit(TState state) {
        States.resize(At + 1);
        Store();
        Shown = std::move(state);
    }
    void Undo() {
        if (At < 0) return;
        Store();
        Go(At - 1);
    }
    void Redo() { Go(At + 1); }
    void Travel(int place) {
        Store();
        Go(std::clamp(place, 0, static_cast<int>(States.size()) - 1));
    }
    void Go(int place) {
        if (place >= 0 && place < std::ssize(States)) Shown = States[At = place];
    }
    /// Whether a step that way would show something else.
    bool Changes(void (TPlainHistory::*step)()) const {
        TPlainHistory trial = *this;
        (trial.*step)();
        return trial.Shown != Shown;
    }

    TState Shown = {kRed};
    std::vector<TState> States;
    int At = -1;
};

TEST(History, AnySequenceShowsWhatAPlainListPredicts) {
    TVGroup& root = VMovie().Root();
    AddBox(root);
    TVHistory& history = VHistory();
    TPlainHistory plain;
    std::mt19937 random(5);
    bool wasFull = false;
    bool wasAtFirst = false;
    const auto edit = [&](const std::function<void()>& change) {
        history.Push();
        change();
        plain.Edit(Shown());
    };
    for (int step = 0; step < 2400; ++step) {
        // Spells of mostly editing overflow the list; spells of travelling reach both of its ends.
        const bool editing = step % 1200 < 700;
        const unsigned dice = random() % 100;
        const auto color = static_cast<TColor>(random() % 5);
        if (editing && dice < 60) {
            edit([&] { static_cast<TTestBox*>(root.Children().Last())->Color = color; });  // Often no change at all.
        } else if (editing && dice < 75) {
            edit([&] { AddBox(root, step * 1000.0f, step * 1000.0f + 500).Color = color; });
        } else if (editing && dice < 88) {
            edit([&] {
                if (root.Children().Count() > 1) root.Delete(*root.Children().First());
            });
        } else if (!editing && dice < 60) {
            // The time machine stores the display before it travels.
            const int place = static_cast<int>(random() % (history.Count() + 4)) - 2;
            history.PushIfEdited();
            history.SetItemIndex(place);
            plain.Travel(place);
        } else if (dice % 2) {
            history.Undo();
            plain.Undo();
        } else {
            history.Redo();
            plain.Redo();
        }
        ASSERT_EQ(Shown(), plain.Shown) << step;
        ASSERT_EQ(history.ItemIndex(), plain.At) << step;
        ASSERT_EQ(history.Count(), std::ssize(plain.States)) << step;
        ASSERT_EQ(history.CanUndo(), plain.Changes(&TPlainHistory::Undo)) << step;
        ASSERT_EQ(history.CanRedo(), plain.Changes(&TPlainHistory::Redo)) << step;
        ASSERT_EQ(history.CanTravel(), plain.States.size() > 1) << step;
        wasFull |= history.Count() == TVHistory::kMax;
        wasAtFirst |= wasFull && history.ItemIndex() == 0;
    }
    EXPECT_TRUE(wasFull && wasAtFirst);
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
    EXPECT_FALSE(history.CanUndo()) << "nothing has changed since";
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
