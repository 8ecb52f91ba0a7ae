#include "controls/buttons/UVButton.h"
#include "controls/pages/UVBreadcrumb.h"
#include "controls/pages/UVPagebar.h"
#include "editor/shell/library/ULibraryFixture.h"
#include "editor/shell/library/UPageLibrary.h"
#include "editor/shell/library/UPageTools.h"
#include "editor/shell/library/UVDirectoryMonitor.h"
#include "support/widgets/UTestWidgets.h"

namespace {

class PagesOnDisplay : public testing::Test {
protected:
    template <class TPage, class... TArgs>
    TPage& Show(TArgs... args) {
        auto* page = new TPage(&Window, args...);
        Dock(*page, TAlign::Client);
        Window.resize(450, 600);
        ShowWindow(Window);
        return *page;
    }
    static QStringList Captions(const TVExplorer& explorer) {
        QStringList captions;
        for (const auto& item : explorer.Items()) captions << item->Caption();
        return captions;
    }
    static QPoint CentreOf(const TVExplorer& explorer, const QString& caption) {
        for (const auto& item : explorer.Items()) {
            if (item->Caption() == caption) return QPoint(int(item->TranslateX), int(item->TranslateY));
        }
        throw EError("No tile " + caption);
    }

    TControl Window;
};

TEST_F(PagesOnDisplay, ToolsShowTheirCategoriesInOrderAndThenTheFirstOne) {
    const QString tools = MakeFolder("Depot/Tools");
    MakeFolder("Depot/Tools/Callouts");
    MakeFolder("Depot/Tools/Texts", {{"Order", 1}});
    MakeCalloutItem("Depot/Tools/Texts/Plain.qpx-lib");
    MakeCalloutItem("Depot/Tools/Callouts/Red.qpx-lib");

    TPageTools& page = Show<TPageTools>(tools);
    EXPECT_EQ(page.Pagebar->Items(), QStringList({"Texts", "Callouts"}));
    EXPECT_EQ(page.Pagebar->ItemIndex(), 0);
    EXPECT_EQ(page.Explorer().Directory(), tools);
    ASSERT_TRUE(WaitUntil([&] { return page.Explorer().Directory() == tools + "Texts/"; }));
    EXPECT_EQ(Captions(page.Explorer()), QStringList({"Plain"}));

    Click(*page.Pagebar, page.Pagebar->ItemRect(1).center());
    EXPECT_EQ(page.Explorer().Directory(), tools + "Callouts/");
    EXPECT_EQ(Captions(page.Explorer()), QStringList({"Red"}));

    // The search strip shows while a filter is set.
    auto& search = Find<QWidget>(page, "pnlSearch");
    Click(page.Explorer(), QPoint(300, 400));
    TypeText(page.Explorer(), "r");
    EXPECT_TRUE(search.isVisible());
    Click(Find<TVButton>(page, "btClearFilter"));
    EXPECT_FALSE(search.isVisible());
    EXPECT_EQ(page.Explorer().Filter(), "");
    // Another category starts unfiltered, and the strip goes with the filter.
    TypeText(page.Explorer(), "r");
    Click(*page.Pagebar, page.Pagebar->ItemRect(0).center());
    EXPECT_EQ(page.Explorer().Filter(), "");
    EXPECT_FALSE(search.isVisible());
}

TEST_F(PagesOnDisplay, ToolsWithoutCategoriesChooseNone) {
    const QString tools = MakeFolder("Depot/Tools");
    TPageTools& page = Show<TPageTools>(tools);
    EXPECT_TRUE(page.Pagebar->Items().isEmpty());
    EXPECT_EQ(page.Pagebar->ItemIndex(), -1);
    FlushEvents();
    EXPECT_EQ(page.Explorer().Directory(), tools);
}

TEST_F(PagesOnDisplay, LibraryLeadsIntoTheUsersFolderAndBackAndFollowsItsChanges) {
    const QString library = MakeFolder("Depot/Library");
    const QString user = MakeFolder("Documents/User-Defined");
    MakeFolder("Depot/Library/Sounds");
    const QString mine = MakeFolder("Documents/User-Defined/Mine");

    TPageLibrary& page = Show<TPageLibrary>(library, user);
    TVExplorer& explorer = page.Explorer();
    ASSERT_TRUE(WaitUntil([&] { return page.DirectoryMonitor().Active(); }));
    EXPECT_EQ(Captions(explorer), QStringList({"Sounds", "User-Defined"}));
    EXPECT_FALSE(page.btShowInExplorer->isVisible());

    DoubleClick(explorer, CentreOf(explorer, "User-Defined"));
    EXPECT_EQ(explorer.Directory(), user);
    EXPECT_TRUE(page.btShowInExplorer->isVisible());
    DoubleClick(explorer, CentreOf(explorer, "Mine"));
    EXPECT_EQ(explorer.Directory(), mine);
    EXPECT_FALSE(page.btShowInExplorer->isVisible());
    EXPECT_EQ(page.Breadcrumb->Path(), "User-Defined/Mine/");

    // Back one level: into the user's folder, which lies outside the depot, with the folder just left selected.
    Click(*page.Breadcrumb, page.Breadcrumb->CellRect(0).center());
    EXPECT_EQ(explorer.Directory(), user);
    EXPECT_EQ(explorer.Selected(), mine);
    EXPECT_TRUE(page.btShowInExplorer->isVisible());

    // A picture copied in shows unasked, once it is written whole, and not while an export holds the movie.
    bool isExporting = true;
    page.IsMovieBusy = [&isExporting] { return isExporting; };
    ASSERT_TRUE(QFile::copy(MakeImage("Elsewhere/Photo.png", {640, 480}), user + "Photo.png"));
    const auto busySince = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitUntil([&] { return std::chrono::steady_clock::now() - busySince > std::chrono::seconds(1); }));
    EXPECT_FALSE(Captions(explorer).contains("Photo"));
    isExporting = false;
    ASSERT_TRUE(WaitUntil([&] { return Captions(explorer).contains("Photo"); }));
    ASSERT_TRUE(WaitUntil([&] {
        for (const auto& item : explorer.Items()) {
            if (item->Caption() == "Photo") return static_cast<const TVItemFile&>(*item).Thumb() != nullptr;
        }
        return false;
    }));

    // The folder shown goes: the page returns to the library's root.
    DoubleClick(explorer, CentreOf(explorer, "Mine"));
    ASSERT_EQ(explorer.Directory(), mine);
    ASSERT_TRUE(QDir(mine).removeRecursively());
    ASSERT_TRUE(WaitUntil([&] { return explorer.Directory() == library; }));
    EXPECT_EQ(page.Breadcrumb->Level(), 0);
    EXPECT_FALSE(page.btShowInExplorer->isVisible());
}

}  // namespace
