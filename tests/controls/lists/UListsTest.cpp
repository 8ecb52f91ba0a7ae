#include "controls/lists/UVAlignBox.h"
#include "controls/lists/UVListBox.h"
#include "controls/lists/UVToolbar.h"
#include "controls/popups/UVForm.h"
#include "support/widgets/UTestWindow.h"

using testing::ElementsAre;

namespace {

class ListBox : public TWindowTest {
protected:
    ListBox() { list.SetItems({"a", "b", "c", "d"}); }
    QPoint Row(int index) const { return list.ItemRect(index).center(); }

    TVListBox& list = Add<TVListBox>();
    std::vector<int> reported;
};

TEST_F(ListBox, IsAsTallAsItsRowsAndKeepsTheirObjects) {
    list.InsertItem(0, "top", 9);
    list.DeleteItem(2);
    EXPECT_THAT(list.Items(), ElementsAre("top", "a", "c", "d"));
    EXPECT_EQ(list.ItemObject(2), 2);
    EXPECT_EQ(list.GetObjectIndex(9), 0);
    EXPECT_EQ(list.GetObjectIndex(1), -1);

    list.SetItemPadding({10, 8, 10, 8});
    EXPECT_EQ(list.height(), 4 * (list.Font().LineHeight() + 17));
    list.ClearItems();
    EXPECT_EQ(list.height(), list.ItemHeight());
}

TEST_F(ListBox, SelectsOnALeftPressOnAnotherRow) {
    list.SetAutoSize(false);
    list.resize(100, 200);
    list.OnSelect = RecordInto(reported);
    Click(list, Row(2));
    Click(list, Row(2));
    Click(list, Row(1), Qt::RightButton);
    Click(list, QPoint(5, 190));
    list.SetItemIndex(7);
    EXPECT_THAT(reported, ElementsAre(2, 7));
}

TEST_F(ListBox, SkimsEachRowAndBackToTheSelection) {
    list.SetItemIndex(0);
    list.OnSkim = RecordInto(reported);
    for (const QPoint point : {Row(2), Row(2) + QPoint(3, 1), Row(3)}) Hover(list, point);
    HoverAway();
    EXPECT_THAT(reported, ElementsAre(2, 3, 0));
}

TEST_F(ListBox, SkimsBackWhenThePopUpThatHoldsItCloses) {
    TVListBox* inner = nullptr;
    TVForm::Execute(window, ScreenRect(window), kWhite, placeBelow, positionMiddle, [&](TVForm& form) {
        inner = new TVListBox(&form);
        inner->SetItems({"a", "b"});
        form.resize(100, inner->height());
    });
    inner->OnSkim = RecordInto(reported);
    Hover(*inner, inner->ItemRect(1).center());
    PressKey(*inner, Qt::Key_Escape);
    EXPECT_THAT(reported, ElementsAre(1, -1));
}

TEST_F(ListBox, ColoursRowsByStateUnlessTheOwnerDoes) {
    list.SetContrast(-5);
    list.SetHoverContrast(-30);
    list.SetItemIndex(0);
    list.CustomDraw = [](int index, bool, TColor& background, TColor&) {
        if (index == 3) background = kTeal;
    };
    Hover(list, Row(1));
    const TColor expected[] = {kRed, AdjustLuma(kWhite, -30), AdjustLuma(kWhite, -5), kTeal};
    for (int row = 0; row < 4; ++row) EXPECT_EQ(ColorAt(list, Row(row)), expected[row]) << row;
    EXPECT_EQ(ColorAt(list, {50, list.ItemHeight() - 1}), kWhite);
}

class AlignBox : public TWindowTest {
protected:
    AlignBox() {
        box.resize(100, 100);
        for (const int height : {50, 60, 70}) {
            children.push_back(new TControl);
            children.back()->resize(10, height);
            box.Append(*children.back());
        }
    }

