#include "editor/views/panels/UPropManager.h"

#include "contents/annotations/shapes/UVCircle.h"
#include "contents/annotations/text/UVText.h"
#include "contents/annotations/text/UVTitle.h"
#include "contents/clips/UVAudio.h"
#include "contents/clips/UVImage.h"
#include "contents/clips/UVScreen.h"
#include "controls/pages/UVNotebook.h"
#include "controls/pages/UVPagebar.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"
#include "support/UTestItems.h"
#include "support/widgets/UTestWidgets.h"
#include "support/widgets/UTestWindow.h"

namespace {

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

}  // namespace
