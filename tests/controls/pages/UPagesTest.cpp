#include "controls/pages/UVBreadcrumb.h"
#include "controls/pages/UVBulletNavigation.h"
#include "controls/pages/UVNotebook.h"
#include "controls/pages/UVPagebar.h"
#include "support/widgets/UTestWindow.h"

using testing::ElementsAre;

namespace {

class Notebook : public TWindowTest {
protected:
    TVNotebook& book = Add<TVNotebook>();
    TVNotebookPage* first = new TVNotebookPage(&book);
    TVNotebookPage* second = new TVNotebookPage(&book);
    TVNotebookPage* third = new TVNotebookPage(&book);
};

TEST_F(Notebook, ShowsOnlyTheActivePageAndSizesThemAll) {
    EXPECT_FALSE(first->isVisible());
    book.SetActivePage(first);
    book.SetActivePage(second);
    book.SetActivePage(new TVNotebookPage(&Add<TVNotebook>()));
    book.resize(200, 120);
    for (const TVNotebookPage* page : {first, second, third}) {
        EXPECT_EQ(page->isVisible(), page == second);
        EXPECT_EQ(page->geometry(), QRect(0, 0, 200, 120));
    }
}

TEST_F(Notebook, OrdersItsPagesAndForgetsThoseThatLeave) {
    first->SetPageIndex(10);
    EXPECT_EQ(first->PageIndex(), 2);
    EXPECT_EQ(book.FindNextPage(nullptr, true), second);
    EXPECT_EQ(book.FindNextPage(first, true), second);
    EXPECT_EQ(book.FindNextPage(second, false), first);

    book.SetActivePage(third);
    third->SetNotebook(&Add<TVNotebook>());
    EXPECT_FALSE(third->isVisible());
    book.SetActivePage(second);
    delete second;
    EXPECT_EQ(book.ActivePage(), nullptr);
    EXPECT_EQ(book.PageCount(), 1);
    EXPECT_THROW(book.GetPage(1), std::out_of_range);
}

TEST_F(Notebook, KeepsTheFocusAndTheActivePageTogether) {
    auto* onFirst = new QLineEdit(first);
    (new QLineEdit(second))->setEnabled(false);
    auto* onSecond = new QLineEdit(second);
    auto& outside = Add<QLineEdit>();

    onFirst->setFocus();
    EXPECT_EQ(book.ActivePage(), first);
    book.SetActivePage(second);
    EXPECT_TRUE(onSecond->hasFocus());
    book.SetActivePage(third);
    EXPECT_TRUE(third->hasFocus());
    outside.setFocus();
    book.SetActivePage(first);
    EXPECT_TRUE(outside.hasFocus());
}

using Pagebar = TWindowTest;

TEST_F(Pagebar, SelectsByItsTextsAndPointsAtTheSelection) {
    auto& bar = Add<TVPagebar>();
    std::vector<int> selected;
    bar.OnSelect = RecordInto(selected);
    bar.SetColor(kTeal);
    bar.resize(bar.width(), 44);
    bar.SetItems({"Basics", "Audio"});
    const int border = 5 + bar.Font().TextWidth("Basics") + 12;
    EXPECT_EQ(bar.width(), border + bar.Font().TextWidth("Audio") + 18);

    for (const QPoint point : {QPoint(border - 1, 10), QPoint(border, 10), QPoint(10, 40)}) Click(bar, point);
    EXPECT_THAT(selected, ElementsAre(0, 1));
    EXPECT_EQ(ColorAt(bar, {bar.ItemRect(1).center().x(), 36}), kTeal);
    EXPECT_EQ(ColorAt(bar, {bar.ItemRect(0).center().x(), 36}), kWhite);
}

using BulletNavigation = TWindowTest;

TEST_F(BulletNavigation, SelectsTheDotUnderThePress) {
    auto& dots = Add<TVBulletNavigation>();
    std::vector<int> selected;
    dots.OnSelect = RecordInto(selected);
    EXPECT_EQ(dots.size(), QSize(66, 22));
    dots.SetAutoSize(false);
    dots.resize(200, 22);
    for (const int x : {30, 43, 190}) Click(dots, QPoint(x, 10));
    EXPECT_EQ(ColorAt(dots, {55, 11}), kBlack);

    dots.SetRadius(0);
    dots.SetSpacing(0);
    Click(dots);
    EXPECT_THAT(selected, ElementsAre(2, 3, 1));
}

class Breadcrumb : public TWindowTest {
protected:
    Breadcrumb() {
        bar.SetAutoSize(true);
        bar.OnSelect = CountInto(selections);
    }

    TVBreadcrumb& bar = Add<TVBreadcrumb>();
    int selections = 0;
};

TEST_F(Breadcrumb, SplitsAndJoinsPaths) {
    const struct {
        const char* In;
        int Level;
        const char* Out;
    } cases[] = {{"a/b/c/", 3, "a/b/c/"}, {"a/b\\c", 2, "a/b\\c/"}, {"a//b", 3, "a//b/"}, {"", 0, ""}};
    for (const auto& [in, level, out] : cases) {
        bar.SetPath(in);
        EXPECT_EQ(bar.Level(), level) << in;
        EXPECT_EQ(bar.Path(), out);
    }
    EXPECT_EQ(selections, 0);
}

TEST_F(Breadcrumb, CutsThePathBackToTheClickedCell) {
    int objects[2] = {};
    bar.Push("B", &objects[1]);
    bar.Push("C");
    bar.Insert(0, "A", &objects[0]);
    Click(bar, bar.CellRect(2).center());
    EXPECT_EQ(selections, 0);

    Click(bar, bar.CellRect(2).topLeft());
    EXPECT_EQ(bar.ItemObject<int>(), &objects[1]);
    Hover(bar, bar.CellRect(TVBreadcrumb::kHome).center());
    EXPECT_EQ(bar.cursor().shape(), Qt::PointingHandCursor);
    Click(bar, bar.CellRect(TVBreadcrumb::kHome).center());
    Click(bar);
    EXPECT_EQ(bar.ItemObject<int>(), nullptr);
    EXPECT_EQ(bar.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(selections, 2);
}

TEST_F(Breadcrumb, ScrollsTheFirstCellsOutButNeverTheLast) {
    bar.SetPath("a/b/" + QString(100, 'W'));
    const struct { int MaxWidth, LastLeft; } cases[] = {{240, 100}, {239, 50}, {189, 0}, {60, 0}};
    for (const auto& [maxWidth, lastLeft] : cases) {
        bar.SetMaxWidth(maxWidth);
        EXPECT_EQ(bar.width(), maxWidth);
        EXPECT_EQ(bar.CellRect(2), QRect(lastLeft, 0, 140, 20)) << maxWidth;
    }
}

}  // namespace
