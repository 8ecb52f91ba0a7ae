#include "editor/views/panels/frames/UTransitionFrames.h"

#include "controls/buttons/UVButton.h"
#include "editor/views/popups/UPopupTestSupport.h"
#include "editor/views/popups/UVFormPopup.h"
#include "model/transitions/styles/UVTransitionStyleMove.h"
#include "support/UTestWait.h"

namespace {

class TransitionFramesOnDisplay : public TWindowTest {
protected:
    TransitionFramesOnDisplay() { popup.Popup(QRect(window.mapToGlobal(QPoint(50, 50)), QSize(1, 1))); }

    static constexpr int kMove = 4;
    TTestBox& box = AddBox(VMovie().Root());
    TVTransitionStyleMove& style = [this]() -> TVTransitionStyleMove& {
        box.TransitionOut().SetStyleIndex(kMove);
        return dynamic_cast<TVTransitionStyleMove&>(box.TransitionOut().Style());
    }();
    TVFormPopup popup{[this](TVForm& form) { ShowProperties(style, form); }};
};

TEST_F(TransitionFramesOnDisplay, TheFormClosesWhenTheItemIsDestroyed) {
    ASSERT_TRUE(popup.Active());
    VMovie().Root().Delete(box);
    EXPECT_TRUE(WaitUntil([this] { return !popup.Active(); }));
}

TEST_F(TransitionFramesOnDisplay, AChangeRepaintsTheCanvas) {
    int repaints = 0;
    const TVSubscription listener([&repaints](const TVSender&, TVMessage message) {
        if (message == messageUpdateSurface) ++repaints;
    });
    Click(Find<TVButton>(*OpenFormWith("btRight"), "btRight"));
    EXPECT_EQ(style.Direction, travelRight);
    EXPECT_EQ(repaints, 1);
}

}  // namespace
