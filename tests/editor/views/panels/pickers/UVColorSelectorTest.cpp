#include "editor/views/panels/pickers/UVColorSelector.h"

#include "support/widgets/UTestInput.h"
#include "support/widgets/UTestWindow.h"

namespace {

class ColorSelector : public TWindowTest {
protected:
    ColorSelector() {
        selector.SetItemSize(30);
        selector.SetItemPadding(4);
        selector.resize(152, 76);
        selector.OnSkim = [this](TColor color) { skimmed.push_back(color); };
        selector.OnSelect = [this](TColor color) { selected.push_back(color); };
    }

    QPoint Centre(int index) const { return selector.ItemRect(index).center(); }

    TVColorSelector& selector = Add<TVColorSelector>();
    std::vector<TColor> skimmed, selected;
};

TEST_F(ColorSelector, LaysTheSwatchesOutInRowsWithTheCustomCellLast) {
    // Cells of 38 px: four to a row of 152, so the seven swatches and the custom cell take two rows.
    const struct {
        int index;
        QRect rect;
    } cases[] = {{0, {0, 0, 38, 38}}, {3, {114, 0, 38, 38}}, {4, {0, 38, 38, 38}}, {7, {114, 38, 38, 38}}};
    for (const auto& [index, rect] : cases) {
        EXPECT_EQ(selector.ItemRect(index), rect) << index;
        EXPECT_EQ(selector.ItemAt(rect.center()), index) << index;
    }
    EXPECT_EQ(selector.ItemAt({151, 100}), -1);
}

TEST_F(ColorSelector, PreviewsEachHoveredSwatchThenTheChosenColourAgain) {
    Hover(selector, Centre(2));
    Hover(selector, Centre(3));
    Hover(selector, Centre(7));
    HoverAway();
    const std::vector<TColor> previews{selector.Colors()[2], selector.Colors()[3], kBlack};
    EXPECT_EQ(skimmed, previews);
    EXPECT_TRUE(selected.empty());

    Click(selector, Centre(4));
    EXPECT_EQ(selector.SelectedColor(), selector.Colors()[4]);
    EXPECT_EQ(selected, std::vector<TColor>{selector.Colors()[4]});
}

TEST_F(ColorSelector, AWhiteSwatchShowsOnAWhitePicker) {
    ASSERT_EQ(selector.Colors()[1], kWhite);
    const QRect cell = selector.ItemRect(1);
    // The left end of the circle, on its middle row.
    EXPECT_NE(ColorAt(selector, {cell.left() + 4, cell.center().y()}), kWhite);
}

}  // namespace
