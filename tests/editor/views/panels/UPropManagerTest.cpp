#include "editor/views/panels/UPropManager.h"

#include <QApplication>
#include <set>

#include "contents/UContents.h"
#include "contents/annotations/shapes/UVCircle.h"
#include "contents/annotations/shapes/UVCircleSpotlight.h"
#include "contents/annotations/shapes/UVFocus.h"
#include "contents/annotations/shapes/UVProgressBar.h"
#include "contents/annotations/shapes/UVRectangle.h"
#include "contents/annotations/shapes/UVStep.h"
#include "contents/annotations/strokes/UVArrow.h"
#include "contents/annotations/strokes/UVLine.h"
#include "contents/annotations/strokes/UVSketch.h"
#include "contents/annotations/text/UVCallout.h"
#include "contents/annotations/text/UVPopup.h"
#include "contents/annotations/text/UVText.h"
#include "contents/annotations/text/UVTitle.h"
#include "contents/clips/UVAudio.h"
#include "contents/clips/UVImage.h"
#include "contents/clips/UVScreen.h"
#include "contents/clips/UVVideo.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/pages/UVNotebook.h"
#include "controls/pages/UVPagebar.h"
#include "controls/popups/UVForm.h"
#include "model/effects/UFxCollection.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"
#include "support/UTestClip.h"
#include "support/UTestItems.h"
#include "support/UTestMedia.h"
#include "support/UTestRecording.h"
#include "support/UTestSupport.h"
#include "support/UTestWait.h"
#include "support/widgets/UTestInput.h"
#include "support/widgets/UTestWidgets.h"
#include "support/widgets/UTestWindow.h"

namespace {

/// The visible named controls of `panel` that overlap a sibling or stick out of the panel's right edge.
QStringList Crowded(const QWidget& panel) {
    QStringList faults;
    QList<const QWidget*> parents{&panel};
    for (const QWidget* child : panel.findChildren<QWidget*>()) parents << child;
    for (const QWidget* parent : parents) {
        QList<const QWidget*> shown;
        for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(&panel) && !child->isWindow() && !child->objectName().isEmpty()) shown << child;
        }
        for (const QWidget* child : shown) {
            if (child->mapTo(&panel, QPoint(child->width(), 0)).x() > panel.width())
                faults << child->objectName() + " sticks out";
            for (const QWidget* other : shown) {
                if (child < other && child->geometry().intersects(other->geometry()))
                    faults << child->objectName() + " overlaps " + other->objectName();
            }
        }
    }
    return faults;
}

class PropManager : public TWindowTest {
protected:
    PropManager() {
        manager.setParent(&window);
        manager.resize(300, 400);
        manager.show();
        manager.SetGroup(&root);
    }

    QStringList Tabs() { return Find<TVPagebar>(manager, "Pagebar").Items(); }
    bool ShowsPanels() { return Find<TVNotebook>(manager, "Notebook").isVisible(); }
    void Select(TVMedia& item) {
        item.SetSelected(true);
        manager.UpdateProperties();
    }

    void LookAtEveryPanel();

    TVGroup& root = VMovie().Root();
    TPropManager manager;
};

TEST_F(PropManager, ShowsTheMovieWhenNothingIsSelected) {
    EXPECT_EQ(manager.Title(), "Movie");
    EXPECT_EQ(Tabs(), QStringList{"Size + Color"});
    EXPECT_EQ(manager.ActivePage(), propMovieSizeColor);
    EXPECT_TRUE(manager.Panel(propMovieSizeColor)->IsBound());
}

TEST_F(PropManager, ShowsOneItemByItsTitleAndPages) {
    TVGroup& group = root.Add<TVGroup>();
    group.SetSpan(0, 1000);
    group.SetTitle("Intro");
    Select(group);
    EXPECT_EQ(manager.Title(), "Intro");
    EXPECT_EQ(Tabs(), QStringList{"Basics"});
    EXPECT_TRUE(manager.Panel(propActionContent)->IsBound());

    group.SetTitle("Outro");
    manager.UpdateTitle();
    EXPECT_EQ(manager.Title(), "Outro");
}

