#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/lists/UVListBox.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/popups/UPopupTestSupport.h"
#include "foundation/settings/UVConfig.h"
#include "model/actions/UVAction.h"
#include "model/actions/UVActionCollection.h"
#include "model/selection/UVSelection.h"
#include "resources/UGlyphs.h"
#include "support/UTestWait.h"

namespace {

class PopupTimelineOnDisplay : public TimelinePopupTest {
protected:
    TVListBox& Menu(TVForm& form) { return Find<TVListBox>(form, "lsbMenu"); }
    void Choose(TVForm& form, const QString& entry) {
        TVListBox& menu = Menu(form);
        Click(menu, menu.ItemRect(menu.Items().indexOf(entry)).center());
    }
    void CloseAll() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* form = dynamic_cast<TVForm*>(widget)) form->ForceClose();
        }
        ASSERT_TRUE(WaitUntil([] { return OpenForms() == 0; }));
    }
    float Bookmark(int index) const { return root.Bookmarks().Values(index); }
};

TEST_F(PopupTimelineOnDisplay, BookmarksToggleAtThePlayheadAndGoOnlyToThoseSet) {
    timeline.SetPlayhead(2500);
    TVForm& form = Open(TVTimelinePopup::Bookmarks, "btGoToBookmark3");
    KeepShotOf("popup-timeline-bookmarks", form);
    EXPECT_EQ(Find<TVButton>(form, "btGoToBookmark3").toolTip(), "Go to bookmark 3 [CTRL - 3]");
    EXPECT_EQ(Find<TVButton>(form, "btToggleBookmark3").toolTip(), "Toggle bookmark 3 [CTRL - SHIFT - 3]");

    Click(Find<TVButton>(form, "btGoToBookmark3"));
    EXPECT_TRUE(OpenFormWith("btGoToBookmark3")) << "an unset bookmark leaves the pop-up open";

    const int steps = VHistory().Count();
    Click(Find<TVButton>(form, "btToggleBookmark3"));
    EXPECT_EQ(Bookmark(3), 2500);
    EXPECT_TRUE(Find<TVButton>(form, "btToggleBookmark3").Down());
    Click(Find<TVButton>(form, "btToggleBookmark3"));
    EXPECT_EQ(Bookmark(3), TVBokmarks::kEmpty);
    timeline.SetPlayhead(4000);
    Click(Find<TVButton>(form, "btToggleBookmark3"));
    EXPECT_EQ(Bookmark(3), 4000) << "set again, at the new playhead";
    EXPECT_EQ(VHistory().Count(), steps + 3) << "one undo step each";

    timeline.SetPlayhead(0);
    Click(Find<TVButton>(form, "btGoToBookmark3"));
    EXPECT_FALSE(OpenFormWith("btGoToBookmark3"));
    EXPECT_EQ(timeline.Playhead(), 4000);
    VHistory().Undo();
    EXPECT_EQ(Bookmark(3), TVBokmarks::kEmpty);
}

TEST_F(PopupTimelineOnDisplay, ZoomSliderSetsTheZoomAndSnapsToItsMiddle) {
    timeline.SetZoomLevel(20);
    TVForm& form = Open(TVTimelinePopup::Zoom, "trkZoom");
    KeepShotOf("popup-timeline-zoom", form);
    auto& zoom = Find<TVTrackBar>(form, "trkZoom");
    EXPECT_EQ(zoom.Position(), 20);
    EXPECT_EQ(zoom.SnapValues, std::vector<int>{50});
    const QRect track = zoom.TrackRect();
    Drag(zoom, {track.left() + track.width() / 5, track.center().y()}, {track.center().x() + 2, track.center().y()});
    EXPECT_EQ(zoom.Position(), 50);
    EXPECT_EQ(timeline.ZoomLevel(), 50);
}

TEST_F(PopupTimelineOnDisplay, CanvasSwitchesAreTheTimelinesOwnAndUndoIsGreyWithNothingToUndo) {
    editor::TVConfig& config = editor::VConfig();
    config.SurfaceSnap = config.SurfaceMeasure = true;
    timeline.Snapper().Enabled = true;
    timeline.SetMeasure(true);
    TVForm& form = Open(TVTimelinePopup::Canvas, "lsbMenu");
    KeepShotOf("popup-timeline-canvas", form);
    EXPECT_EQ(Menu(form).Items(), QStringList({"Undo", "Select all", "Paste"}));

    Click(Find<TVButton>(form, "btTimelineSnap"));
    Click(Find<TVButton>(form, "btTimelineMeasure"));
    EXPECT_FALSE(timeline.Snapper().Enabled);
    EXPECT_FALSE(config.TimelineSnap);
    EXPECT_FALSE(timeline.Measure());
    EXPECT_FALSE(config.TimelineMeasure);
    EXPECT_TRUE(config.SurfaceSnap && config.SurfaceMeasure);

    Choose(form, "Undo");
    EXPECT_TRUE(OpenFormWith("lsbMenu")) << "a grey entry leaves the pop-up open";
    EXPECT_EQ(Menu(form).ItemIndex(), TVListBox::kNoItem);
}

TEST_F(PopupTimelineOnDisplay, CanvasSelectsAllAndCloses) {
    AddItem(0, 1000);
    AddItem(2000, 3000);
    Choose(Open(TVTimelinePopup::Canvas, "lsbMenu"), "Select all");
    EXPECT_FALSE(OpenFormWith("lsbMenu"));
    EXPECT_EQ(root.Selection().Medias().size(), 2);
}

