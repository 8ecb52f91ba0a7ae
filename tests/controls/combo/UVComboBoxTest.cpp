#include "controls/combo/UVComboBox.h"

#include <QScreen>

#include "controls/combo/UVComboBoxDropDownForm.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestInput.h"
#include "support/widgets/UTestWidgets.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ComboBox : public testing::Test {
protected:
    ComboBox() {
        window.setGeometry(100, 100, 300, 100);
        box.SetItems({"Arrow", "Bell", "Sound 1", "Sound 2", "Star", "5", "6", "7", "8", "9", "10", "11"});
        box.ListHeightMaxCount = 5;
        ShowWindow(window);
    }

    TVComboBoxDropDownForm& OpenAt(int index) {
        box.SetItemIndex(index);
        box.OnSelect = [this](int row) { selected.push_back(row); };
        box.OnSkim = [this](int row) { skimmed.push_back(row); };
        Click(box);
        return *FindWindow<TVComboBoxDropDownForm>();
    }

    TControl window;
    TVComboBox box{&window};
    std::vector<int> selected;
    std::vector<int> skimmed;
};

TEST_F(ComboBox, FitsItsTextAndTakesAnyIndex) {
    box.OnSelect = [this](int row) { selected.push_back(row); };
    box.SetPadding({4, 1, 2, 1});
    for (const int index : {2, 2, 99}) {
        box.SetItemIndex(index);
        EXPECT_EQ(box.size(), box.Font().TextSize(index == 2 ? "Sound 1" : "Z") + QSize(23, 2));
    }
    EXPECT_EQ(box.Selected(), "");
    EXPECT_THAT(selected, ElementsAre(2, 99));
}

TEST_F(ComboBox, OpensNothingWithoutItems) {
    box.SetItems({});
    Click(box);
    EXPECT_FALSE(QApplication::activePopupWidget() || box.IsDown());
}

TEST_F(ComboBox, LinesItsListUpWithItsTextAndKeepsItOnTheScreen) {
    box.ListWidth = 0;
    box.SetPadding({4, 0, 0, 0});
    const int listHeight = 5 * (box.Font().LineHeight() + 20);
    const TVComboBoxDropDownForm& list = OpenAt(10);
    EXPECT_EQ(list.geometry(), QRect(box.mapToGlobal(QPoint(-6, box.height())), QSize(box.width() + 6, listHeight)));
    EXPECT_EQ(list.Offset(), 7);
    PressKey(window, Qt::Key_Return);

    window.move(100, window.screen()->geometry().bottom() - 60);
    EXPECT_EQ(OpenAt(0).geometry().bottom() + 1, ScreenRect(box).top());
}

TEST_F(ComboBox, PreviewsRowsAndSelectsOnlyInsideTheList) {
    TVComboBoxDropDownForm& list = OpenAt(0);
    const QPoint beside(list.width() + 20, list.RowRect(3).center().y());
    Hover(list, list.RowRect(2).center());
    Hover(list, list.ThumbRect().center());
    Hover(list, list.RowRect(3).center());
    Click(list, beside);
    EXPECT_THAT(skimmed, ElementsAre(2, 0, 3, 0));
    EXPECT_THAT(selected, IsEmpty());
    EXPECT_FALSE(box.IsDown());

    TVComboBoxDropDownForm& second = OpenAt(0);
    Click(second, second.RowRect(4).center());
    EXPECT_THAT(selected, ElementsAre(4));
    EXPECT_FALSE(box.IsDown());
}

TEST_F(ComboBox, ArrowKeysSelectAtOnceAndEscTakesThemBack) {
    TVComboBoxDropDownForm& list = OpenAt(10);
    for (int i = 0; i < 2; ++i) PressKey(list, Qt::Key_Down);
    for (int i = 0; i < 5; ++i) PressKey(list, Qt::Key_Up);
    EXPECT_EQ(list.Offset(), 6);
    PressKey(list, Qt::Key_Escape);
    EXPECT_THAT(selected, ElementsAre(11, 10, 9, 8, 7, 6, 10));
    EXPECT_FALSE(box.IsDown());
}

TEST_F(ComboBox, TypingSearchesByPrefix) {
    TVComboBoxDropDownForm& list = OpenAt(11);
    TypeText(list, "S .xT");
    EXPECT_THAT(selected, ElementsAre(2, 4));
    EXPECT_EQ(list.Offset(), 2);
    for (int i = 0; i < 3; ++i) PressKey(list, Qt::Key_Backspace);
    TypeText(list, "9");
    EXPECT_THAT(selected, ElementsAre(2, 4, 2, 0, 9));
    EXPECT_EQ(list.Offset(), 5);
}

TEST_F(ComboBox, ScrollsByTheWheelAndByTheBar) {
    TVComboBoxDropDownForm& list = OpenAt(0);
    Wheel(list, -600);
    EXPECT_EQ(list.Offset(), 1);

    const auto barAtRow = [&](int row) { return QPoint(list.width() - 5, list.height() * row / 12); };
    Press(list, barAtRow(7) + QPoint(0, 1));
    EXPECT_EQ(list.Offset(), 7);
    Wheel(list, 120, barAtRow(7));
    EXPECT_EQ(list.Offset(), 7);
    Release(list, barAtRow(3) - QPoint(400, 0));
    EXPECT_EQ(list.Offset(), 3);
    EXPECT_TRUE(box.IsDown());
    EXPECT_THAT(selected, IsEmpty());
}

TEST_F(ComboBox, LetsItsOwnerDrawRowsAndDeleteIt) {
    auto* doomed = new TVComboBox(&window);
    doomed->SetItems({"One", "Two"});
    doomed->OnCustomDrawText = [](QPainter& painter, TVComboBoxRow& row) {
        if ((row.Handled = row.Index == 1)) painter.fillRect(row.Rect, Qt::red);
    };
    doomed->OnSelect = [&](int) { delete doomed; };
    doomed->show();
    Click(*doomed);
    const QPointer list = FindWindow<TVComboBoxDropDownForm>();
    ASSERT_TRUE(WaitUntil([&] { return list->mask().isEmpty(); }));
    const QPoint point = list->RowRect(1).topLeft() + QPoint(3, list->height() / 4);
    EXPECT_EQ(ColorAt(list->grab().toImage(), point.x(), point.y()), kRed);
    Click(*list, point);
    EXPECT_FALSE(list);
}

}  // namespace