TEST_F(PropManager, EachKindOfItemShowsItsPanelsBoundToIt) {
    const struct {
        TVMedia& item;
        QStringList tabs;
        std::vector<TPropPage> pages;
    } cases[] = {
        {root.Add<TVScreen>(),
         {"Basics", "Cursors", "FXs", "Audio"},
         {propActionContent, propScreenCursors, propVisualContentFxs, propVideoContentAudio}},
        {root.Add<TVImage>(), {"Basics", "FXs"}, {propActionContent, propVisualContentFxs}},
        {root.Add<TVAudio>(), {"Volume"}, {propAudioVolume}},
        {root.Add<TVText>(), {"Basics", "Format", "FXs"}, {propActionContent, propTextEditor, propVisualContentFxs}},
    };
    for (const auto& [item, tabs, pages] : cases) {
        for (TVMedia* child : root.Children()) child->SetSelected(false);
        Select(item);
        EXPECT_EQ(Tabs(), tabs);
        for (const TPropPage page : pages) EXPECT_TRUE(manager.Panel(page)->IsBound()) << page;
    }
    // The pages that no item lists have their panels all the same.
    EXPECT_TRUE(manager.Panel(propVideoContentSpeed));
}

TEST_F(PropManager, ShowsToolsForSeveralItemsBoundToTheGroup) {
    Select(AddBox(root));
    Select(AddBox(root));
    EXPECT_EQ(manager.Title(), "Multiple selection");
    EXPECT_EQ(Tabs(), QStringList{"Tools"});
    EXPECT_TRUE(manager.Panel(propMultiselection)->IsBound());
    EXPECT_TRUE(ShowsPanels());
}

TEST_F(PropManager, ShowsTheItemOfOneActionAndNothingForSeveral) {
    TTestBox& box = AddBox(root, 0, 5000);
    TVAction& first = AddMove(box, 0, 1000, {10, 0});
    TVAction& second = AddMove(box, 1000, 2000, {20, 0});
    first.SetSelected(true);
    manager.UpdateProperties();
    EXPECT_EQ(manager.Title(), "Box, " + first.Title());

    second.SetSelected(true);
    manager.UpdateProperties();
    EXPECT_EQ(manager.Title(), "Multiple selection");
    EXPECT_TRUE(Tabs().isEmpty());
    EXPECT_FALSE(ShowsPanels());
    EXPECT_EQ(manager.ActivePage(), propNone);
}

TEST_F(PropManager, ResetUnbindsEveryPanelAndTheNextUpdateBindsAgain) {
    manager.Reset();
    EXPECT_FALSE(manager.Panel(propMovieSizeColor)->IsBound());
    manager.UpdateProperties();
    EXPECT_TRUE(manager.Panel(propMovieSizeColor)->IsBound());
}

TEST_F(PropManager, KeepsTheChosenTabForAnItemThatOffersItToo) {
    TVTitle& first = root.Add<TVTitle>();
    TVTitle& second = root.Add<TVTitle>();
    TVCircle& circle = root.Add<TVCircle>();
    Select(first);
    manager.SetActivePage(propTitle);
    first.SetSelected(false);
    Select(second);
    EXPECT_EQ(manager.ActivePage(), propTitle);
    EXPECT_TRUE(manager.Panel(propTitle)->IsBound());

    second.SetSelected(false);
    Select(circle);
    EXPECT_EQ(manager.ActivePage(), propActionContent);
    EXPECT_TRUE(Tabs().contains("Circle"));
}

TEST_F(PropManager, ActivePageIgnoresPagesThatAreNotShown) {
    manager.SetActivePage(propTextEditor);
    EXPECT_EQ(manager.ActivePage(), propMovieSizeColor);
}

