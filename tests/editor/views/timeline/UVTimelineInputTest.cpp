#include <QLineEdit>

#include "contents/UContents.h"
#include "contents/clips/UVImage.h"
#include "contents/clips/UVVideo.h"
#include "editor/views/timeline/UTimelineFixture.h"
#include "editor/views/timeline/UVTimelinePopups.h"
#include "editor/views/timeline/input/UVTimelineHitTest.h"
#include "model/selection/UVSelection.h"
#include "model/transitions/UVTransition.h"
#include "platform/document/UJson.h"
#include "support/UTestItems.h"
#include "support/UTestMedia.h"
#include "support/UTestWait.h"
#include "support/widgets/UTestDialogs.h"

namespace {

using enum TVTimelineHit::TKind;

class TimelineInput : public TTimelineTest {
protected:
    TimelineInput() { timeline.SetZoomLevel(0); }

    /// At 1000..5000 on the median row, with half-second transitions and an action at 2500..3500.
    TTestBox& AddItem() {
        TTestBox& box = AddBox(root, 1000, 5000);
        box.TransitionIn().Duration = 500;
        box.TransitionOut().Duration = 500;
        AddMove(box, 1500, 2500, {10, 0});
        return box;
    }

    /// About a second on the screen.
    int Second() const { return static_cast<int>(std::nearbyint(1000 * timeline.PixelsPerMill())); }
    /// The time that a move by so many pixels stands for.
    float Ms(int pixels) const { return static_cast<float>(pixels) / timeline.PixelsPerMill(); }

