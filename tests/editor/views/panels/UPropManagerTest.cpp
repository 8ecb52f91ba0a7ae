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
#include "controls/colors/UVColorButton.h"
#include "controls/lists/UVListBox.h"
#include "controls/pages/UVNotebook.h"
#include "controls/pages/UVPagebar.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVLabel.h"
#include "editor/views/panels/pickers/UStandardResolutions.h"
#include "editor/views/panels/pickers/UVColorSelector.h"
#include "editor/views/timeline/UVTimeline.h"
#include "model/effects/UFxCollection.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UNumbers.h"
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

/// The visible named controls of `panel` that overlap a sibling or stick out of the panel's right edge, and its colour
/// buttons whose chevron does not show.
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
    for (QWidget* child : panel.findChildren<QWidget*>()) {
        auto* button = dynamic_cast<TVColorButton*>(child);
        if (!button || !button->isVisibleTo(&panel)) continue;
        // The chevron at the right end, which says that the button opens the colours.
        const QImage image = button->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        bool dark = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = image.width() - Round(18 * ratio); x < image.width(); ++x)
                dark |= qGray(image.pixel(x, y)) < 128;
        }
        if (!dark) faults << button->objectName() + " shows no chevron";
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

TEST(StandardResolutions, NameOnlyTheirExactSizes) {
    const struct {
        int width, height;
        QString description;
    } cases[] = {{1920, 1080, "Full HD"}, {480, 360, ""}, {3840, 2160, ""}, {3860, 2160, "4K"}, {352, 240, "SD"}};
    for (const auto& [width, height, description] : cases) {
        EXPECT_EQ(TStandardResolutions::GetDescription(width, height), description) << width << "x" << height;
    }
}

TEST_F(PropManager, TheMovieSizeAndColourChangeTheMovieWithoutAnUndoStep) {
    TProp& panel = *manager.Panel(propMovieSizeColor);
    const auto enter = [&panel](const QString& name, const QString& text) {
        Click(Find(panel, name));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor);
        PressKey(*editor, Qt::Key_A, Qt::ControlModifier);
        TypeText(*editor, text);
        PressKey(*editor, Qt::Key_Return);
    };
    const auto description = [&panel] { return Find<TVLabel>(panel, "lbSizeDescription").Caption(); };
    VHistory().Clear();
    const struct {
        QString label, text;
        QSize size;
        QString description;
    } cases[] = {
        {"lbWidth", "1000", {1000, 720}, ""},   {"lbWidth", "1280", {1280, 720}, "HD"},
        {"lbHeight", "5000", {1280, 4096}, ""}, {"lbHeight", "5", {1280, 10}, ""},
        {"lbHeight", "1080", {1280, 1080}, ""},
    };
    for (const auto& [label, text, size, shown] : cases) {
        enter(label, text);
        EXPECT_EQ(QSize(VMovie().Width(), VMovie().Height()), size) << text.toStdString();
        EXPECT_EQ(description(), shown) << text.toStdString();
    }
    EXPECT_TRUE(VMovie().Modified());

    // The standard sizes show the movie's own selected, and a choice takes its size.
    enter("lbHeight", "720");
    Click(Find<TVFormButton>(panel, "btnPreset"));
    TVForm* form = FindWindow<TVForm>();
    ASSERT_TRUE(form);
    auto& presets = Find<TVListBox>(*form, "lsbPreset");
    EXPECT_EQ(presets.Items().value(presets.ItemIndex()), "720p");
    Click(presets, presets.ItemRect(6).center());
    EXPECT_EQ(QSize(VMovie().Width(), VMovie().Height()), QSize(3860, 2160));
    EXPECT_EQ(description(), "4K");
    EXPECT_TRUE(WaitUntil([] { return !FindWindow<TVForm>(); }));

    // With nothing in the movie, fitting the canvas leaves it as it is.
    Click(Find(panel, "btnFitCanvas"));
    EXPECT_EQ(QSize(VMovie().Width(), VMovie().Height()), QSize(3860, 2160));

    // Hovering a swatch previews nothing; a click colours the canvas.
    auto& swatches = Find<TVColorSelector>(panel, "clsColor");
    const TColor before = VMovie().Color();
    Hover(swatches, swatches.ItemRect(2).center());
    EXPECT_EQ(VMovie().Color(), before);
    Click(swatches, swatches.ItemRect(2).center());
    EXPECT_EQ(VMovie().Color(), swatches.Colors()[2]);
    EXPECT_EQ(VHistory().Count(), 0) << "the canvas is no part of the undo steps";
}

TEST_F(PropManager, GroupingSeveralItemsShowsTheNewGroup) {
    Select(AddBox(root));
    Select(AddBox(root));
    VTimeline().SetGroup(&root);
    // As the main window does.
    const TVSubscription router([this](const TVSender&, TVMessage message) {
        if (message == messageUpdateProperties) manager.UpdateProperties();
    });
    Click(Find(*manager.Panel(propMultiselection), "btnGroup"));
    ASSERT_EQ(root.Children().Count(), 1);
    auto* group = dynamic_cast<TVGroup*>(root.Children().First());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Children().Count(), 2);
    EXPECT_EQ(Tabs(), QStringList{"Basics"});
}

}  // namespace