/// Shows every tab that some selection offers, bound to an item of each kind, and looks at each.
void PropManager::LookAtEveryPanel() {
    RegisterContents();
    window.resize(300, 780);
    manager.resize(284, 760);
    const TCursorTrack track = TrackOf({{0, 40, 40, 0}}, {{500, 40, 40}});
    ASSERT_TRUE(root.Add<TVScreen>().Load(MakeRecording("Desktop.mp4", track, {.Sound = TTestSound{}})));
    ASSERT_TRUE(root.Add<TVVideo>().Load(MakeClip("Clip.mp4")));
    ASSERT_TRUE(root.Add<TVAudio>().Load(MakeSound("Voice.wav")));
    ASSERT_TRUE(root.Add<TVImage>().Load(MakePicture("Picture.png")));
    root.Add<TVText>();
    root.Add<TVTitle>();
    root.Add<TVCallout>();
    root.Add<TVPopup>();
    root.Add<TVLine>();
    root.Add<TVArrow>();
    root.Add<TVCircle>();
    root.Add<TVCircleFocus>();
    root.Add<TVRectangle>();
    root.Add<TVRectangleFocus>();
    root.Add<TVSketch>();
    root.Add<TVProgressBar>();
    root.Add<TVStep>();
    root.Add<TVCircleSpotlight>();
    root.Add<TVGroup>();
    const std::vector<TVMedia*> items(root.Children().begin(), root.Children().end());
    // Every option on, so that each of its pickers can be opened.
    for (TVMedia* item : items) {
        if (auto* visual = dynamic_cast<TVVisualContent*>(item)) {
            for (const auto& fx : visual->Fxs().Items()) fx->Enabled = true;
        }
    }
    auto& screen = static_cast<TVScreen&>(*items.front());
    for (bool* enabled : {&screen.CursorsCustom.Enabled, &screen.CursorsLeftClickSound.Enabled,
                          &screen.CursorsShadow.Enabled, &screen.CursorsHighlight.Enabled,
                          &screen.CursorsLeftClickRings.Enabled, &screen.CursorsRightClickRings.Enabled}) {
        *enabled = true;
    }
    std::set<TPropPage> seen;
    const auto look = [&](const QString& what) {
        TProp& panel = *manager.Panel(manager.ActivePage());
        seen.insert(panel.PropPage());
        FlushEvents();
        EXPECT_TRUE(panel.isVisible() && panel.IsBound()) << what.toStdString();
        EXPECT_EQ(Crowded(panel), QStringList{}) << what.toStdString();
        KeepShot(QString("panel-%1-%2-%3-%4")
                     .arg(qApp->devicePixelRatio())
                     .arg(panel.PropPage())
                     .arg(what, panel.PropCaption())
                     .remove(' '),
                 manager.grab().toImage());
        // And every picker that the panel opens.
        for (QWidget* child : panel.findChildren<QWidget*>()) {
            auto* button = dynamic_cast<TVFormButton*>(child);
            if (!button || !button->isVisibleTo(&panel) || !button->isEnabled()) continue;
            Click(*button);
            TVForm* form = FindWindow<TVForm>();
            ASSERT_TRUE(form) << button->objectName().toStdString();
            FlushEvents();
            EXPECT_EQ(Crowded(*form), QStringList{}) << button->objectName().toStdString();
            KeepShot(
                QString("picker-%1-%2-%3").arg(qApp->devicePixelRatio()).arg(what, button->objectName()).remove(' '),
                form->grab().toImage());
            form->ForceClose();
            FlushEvents();
        }
    };
    look("Movie");
    for (TVMedia* item : items) {
        for (TVMedia* other : items) other->SetSelected(other == item);
        manager.UpdateProperties();
        for (const TPropPage page : item->Pages()) {
            manager.SetActivePage(page);
            look(item->Title());
        }
    }
    for (TVMedia* item : items) item->SetSelected(true);
    manager.UpdateProperties();
    look("Several");
    // Every panel that some selection lists has been seen.
    EXPECT_EQ(seen.size(), 21u);
}

TEST_F(PropManager, EveryTabOfEveryKindShowsItsBoundPanelUncrowded) {
    LookAtEveryPanel();
}

using PropManagerOnDisplayAtScale2 = PropManager;

TEST_F(PropManagerOnDisplayAtScale2, EveryTabOfEveryKindShowsItsBoundPanelUncrowded) {
    LookAtEveryPanel();
}

}  // namespace
