#include "model/items/UVMedia.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "model/selection/UVSelection.h"
#include "model/transitions/UVTransition.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Media, IsDeselectedThenAnnouncedWholeThenGone) {
    TVGroup root;
    TTestBox& box = AddBox(root);
    const TObserver<TVMedia> observer = &box;
    box.SetSelected(true);
    box.TransitionIn().SetSelected(true);
    const TObserver<TVAction> action = &AddMove(box, 100, 200, {});
    action->SetSelected(true);

    std::vector<TVMessage> heard;
    const TVSubscription subscription([&](const TVSender& sender, TVMessage message) {
        if (!observer || sender.Media() != observer) return;
        heard.push_back(message);
        EXPECT_EQ(sender.Media()->Title(), "Box");
        EXPECT_EQ(sender.Media()->Index(), 0);
        EXPECT_THAT(root.Selection().Medias(), IsEmpty());
    });
    root.Delete(box);

    EXPECT_THAT(heard, ElementsAre(messageUpdateSelection, messageMediaDestroy));
    EXPECT_FALSE(observer);
    EXPECT_FALSE(action);
    EXPECT_THAT(root.Selection().Actions(), IsEmpty());
    EXPECT_THAT(root.Selection().Transitions(), IsEmpty());
}

TEST(Media, LeavesNothingInTheSelectionOfItsOldGroup) {
    TVGroup root;
    TVGroup& inner = root.Add<TVGroup>();
    TTestBox& box = AddBox(root);
    box.SetSelected(true);
    AddMove(box, 100, 200, {}).SetSelected(true);

    box.SetGroup(inner);

    EXPECT_THAT(root.Children().ToVector(), ElementsAre(&inner));
    EXPECT_EQ(box.Group(), &inner);
    EXPECT_THAT(root.Selection().Medias(), IsEmpty());
    EXPECT_THAT(root.Selection().Actions(), IsEmpty());
}

TEST(Media, StoresOnlyATitleThatIsNotTheDefault) {
    TVGroup root;
    TTestBox& box = AddBox(root);
    EXPECT_EQ(box.Save()["Title"], "");
    box.SetTitle("Intro");
    box.SetTitle("Box");
    EXPECT_EQ(box.Title(), "Intro");
    box.SetTitle("");
    EXPECT_EQ(box.Title(), "Box");
}

TEST(Media, AbsentKeysReadAsNull) {
    TVGroup root;
    TTestBox& box = AddBox(root);
    TDocument doc = box.Save();
    for (const char* key : {"Title", "Visible", "B", "Width"}) doc.Remove(key);

    box.Open(doc, true);

    EXPECT_EQ(box.Title(), "null");
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(box.B(), 0);
    EXPECT_EQ(box.Width(), 0);
}

TEST(Media, EdgeHandlesResizeEverySelectedItemWithinItsOwnLimits) {
    TVGroup root;
    TTestBox& dragged = AddBox(root, 1000, 3000);
    TTestBox& brief = AddBox(root, 100, 600, 50);
    root.SelectAll();
    const TTestBox& unselected = AddBox(root, 1000, 3000, -50);

    const struct {
        int Handle;
        float To;
        float DraggedA, DraggedB, BriefA, BriefB;
    } cases[] = {
        {0, 1500, 1500, 3000, 400, 600},
        {0, 700, 700, 3000, 0, 600},
        {1, 3500, 1000, 3500, 100, 1100},
        {1, 0, 1000, 1200, 100, 300},
    };
    for (const auto& c : cases) {
        root.CloneAll();
        dragged.TimelineHandles().Values(c.Handle)->MoveTo({c.To, 0});
        EXPECT_THAT((std::array{dragged.A(), dragged.B(), brief.A(), brief.B(), unselected.Duration()}),
                    ElementsAre(c.DraggedA, c.DraggedB, c.BriefA, c.BriefB, 2000))
            << c.To;
        root.RestoreCloneAll();
    }
}