TEST_F(PopupTimelineOnDisplay, CanvasUndoesAndTellsThePanels) {
    AddItem();
    EditUnstored();
    int updates = 0;
    const TVSubscription listener([&updates](const TVSender&, TVMessage message) {
        if (message == messageUpdateProperties) ++updates;
    });
    Choose(Open(TVTimelinePopup::Canvas, "lsbMenu"), "Undo");
    EXPECT_FALSE(OpenFormWith("lsbMenu"));
    EXPECT_EQ(root.Children()[0]->Title(), "Box");
    EXPECT_GE(updates, 1);
}

TEST_F(PopupTimelineOnDisplay, MediaLockAndVisibilityAreOneUndoStepEach) {
    TTestBox& box = AddItem();
    box.SetSelected(true);
    TVForm& form = Open(TVTimelinePopup::Media, "btLock");
    KeepShotOf("popup-timeline-media", form);
    EXPECT_EQ(Menu(form).Items(), QStringList({"Cut", "Copy", "Delete", "Duplicate"}));
    auto& lock = Find<TVButton>(form, "btLock");
    auto& visible = Find<TVButton>(form, "btVisible");
    EXPECT_EQ(lock.Caption(), QString(kGlyphUnlocked));
    EXPECT_EQ(visible.Caption(), QString(kGlyphVisible));

    EditUnstored();
    const int steps = VHistory().Count();
    Click(lock);
    Click(visible);
    EXPECT_TRUE(box.Locked());
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(lock.Caption(), QString(kGlyphLocked));
    EXPECT_EQ(visible.Caption(), QString(kGlyphHidden));
    EXPECT_EQ(VHistory().Count(), steps + 2);
    EXPECT_TRUE(OpenFormWith("btLock")) << "toggles leave the pop-up open";

    VHistory().Undo();
    EXPECT_TRUE(dynamic_cast<TTestBox&>(*root.Children()[0]).Visible());
    EXPECT_TRUE(dynamic_cast<TTestBox&>(*root.Children()[0]).Locked());
}

TEST_F(PopupTimelineOnDisplay, MediaDeleteRunsAfterTheFormClosed) {
    AddItem().SetSelected(true);
    Choose(Open(TVTimelinePopup::Media, "lsbMenu"), "Delete");
    EXPECT_EQ(root.Children().Count(), 0);
    EXPECT_TRUE(WaitUntil([] { return OpenForms() == 0; }));
}

TEST_F(PopupTimelineOnDisplay, MediaPopupClosesWhenItsItemIsDestroyed) {
    const struct {
        const char* Name;
        std::function<void(TVGroup&)> Destroy;
    } cases[] = {{"deleted", [](TVGroup& root) { root.Delete(*root.Children()[0]); }},
                 // Undo builds every item anew.
                 {"undone", [](TVGroup&) { VHistory().Undo(); }}};
    for (const auto& [name, destroy] : cases) {
        AddItem().SetSelected(true);
        EditUnstored();
        Open(TVTimelinePopup::Media, "btLock");
        destroy(root);
        EXPECT_TRUE(WaitUntil([] { return OpenForms() == 0; })) << name;
        root.Clear();
    }
}

TEST_F(PopupTimelineOnDisplay, MultiselectShowsMixedLocksAndLocksAllAtOnce) {
    AddItem(0, 1000).SetSelected(true);
    AddItem(2000, 3000).SetSelected(true);
    TTestBox& locked = AddItem(4000, 5000);
    locked.SetSelected(true);
    locked.SetLocked(true);
    TVForm& form = Open(TVTimelinePopup::Multiselect, "btLock");
    KeepShotOf("popup-timeline-multiselect", form);
    EXPECT_EQ(Menu(form).Items(), QStringList({"Cut", "Copy", "Delete"}));
    auto& lock = Find<TVButton>(form, "btLock");
    EXPECT_EQ(lock.Caption(), QString(kGlyphMixed));
    EXPECT_FALSE(lock.Down());
    EXPECT_EQ(Find<TVButton>(form, "btVisible").Caption(), QString(kGlyphVisible));

    Click(lock);
    for (TVMedia* item : root.Selection().Medias()) EXPECT_TRUE(item->Locked());
    EXPECT_EQ(lock.Caption(), QString(kGlyphLocked));
    EXPECT_TRUE(lock.Down());
}

TEST_F(PopupTimelineOnDisplay, ActionPopupOffersDeleteAllOnlyForSeveralActions) {
    TTestBox& box = AddItem();
    TVAction& first = AddMove(box, 1000, 2000, {10, 10});
    first.SetSelected(true);
    TVForm& single = Open(TVTimelinePopup::Action, "lsbMenu");
    EXPECT_EQ(Menu(single).Items(), QStringList{"Delete action"});
    CloseAll();

    AddMove(box, 3000, 4000, {20, 20});
    TVForm& several = Open(TVTimelinePopup::Action, "lsbMenu");
    KeepShotOf("popup-timeline-action", several);
    EXPECT_EQ(Menu(several).Items(), QStringList({"Delete action", "Delete all actions"}));

    Click(Find<TVFormButton>(several, "btnEase"));
    ASSERT_TRUE(WaitUntil([] { return OpenFormWith("lsbPreset"); }));
    auto& presets = Find<TVListBox>(*OpenFormWith("lsbPreset"), "lsbPreset");
    EXPECT_EQ(presets.Items(), QStringList({"Linear Tween", "Ease Out", "Ease Out Expo"}));
    Click(presets, presets.ItemRect(1).center());
    EXPECT_EQ(first.Ease, tteaseOutQuad);
    EXPECT_TRUE(OpenFormWith("lsbMenu")) << "the action pop-up stays open";

    Choose(several, "Delete all actions");
    EXPECT_EQ(box.Actions().Items().Count(), 0);
}

}  // namespace