    TVAlignBox& box = Add<TVAlignBox>();
    std::vector<TControl*> children;
};

TEST_F(AlignBox, RestacksAsChildrenResizeHideAndDie) {
    box.SetOffset(500);
    EXPECT_EQ(children[0]->geometry(), QRect(0, -80, 90, 50));
    EXPECT_EQ(children[2]->geometry(), QRect(0, 32, 90, 70));

    children[0]->resize(10, 20);
    EXPECT_EQ(children[1]->geometry(), QRect(0, -29, 90, 60));
    children[1]->hide();
    EXPECT_EQ(children[2]->geometry(), QRect(0, 21, 100, 70));
    delete children[0];
    EXPECT_EQ(children[2]->y(), 0);
}

TEST_F(AlignBox, ScrollsByTheWheelAndTheBar) {
    Wheel(*children[0], -600);
    EXPECT_EQ(box.Offset(), 30);
    for (int part = 0; part < 4; ++part) Wheel(box, 30);
    EXPECT_EQ(box.Offset(), 0);

    Drag(box, {95, 10}, {40, 30});
    EXPECT_EQ(box.Offset(), 36);
    Hover(box, QPoint(95, 90));
    EXPECT_EQ(box.Offset(), 36);
    Click(box, QPoint(95, 5));
    EXPECT_EQ(box.Offset(), 9);
}

TEST_F(AlignBox, GlidesToItsTargetAndMayDieOnTheWay) {
    box.ScrollTo(1000);
    ASSERT_TRUE(WaitUntil([&] { return box.Offset() == 80; }));
    box.ScrollToTop();
    EXPECT_EQ(box.Offset(), 80);
    ASSERT_TRUE(WaitUntil([&] { return box.Offset() == 0; }));
    box.ScrollTo(50);
    delete &box;
    FlushEvents();
}

class Toolbar : public TWindowTest {
protected:
    Toolbar() {
        bar.SetItems({"a", "b", "c"});
        bar.OnSelect = RecordInto(selected);
    }
    QPoint Item(int index) const { return bar.ItemRect(index).center(); }

    TVToolbar& bar = Add<TVToolbar>();
    std::vector<int> selected;
};

TEST_F(Toolbar, SizesItselfAndMarksTheSelection) {
    EXPECT_EQ(bar.size(), QSize(93, 30));
    bar.SetOrientation(TVToolbar::toVertical);
    bar.SetItemSize(40);
    EXPECT_EQ(bar.size(), QSize(40, 123));

    bar.SetDownStyle(TVToolbar::styleLineLeft);
    bar.SetSelectedColor(kTeal);
    bar.SetItemIndex(1);
    EXPECT_EQ(ColorAt(bar, {3, 45}), kTeal);
    EXPECT_NE(ColorAt(bar, {4, 45}), kTeal);
}

TEST_F(Toolbar, ReleasesTheSelectionOnlyWhenAllowed) {
    Click(bar, Item(1));
    Click(bar, Item(1));
    Click(bar, QPoint(30, 10));
    bar.AllowAllUp = true;
    Click(bar, Item(1));
    EXPECT_THAT(selected, ElementsAre(1, -1));
}

TEST_F(Toolbar, FiresAPushButtonOnTheReleaseWhereverThatIs) {
    bar.Buttons = {2};
    bar.SetItemIndex(0);
    Press(bar, Item(2));
    EXPECT_EQ(bar.ItemIndex(), -1);
    EXPECT_THAT(selected, ElementsAre(0));
    Release(bar, QPoint(300, 200));
    Click(bar, Item(1), Qt::RightButton);
    EXPECT_THAT(selected, ElementsAre(0, 2));
}

TEST_F(Toolbar, TakesTheHintOfTheItemUnderThePointer) {
    bar.Hints = {"Tools", "Library"};
    Hover(bar, Item(1));
    Hover(bar, Item(2));
    EXPECT_EQ(bar.toolTip(), "Library");
}

}  // namespace