TEST(Media, SplitsOnlyStrictlyInside) {
    TVGroup root;
    const TTestBox& box = AddBox(root, 1000, 2000);
    for (const auto& [playhead, canSplit] : {std::pair{1000, false}, {1001, true}, {2000, false}}) {
        root.Playhead = playhead;
        EXPECT_EQ(box.CanSplit(), canSplit) << playhead;
    }
}

TEST(Media, TakesTheMedianRowUnlessItOverlapsThere) {
    TVGroup root;
    AddBox(root, 0, 1000);
    TTestBox& touching = AddBox(root, 1000, 2000, kUnplacedAbove);
    TTestBox& overlapping = AddBox(root, 999, 1000, kUnplacedAbove);
    touching.TryPlaceOnMedian();
    overlapping.TryPlaceOnMedian();
    EXPECT_EQ(touching.Y(), 0);
    EXPECT_EQ(overlapping.Y(), kUnplacedAbove);
}

TEST(Media, AppliesToItsKindInItsGroupOrInTheWholeMovie) {
    TVGroup root;
    TVGroup& inner = root.Add<TVGroup>();
    TTestBox& source = AddBox(inner);
    const TTestBox& sibling = AddBox(inner);
    const TTestBox& deeper = AddBox(inner.Add<TVGroup>());
    const TTestBox& outer = AddBox(root);
    source.TransitionIn().SetStyleIndex(1);
    const auto styles = [&] {
        return std::array{source.TransitionOut().StyleIndex(), sibling.TransitionOut().StyleIndex(),
                          deeper.TransitionOut().StyleIndex(), outer.TransitionOut().StyleIndex()};
    };

    source.ApplyToAll(kApplyTransitionInToBoth, applyToSameGroup);
    EXPECT_THAT(styles(), ElementsAre(0, 1, 0, 0));
    source.ApplyToAll(kApplyTransitionInToBoth, applyToMovie);
    EXPECT_THAT(styles(), ElementsAre(0, 1, 1, 1));
}

TEST(Media, DropsInFromHalfARowOutwards) {
    TVGroup root;
    for (const auto& [row, start] : {std::pair{0, -22}, {55, 70}}) {
        TTestBox& box = AddBox(root, 0, 1000, row);
        std::vector<float> shown;
        const TVSubscription subscription([&](const TVSender&, TVMessage) { shown.push_back(box.Y()); });
        box.Animate();
        ASSERT_EQ(shown.size(), 12u);
        EXPECT_EQ(shown.front(), start);
        EXPECT_EQ(box.Y(), row);
    }
}

TEST(Media, BlockShowsItsStateItsTransitionsAndItsActions) {
    TVGroup root;
    TTestBox& selected = AddBox(root, 100, 2900);
    selected.SetSelected(true);
    selected.TransitionIn().Duration = 400;
    AddMove(selected, 600, 1200, {});
    AddMove(selected, 1500, 2200, {}).SetSelected(true);
    AddBox(root, 100, 1400, -55).SetLocked(true);
    AddBox(root, 1600, 2900, -55).SetVisible(false);
    TVGroup& group = root.Add<TVGroup>();
    group.SetSpan(100, 2900);
    group.SetY(55);
    AddBox(group, 0, 2000);

    const QImage image = Painted({300, 200}, [&](TD2DCanvas& canvas) {
        for (const TVMedia* item : root.Children()) item->DrawTo(canvas, {0.1, 0, 0, 1, 0, 100});
    });

    KeepShot("timeline-blocks", image);
    const auto brightness = [&](int x, int y) { return GreenOf(ColorAt(image, x, y)); };
    EXPECT_THAT(ColorAt(image, 260, 120), ColorNear(kGray, 4));
    EXPECT_GT(brightness(260, 81), brightness(260, 120) + 30) << "lighter at the top";
    EXPECT_LT(brightness(30, 119), 50) << "the transition";
    EXPECT_LT(brightness(100, 118), 50) << "the action";
    EXPECT_EQ(ColorAt(image, 190, 89), kYellow) << "the selected action";
    EXPECT_EQ(ColorAt(image, 260, 78), kSelectionColor);
    EXPECT_EQ(ColorAt(image, 100, 63), kBlack) << "the line under a locked item";
    EXPECT_GT(brightness(250, 58), 200) << "a hidden item";
}