    static QByteArray Stored(const TVMedia& item) { return ToJson(item.Save()); }
};

TEST_F(TimelineInput, FindsThePartsOfItemsInTheirOrderOfPrecedence) {
    TTestBox& box = AddItem();
    TTestBox& other = AddBox(root, 6000, 7000);
    TVAction& action = *box.Actions().Items().First();
    const TRectF block = box.TimelineRect(timeline.Matrix());
    const auto hit = [&](QPoint point) { return HitTestAt(timeline, TPointF(point.x(), point.y())); };

    // What is not selected offers no handles, and a block's own parts win over the block.
    const struct {
        QPoint point;
        TVTimelineHit::TKind kind;
        const TObservable* object;
    } unselected[] = {
        {{X(3000), 5}, hitPlayhead, nullptr},
        {On(box, 1250), hitTransitionIn, &box.TransitionIn()},
        {On(box, 4750), hitTransitionOut, &box.TransitionOut()},
        {OnActions(box, 3000), hitAction, &action},
        {On(box, 3000), hitMedia, &box},
        {{X(1010), static_cast<int>(block.Top) - 6}, hitMediaTitle, &box},
        {On(other, 6500), hitMedia, &other},
        {{X(5500), static_cast<int>((block.Top + block.Bottom) / 2)}, hitCanvas, nullptr},
        {{995, 150}, hitVScrollThumb, nullptr},
        {{995, 40}, hitVScrollArea, nullptr},
    };
    for (const auto& [point, kind, object] : unselected) {
        const TVTimelineHit found = hit(point);
        EXPECT_EQ(found.Kind, kind) << point.x() << "," << point.y();
        if (object) {
            EXPECT_EQ(found.Object.Get(), object) << kind;
        }
    }

    box.SetSelected(true);
    box.Actions().Items().First()->SetSelected(true);
    const TVHandle& end = *box.TimelineHandles().Items()[1];
    const TVHandle& outEdge = *box.TransitionOut().TimelineHandles().Items().First();
    const TVHandle& inEdge = *box.TransitionIn().TimelineHandles().Items().First();
    const TVHandle& actionEnd = *action.TimelineHandles().Items()[1];
    const struct {
        const TVHandle& handle;
        TVTimelineHit::TKind kind;
    } selected[] = {{end, hitMediaHandle},
                    {outEdge, hitTransitionOutHandle},
                    {inEdge, hitTransitionInHandle},
                    {actionEnd, hitActionHandle}};
    for (const auto& [handle, kind] : selected) {
        const TVTimelineHit found = hit(At(handle));
        EXPECT_EQ(found.Kind, kind);
        EXPECT_EQ(found.Object.Get(), &handle) << kind;
    }
    // A locked item is still pressed as a whole, but none of its parts.
    box.SetLocked(true);
    EXPECT_EQ(hit(On(box, 1250)).Kind, hitMedia);
    EXPECT_EQ(hit(OnActions(box, 3000)).Kind, hitMedia);
}

TEST_F(TimelineInput, DragsEachPartFromWhereItWasAtThePressAndEscPutsItBack) {
    const struct {
        const char* name;
        std::function<void(TTestBox&)> select;
        std::function<QPoint(TTestBox&)> from;
        QPoint by;
        std::function<void(TTestBox&)> expect;
    } cases[] = {
        {"item",
         {},
         [&](TTestBox& box) { return On(box, 3000); },
         {Second(), 0},
         [&](TTestBox& box) {
             EXPECT_NEAR(box.A(), 1000 + Ms(Second()), 0.5);
             EXPECT_NEAR(box.B(), 5000 + Ms(Second()), 0.5);
         }},
        {"end",
         [](TTestBox& box) { box.SetSelected(true); },
         [&](TTestBox& box) { return At(*box.TimelineHandles().Items()[1]); },
         {-Second(), 0},
         [&](TTestBox& box) {
             EXPECT_EQ(box.A(), 1000);
             EXPECT_NEAR(box.B(), 5000 - Ms(Second()), 0.5);
         }},
        {"out-transition",
         [](TTestBox& box) { box.SetSelected(true); },
         [&](TTestBox& box) { return At(*box.TransitionOut().TimelineHandles().Items().First()); },
         {-Second() / 2, 0},
         [&](TTestBox& box) { EXPECT_NEAR(box.TransitionOut().Duration, 500 + Ms(Second() / 2), 0.5); }},
        {"in-transition",
         [](TTestBox& box) { box.TransitionIn().SetSelected(true); },
         [&](TTestBox& box) { return At(*box.TransitionIn().TimelineHandles().Items().First()); },
         {Second() / 2, 0},
         [&](TTestBox& box) { EXPECT_NEAR(box.TransitionIn().Duration, 500 + Ms(Second() / 2), 0.5); }},
        {"action",
         {},
         [&](TTestBox& box) { return OnActions(box, 3000); },
         {Second(), 0},
         [&](TTestBox& box) {
             const TVAction& action = *box.Actions().Items().First();
             EXPECT_NEAR(action.A, 1500 + Ms(Second()), 0.5);
             EXPECT_EQ(timeline.Playhead(), box.A() + action.B);
         }},
        {"action's end",
         [](TTestBox& box) { box.Actions().Items().First()->SetSelected(true); },
         [&](TTestBox& box) { return At(*box.Actions().Items().First()->TimelineHandles().Items()[1]); },
         {Second() / 2, 0},
         [&](TTestBox& box) {
             const TVAction& action = *box.Actions().Items().First();
             EXPECT_EQ(action.A, 1500);
             EXPECT_NEAR(action.B, 2500 + Ms(Second() / 2), 0.5);
             EXPECT_EQ(timeline.Playhead(), box.A() + action.B);
         }},
    };
    for (const auto& [name, select, from, by, expect] : cases) {
        SCOPED_TRACE(name);
        root.Clear();
        TTestBox& box = AddItem();
        if (select) select(box);
        const QByteArray before = Stored(box);
        const QPoint start = from(box);

        Press(timeline, start);
        Hover(timeline, start + by);
        expect(box);
        EXPECT_TRUE(timeline.Dragging());
        PressKey(timeline, Qt::Key_Escape);
        EXPECT_FALSE(timeline.Dragging());
        EXPECT_EQ(Stored(box), before);
        Release(timeline, start + by);
        EXPECT_EQ(Stored(box), before);
        VMovie().SetModified(false);
        Click(timeline, start);
        EXPECT_FALSE(VMovie().Modified());

        Drag(timeline, start, start + by);
        expect(box);
        EXPECT_TRUE(VMovie().Modified());
    }
}

class TimelineInputOnDisplay : public TimelineInput {};

TEST_F(TimelineInputOnDisplay, TakesTheHandlesOfABlockAndOfItsTransitionsOnTheMiddleOfTheBlock) {
    const struct {
        const char* name;
        float time;
        int by;
        std::function<float(const TTestBox&)> changed;
    } cases[] = {
        {"start", 1000, Second() / 4, [](const TTestBox& box) { return box.A() - 1000; }},
        {"end", 5000, -Second() / 2, [](const TTestBox& box) { return 5000 - box.B(); }},
        {"in-transition", 1500, Second() / 2, [](const TTestBox& box) { return box.TransitionIn().Duration - 500; }},
        {"out-transition", 4500, -Second() / 2, [](const TTestBox& box) { return box.TransitionOut().Duration - 500; }},
    };
    timeline.Snapper().Enabled = false;
    for (const auto& [name, time, by, changed] : cases) {
        SCOPED_TRACE(name);
        root.Clear();
        TTestBox& box = AddItem();
        box.SetSelected(true);
        const TRectF block = box.TimelineRect(timeline.Matrix());
        const QPoint middle(X(time), static_cast<int>(std::nearbyint((block.Top + block.Bottom) / 2)));

        Drag(timeline, middle, middle + QPoint(by, 0));
        EXPECT_NEAR(changed(box), Ms(std::abs(by)), 0.5);
    }
}

TEST_F(TimelineInput, PutsTheItemsBackInTheirOrderWhenADragIsCancelled) {
    TTestBox& first = AddBox(root, 0, 1000);
    TTestBox& second = AddBox(root, 2000, 3000);
    const std::vector<TVMedia*> order = {&first, &second};
    Press(timeline, On(first, 500));
    Hover(timeline, On(first, 500) + QPoint(3 * Second(), 0));
    ASSERT_EQ(root.Children().ToVector(), (std::vector<TVMedia*>{&second, &first}));
    PressKey(timeline, Qt::Key_Escape);
    EXPECT_EQ(first.A(), 0);
    EXPECT_EQ(root.Children().ToVector(), order);
    Release(timeline, On(first, 500) + QPoint(3 * Second(), 0));
    EXPECT_EQ(root.Children().ToVector(), order);
}

TEST_F(TimelineInput, LeavesItemsWhereTheyAreForAVerticalDragOrALock) {
    TTestBox& box = AddBox(root, 1000, 3000);
    Drag(timeline, On(box, 2000), On(box, 2000) + QPoint(0, 40));
    EXPECT_EQ(box.A(), 1000);
    EXPECT_EQ(box.Y(), 0);
    EXPECT_TRUE(box.Selected());

    root.UnselectAll();
    box.SetLocked(true);
    Drag(timeline, On(box, 2000), On(box, 2000) + QPoint(Second(), 40));
    EXPECT_EQ(box.A(), 1000);
    EXPECT_EQ(box.Y(), 0);
    EXPECT_TRUE(box.Selected());
}

TEST_F(TimelineInput, SelectsWithARubberBandAndTheRulerMovesThePlayhead) {
    TTestBox& left = AddBox(root, 1000, 2000);
    TTestBox& right = AddBox(root, 3000, 4000);
    right.SetSelected(true);
    const int y = On(left, 1500).y();
    Drag(timeline, {X(500), y - 30}, {X(1500), y + 5});
    EXPECT_TRUE(left.Selected());
    EXPECT_FALSE(right.Selected());

    Press(timeline, QPoint(X(2500), 10));
    EXPECT_NEAR(timeline.Playhead(), 2500, Ms(1));
    Hover(timeline, QPoint(X(3250), 10));
    EXPECT_NEAR(timeline.Playhead(), 3250, Ms(1));
    Release(timeline, QPoint(X(3250), 10));
    EXPECT_FALSE(VMovie().Modified());
}

TEST_F(TimelineInput, ScrollsWhileADragRestsNearAnEndAndTheDraggedItemFollows) {
    timeline.Snapper().Enabled = false;
    AddBox(root, 0, 60'000, 200);
    TTestBox& box = AddBox(root, 1000, 3000);
    const QPoint edge(timeline.WorkingArea().Right - 20, 10);

    Press(timeline, QPoint(X(1000), 10));
    Hover(timeline, edge);
    ASSERT_TRUE(WaitUntil([&] { return timeline.WindowA() > 3000; }));
    EXPECT_NEAR(timeline.Playhead(), timeline.XToTime(edge.x()), 1);
    Release(timeline, edge);
    const float stopped = timeline.WindowA();
    FlushEvents();
    EXPECT_EQ(timeline.WindowA(), stopped);

    timeline.HScrollbar.SetPosition(0);
    Press(timeline, On(box, 2000));
    Hover(timeline, QPoint(edge.x(), On(box, 2000).y()));
    ASSERT_TRUE(WaitUntil([&] { return timeline.WindowA() > 3000; }));
    Release(timeline, QPoint(edge.x(), On(box, 2000).y()));
    // The pressed point stays under the mouse.
    EXPECT_NEAR(box.A() + 1000, timeline.XToTime(edge.x()), Ms(1));
    EXPECT_EQ(box.Duration(), 2000);

    // Towards the start it scrolls only after the mouse has gone that way.
    const float position = timeline.WindowA();
    Press(timeline, QPoint(50, 10));
    Hover(timeline, QPoint(60, 10));
    FlushEvents();
    EXPECT_EQ(timeline.WindowA(), position);
    Hover(timeline, QPoint(20, 10));
    ASSERT_TRUE(WaitUntil([&] { return timeline.WindowA() < position; }));
    Release(timeline, QPoint(20, 10));
}

TEST_F(TimelineInput, DoubleClicksMoveThePlayheadToAnItemOrEnterAGroupKeepingTheTime) {
    TTestBox& box = AddBox(root, 1000, 3000);
    TVGroup& group = root.Add<TVGroup>();
    AddBox(group, 0, 3000);
    group.SetSpan(5000, 8000);
    DoubleClick(timeline, On(box, 2000));
    EXPECT_EQ(timeline.Playhead(), 1000);
    EXPECT_EQ(timeline.Group(), &root);

    const struct { float rootPlayhead, groupPlayhead; } cases[] = {{6500, 1500}, {8000, 3000}, {9500, 0}, {4000, 0}};
    for (const auto& [rootPlayhead, groupPlayhead] : cases) {
        timeline.SetGroup(&root);
        timeline.SetPlayhead(rootPlayhead);
        DoubleClick(timeline, On(group, 7000));
        EXPECT_EQ(timeline.Group(), &group);
        EXPECT_EQ(timeline.Playhead(), groupPlayhead) << rootPlayhead;
        EXPECT_EQ(root.Playhead, rootPlayhead);
    }
}

TEST_F(TimelineInput, MovesThePlayheadToTheSelectionOrTheEndsWithHomeAndEnd) {
    TTestBox& first = AddBox(root, 1000, 2000);
    TTestBox& second = AddBox(root, 3000, 4000);
    const struct {
        std::vector<TVMedia*> selected;
        Qt::Key key;
        float playhead;
    } cases[] = {
        {{}, Qt::Key_End, 4000},
        {{}, Qt::Key_Home, 0},
        {{&first}, Qt::Key_End, 2000},
        {{&second}, Qt::Key_Home, 3000},
        {{&first, &second}, Qt::Key_End, 2222},
    };
    for (const auto& [selected, key, playhead] : cases) {
        root.UnselectAll();
        for (TVMedia* item : selected) item->SetSelected(true);
        timeline.SetPlayhead(2222);
        PressKey(timeline, key);
        EXPECT_EQ(timeline.Playhead(), playhead) << selected.size() << " " << key;
    }
}

TEST_F(TimelineInput, SetsAndClearsBookmarksWithoutAnUndoStepButMarksTheMovieModified) {
    AddBox(root, 0, 60'000);
    const int steps = VHistory().Count();
    const TVBokmarks& bookmarks = root.Bookmarks();
    timeline.SetPlayhead(1500);
    PressKey(timeline, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(bookmarks.Values(3), 1500);
    EXPECT_TRUE(VMovie().Modified());

    VMovie().SetModified(false);
    PressKey(timeline, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(bookmarks.Values(3), TVBokmarks::kEmpty);
    EXPECT_TRUE(VMovie().Modified());
    timeline.SetPlayhead(0);
    PressKey(timeline, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(timeline.Playhead(), 0);

    // Going to a bookmark out of sight brings it into sight.
    timeline.SetPlayhead(40'000);
    PressKey(timeline, Qt::Key_7, Qt::ControlModifier | Qt::ShiftModifier);
    timeline.SetPlayhead(0);
    PressKey(timeline, Qt::Key_7, Qt::ControlModifier);
    EXPECT_EQ(timeline.Playhead(), 40'000);
    EXPECT_TRUE(timeline.PlayheadInSight());
    EXPECT_EQ(VHistory().Count(), steps);
}

TEST_F(TimelineInput, GroupsAndUngroupsWithCtrlGAndCtrlU) {
    TTestBox& first = AddBox(root, 1000, 2000);
    TTestBox& second = AddBox(root, 3000, 4000);
    first.SetSelected(true);
    PressKey(timeline, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(root.Children().Count(), 2);
    second.SetSelected(true);
    PressKey(timeline, Qt::Key_G);
    EXPECT_EQ(root.Children().Count(), 2);

    PressKey(timeline, Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(root.Children().Count(), 1);
    auto* group = dynamic_cast<TVGroup*>(root.Children().First());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Children().Count(), 2);

    group->SetSelected(true);
    PressKey(timeline, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(root.Children().Count(), 2);
}

TEST_F(TimelineInput, RenamesAnItemOverItsTitleWithoutAnUndoStepButMarksTheMovieModified) {
    TTestBox& box = AddBox(root, 1000, 5000);
    const int steps = VHistory().Count();
    std::vector<TVMedia*> renamed;
    const TVSubscription listener([&](const TVSender& sender, TVMessage message) {
        if (message == messageMediaRenamed) renamed.push_back(sender.Media());
    });
    const TRectF block = box.TimelineRect(timeline.Matrix());
    Click(timeline, QPoint(X(1010), static_cast<int>(block.Top) - 6));
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("Box"));
    // Short titles get room to grow, up to the end of the block.
    EXPECT_GE(edit->width(), 120);
    EXPECT_LE(edit->geometry().right(), X(5000));

    TypeText(*edit, "es");
    PressKey(timeline, Qt::Key_Return);
    EXPECT_EQ(box.Title(), QStringLiteral("Boxes"));
    EXPECT_EQ(renamed, std::vector<TVMedia*>{&box});
    EXPECT_TRUE(VMovie().Modified());
    EXPECT_EQ(VHistory().Count(), steps);
}

TEST_F(TimelineInput, OpensTheMenuOfWhatTheRightButtonPressesAndSelectsItFirst) {
    using enum TVTimelinePopup;
    TTestBox& box = AddItem();
    TTestBox& other = AddBox(root, 6000, 7000);
    TTestBox& third = AddBox(root, 8000, 9000);
    const TVAction& action = *box.Actions().Items().First();
    const struct {
        std::vector<TVMedia*> selected;
        QPoint point;
        std::optional<TVTimelinePopup> popup;
        std::function<bool()> isSelected;
    } cases[] = {
        {{}, {X(5500), 200}, Canvas, [&] { return root.Selection().Medias().empty(); }},
        {{}, {X(3000), 10}, Bookmarks, [&] { return root.Selection().Medias().empty(); }},
        {{&other}, On(box, 3000), Media, [&] { return root.Selection().Medias() == std::vector<TVMedia*>{&box}; }},
        {{&other, &third},
         On(other, 6500),
         Multiselect,
         [&] { return root.Selection().Medias().size() == 2 && !box.Selected(); }},
        {{&other, &third},
         On(box, 3000),
         std::nullopt,
         [&] { return root.Selection().Medias().size() == 2 && !box.Selected(); }},
        {{&other},
         On(box, 1250),
         Transition,
         [&] { return root.Selection().Transition() == &box.TransitionIn() && !other.Selected(); }},
        {{&other},
         OnActions(box, 3000),
         Action,
         [&] { return root.Selection().Action() == &action && !other.Selected(); }},
    };
    for (const auto& [selected, point, popup, isSelected] : cases) {
        SCOPED_TRACE(popup ? static_cast<int>(*popup) : -1);
        root.UnselectAll();
        for (TVMedia* item : selected) item->SetSelected(true);
        Click(timeline, point, Qt::RightButton);
        for (const TVTimelinePopup each : {Bookmarks, Canvas, Media, Multiselect, Transition, Action}) {
            EXPECT_EQ(timeline.Popups().Active(each), each == popup) << static_cast<int>(each);
        }
        EXPECT_TRUE(isSelected());
        if (popup) {
            PressKey(timeline, Qt::Key_Escape);
            ASSERT_TRUE(WaitUntil([&] { return !timeline.Popups().Active(*popup); }));
        }
    }
}

TEST_F(TimelineInput, EndsTheDragOfWhatDeleteOrUndoTakesAway) {
    TTestBox& box = AddBox(root, 1000, 5000);
    const QPoint onBox = On(box, 3000);
    Hover(timeline, onBox);
    Click(timeline, onBox);
    Hover(timeline, onBox);
    PressKey(timeline, Qt::Key_Delete);
    EXPECT_TRUE(root.Children().IsEmpty());
    Hover(timeline, onBox + QPoint(10, 0));
    EXPECT_FALSE(timeline.grab().isNull());

    AddBox(root, 1000, 5000);
    Press(timeline, onBox);
    Hover(timeline, onBox + QPoint(Second(), 0));
    PressKey(timeline, Qt::Key_Delete);
    EXPECT_FALSE(timeline.Dragging());
    EXPECT_TRUE(root.Children().IsEmpty());
    Hover(timeline, onBox + QPoint(2 * Second(), 0));
    Release(timeline, onBox + QPoint(2 * Second(), 0));
    EXPECT_FALSE(timeline.grab().isNull());

    // Inside a group that the undo takes away.
    TVGroup& group = root.Add<TVGroup>();
    TTestBox& inner = AddBox(group, 0, 3000);
    group.SetSpan(1000, 4000);
    DoubleClick(timeline, On(group, 2000));
    ASSERT_EQ(timeline.Group(), &group);
    const QPoint onInner = On(inner, 1000);
    Press(timeline, onInner);
    Hover(timeline, onInner + QPoint(Second(), 0));
    ASSERT_TRUE(timeline.Dragging());
    PressKey(timeline, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(timeline.Dragging());
    Hover(timeline, onInner + QPoint(2 * Second(), 0));
    Release(timeline, onInner + QPoint(2 * Second(), 0));
    EXPECT_FALSE(timeline.grab().isNull());
    Click(timeline, onInner);
}

class TimelineVideo : public TimelineInput {
protected:
    TimelineVideo() {
        RegisterContents();
        EXPECT_TRUE(video.Load(MakeClip("Ten.mp4", {.Seconds = 10, .FrameRate = 10})));
        video.SetSpan(0, 10'000);
        Click(timeline, On(video, 3000));
    }

    std::vector<TVVideo*> Videos() const {
        std::vector<TVVideo*> videos;
        for (TVMedia* item : root.Children()) {
            if (auto* clip = dynamic_cast<TVVideo*>(item)) videos.push_back(clip);
        }
        return videos;
    }

    TVVideo& video = root.Add<TVVideo>();
};

TEST_F(TimelineVideo, SplitsWithSButNotWithCtrlSAndCtrlZJoinsItAgain) {
    timeline.SetPlayhead(5000);
    PressKey(timeline, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Videos().size(), 1);

    PressKey(timeline, Qt::Key_S);
    const std::vector<TVVideo*> parts = Videos();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0]->A(), 0);
    EXPECT_EQ(parts[0]->B(), 5000);
    EXPECT_EQ(parts[0]->MapA(), 0);
    EXPECT_EQ(parts[1]->A(), 5000);
    EXPECT_EQ(parts[1]->B(), 10'000);
    EXPECT_EQ(parts[1]->MapA(), 5000);
    EXPECT_TRUE(parts[1]->Selected());

    PressKey(timeline, Qt::Key_Z, Qt::ControlModifier);
    const std::vector<TVVideo*> whole = Videos();
    ASSERT_EQ(whole.size(), 1);
    EXPECT_EQ(whole[0]->A(), 0);
    EXPECT_EQ(whole[0]->B(), 10'000);
    EXPECT_EQ(whole[0]->MapA(), 0);
}

TEST_F(TimelineVideo, ShootsTheFrameUnderThePlayheadBesideTheClipEvenOnItsStart) {
    const TMessageAnswerer answerer;
    timeline.SetPlayhead(0);
    timeline.Commands().Shot();
    EXPECT_TRUE(answerer.Messages.isEmpty());
    ASSERT_EQ(root.Children().Count(), 2);
    EXPECT_NE(dynamic_cast<TVImage*>(root.Children()[1]), nullptr);
    EXPECT_EQ(video.A(), 0);
    EXPECT_EQ(video.B(), 10'000);

    PressKey(timeline, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(root.Children().Count(), 1);
}

TEST_F(TimelineVideo, StopsPlaybackBeforeSplittingOrFreezingWithSOrF) {
    const auto playInto = [&](const TVMedia& item) {
        timeline.Play(item.A() + 100, 10'000, true, false);
        ASSERT_TRUE(WaitUntil([&] { return timeline.Playhead() > item.A() + 300; }));
    };
    playInto(video);
    PressKey(timeline, Qt::Key_S);
    EXPECT_FALSE(timeline.Playing());
    ASSERT_EQ(Videos().size(), 2);
    auto* part = dynamic_cast<TVVideo*>(root.Selection().Media());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->A(), timeline.Playhead());
    EXPECT_EQ(part->MapA(), part->A());

    playInto(*part);
    PressKey(timeline, Qt::Key_F);
    EXPECT_FALSE(timeline.Playing());
    auto* still = dynamic_cast<TVImage*>(root.Selection().Media());
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->A(), timeline.Playhead());
    EXPECT_EQ(Videos().size(), 3);
}

}  // namespace
