#include "controls/colors/UVColorButton.h"

#include <QColorDialog>
#include <QScreen>

#include "controls/colors/UVColorPicker.h"
#include "controls/colors/UVColorPopup.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ColorButton : public testing::Test {
protected:
    ColorButton() {
        window.setGeometry(100, 100, 300, 100);
        button.SetSelectedColor(kTeal);
        button.RecentColors = {kRed, kGreen};
        button.OnSelect = [this](TColor color) { selected.push_back(color); };
        button.OnSkim = [this](TColor color) { skimmed.push_back(color); };
        ShowWindow(window);
    }

    TVColorPopup& Open() {
        Click(button);
        return *FindWindow<TVColorPopup>();
    }

    TControl window;
    TVColorButton button{&window};
    std::vector<TColor> selected;
    std::vector<TColor> skimmed;
};

TEST_F(ColorButton, PreviewsWhatThePointerIsOverAndSkimsBack) {
    TVColorPopup& popup = Open();
    QWidget& palette = Find(popup, "PaintBox");
    for (const QPoint point : {QPoint(40, 5), {69, 34}, {174, 139}, {175, 139}}) Hover(palette, point);
    Hover(Find(popup, "shpRecent1"));
    PressKey(popup, Qt::Key_Escape);
    EXPECT_THAT(skimmed, ElementsAre(kWhite, 0x8A7C5F, kTeal, kGreen, kTeal));
    EXPECT_THAT(selected, IsEmpty());
    EXPECT_FALSE(button.IsDown());
}

TEST_F(ColorButton, AClickSelectsAndClosesButTheSameColorFiresNothing) {
    Click(Find(Open(), "PaintBox"), QPoint(80, 40));
    Click(Find(Open(), "shpRecent0"));
    Click(Find(Open(), "shpRecent0"));
    EXPECT_THAT(selected, ElementsAre(0xF3A803, kRed));
    EXPECT_EQ(skimmed.back(), kRed);
    EXPECT_FALSE(QApplication::activePopupWidget());
}

TEST_F(ColorButton, OutlinesARecentColorOnlyWhenItIsThePanelsOwn) {
    button.RecentColors = {kRed, kWhite};
    TVColorPopup& popup = Open();
    for (const auto& [name, inside] : {std::pair("shpRecent0", kRed), {"shpRecent1", kWhite}}) {
        QWidget& swatch = Find(popup, name);
        EXPECT_EQ(ColorAt(swatch.grab().toImage(), 5, 5), inside) << name;
        EXPECT_EQ(ColorAt(swatch.grab().toImage(), 0, 5), inside == kWhite ? AdjustLuma(kWhite, -15) : kWhite) << name;
    }
}

TEST_F(ColorButton, OpensUnderTheButtonAndTurnsLeftAtTheScreensEdge) {
    EXPECT_EQ(Open().geometry(), QRect(button.mapToGlobal(QPoint(0, 33)), QSize(182, 174)));
    PressKey(window, Qt::Key_Escape);
    window.move(window.screen()->geometry().right() - 100, 100);
    EXPECT_EQ(Open().geometry().right(), ScreenRect(button).right());
}

TEST_F(ColorButton, SurvivesACancelledDialogAndClosesAfterAConfirmedOne) {
    const QPointer popup = &Open();
    for (const bool confirms : {false, true}) {
        ASSERT_TRUE(popup && popup->isVisible());
        const auto user = WhenShown<QColorDialog>([&](QColorDialog& dialog) {
            EXPECT_FALSE(QApplication::activePopupWidget());
            EXPECT_EQ(FromQColor(dialog.currentColor()), kTeal);
            dialog.setCurrentColor(ToQColor(kYellow));
            confirms ? dialog.accept() : dialog.reject();
        });
        Click(Find(*popup, "btnSysColorsDialog"));
    }
    EXPECT_THAT(selected, ElementsAre(kYellow));
    EXPECT_FALSE(button.IsDown());
}

TEST(ColorPicker, KeepsItsSwatchOnTheScreen) {
    const struct {
        QPoint pointer, corner;
    } cases[] = {{{100, 100}, {116, 116}}, {{790, 100}, {710, 116}}, {{790, 590}, {710, 510}}, {{10, 590}, {26, 510}}};
    for (const auto& [pointer, corner] : cases) {
        EXPECT_EQ(TVColorPicker::SwatchRect(pointer, {0, 0, 800, 600}), QRect(corner, QSize(64, 64)));
    }
    EXPECT_TRUE(TVColorPicker::SwatchRect({50, 50}, {0, 0, 100, 100}).isEmpty());
}

}  // namespace
