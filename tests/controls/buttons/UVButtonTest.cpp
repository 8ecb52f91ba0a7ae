#include "controls/buttons/UVButton.h"

#include <QAction>

#include "controls/buttons/UVToggleSwitch.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestInput.h"

namespace {

TColor FaceOf(QWidget& widget, int x = 1) {
    return ColorAt(widget.grab().toImage(), x, 1);
}

TEST(Button, FiresOnEveryLeftPressAndFollowsItsAction) {
    TVButton button;
    QAction action;
    int clicks = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++clicks; });
    button.SetAction(action);
    ShowWindow(button);

    Press(button);
    EXPECT_EQ(clicks, 1);
    Release(button);
    Click(button, {}, Qt::RightButton);
    DoubleClick(button);
    EXPECT_EQ(clicks, 3);
    action.setEnabled(false);
    EXPECT_FALSE(button.isEnabled());
}

TEST(Button, LatchesOnlyInAGroupAndReleasesItsSiblings) {
    TControl window;
    TControl panel(&window);
    TVButton first(&window), second(&window), stranger(&panel);
    second.move(40, 0);
    first.SetDown(true);
    EXPECT_FALSE(first.Down());

    for (TVButton* button : {&first, &second, &stranger}) button->SetGroupIndex(1);
    stranger.SetDown(true);
    first.SetDown(true);
    ShowWindow(window);
    Click(second);
    Click(second);
    EXPECT_TRUE(!first.Down() && second.Down() && stranger.Down());

    second.SetAllowAllUp(true);
    Click(second);
    EXPECT_FALSE(second.Down());
    stranger.SetGroupIndex(0);
    EXPECT_FALSE(stranger.Down());
}

TEST(Button, DownWinsOverHoverAndDisabledOverBoth) {
    TVButton button;
    button.SetColor(kGray);
    button.SetHoverContrast(20);
    button.SetDownColor(kRed);
    button.SetGroupIndex(1);
    ShowWindow(button);
    Hover(button);
    EXPECT_EQ(FaceOf(button), AdjustLuma(kGray, 20));
    button.SetDown(true);
    EXPECT_EQ(FaceOf(button), kRed);
    button.setEnabled(false);
    EXPECT_EQ(FaceOf(button), kGray);
}

TEST(Button, SizesItselfToItsCaptionButNeverBelow32) {
    TVButton button;
    button.SetAutoSize(true);
    button.SetCaption("");
    EXPECT_EQ(button.size(), QSize(32, 32));
    button.SetPadding({10, 20, 5, 20});
    button.SetCaption("Export movie");
    EXPECT_EQ(button.size(), button.Font().TextSize("Export movie") + QSize(15, 40));
}

TEST(ToggleSwitch, TogglesOnlyOnTheSwitchAndFiresOnlyForTheUser) {
    for (const TVToggleSwitchAlign align : {alSwitchLeft, alSwitchRight}) {
        TVToggleSwitch toggle;
        toggle.SetSwitchAlign(align);
        toggle.SetSwitchCheckedColor(kRed);
        toggle.SetCaption("A rather long caption");
        std::vector<bool> seen;
        toggle.OnClick = [&] { seen.push_back(toggle.Checked()); };
        ShowWindow(toggle);

        toggle.SetChecked(true);
        Click(toggle);
        DoubleClick(toggle, toggle.TrackRect().center());
        EXPECT_THAT(seen, testing::ElementsAre(false, true));
        EXPECT_EQ(FaceOf(toggle, toggle.TrackRect().x()), kRed);
        toggle.setEnabled(false);
        EXPECT_NE(FaceOf(toggle, toggle.TrackRect().x()), kRed);
    }
}

}  // namespace
