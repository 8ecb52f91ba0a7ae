#include "editor/views/panels/frames/UTransitionFrames.h"

#include "controls/buttons/UVButton.h"
#include "editor/views/popups/UPopupTestSupport.h"
#include "editor/views/popups/UVFormPopup.h"
#include "model/transitions/styles/UVTransitionStyleMove.h"
#include "support/UTestDrawing.h"
#include "support/UTestWait.h"

namespace {

class TransitionFramesOnDisplay : public TWindowTest {
protected:
    TransitionFramesOnDisplay() { popup.Popup(QRect(window.mapToGlobal(QPoint(50, 50)), QSize(1, 1))); }

    void LooksAsDrawn();

    static constexpr int kBlur = 2;
    static constexpr int kScale = 3;
    static constexpr int kMove = 4;
    static constexpr int kHand = 5;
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

void TransitionFramesOnDisplay::LooksAsDrawn() {
    const struct {
        int style;
        const char* frame;
        QSize size;
    } cases[] = {
        {kBlur, "TransitionStyleBlurFrame", {239, 210}},
        {kScale, "TransitionStyleScaleFrame", {239, 252}},
        {kMove, "TransitionStyleMoveFrame", {239, 313}},
        {kHand, "TransitionStyleHandFrame", {239, 313}},
    };
    for (const auto& [index, name, size] : cases) {
        SCOPED_TRACE(name);
        box.TransitionIn().SetStyleIndex(index);
        TVTransitionStyle& shown = box.TransitionIn().Style();
        // Right of the anchor, as the transition pop-up's "Properties" button opens it.
        const QPointer<TVForm> form =
            TVForm::Execute(window, QRect(window.mapToGlobal(QPoint(150, 150)), QSize(1, 1)), kWhite, placeRight,
                            positionMiddle, [&shown](TVForm& form) { ShowProperties(shown, form); });
        FlushEvents();
        KeepShotOf(QString("frame-transition-%1-%2").arg(qApp->devicePixelRatio()).arg(name), *form);
        const QWidget& frame = Find(*form, name);
        EXPECT_EQ(frame.rect(), QRect(QPoint(), size));
        const QRect reset = Find(frame, "btReset").geometry();
        EXPECT_TRUE(frame.rect().contains(reset));
        EXPECT_LE(std::abs(reset.left() - (frame.width() - reset.right() - 1)), 1) << "Reset is centred";
        form->ForceClose();
        FlushEvents();
    }
}

TEST_F(TransitionFramesOnDisplay, EachStyleHasTheSizeOfItsFrame) {
    LooksAsDrawn();
}

using TransitionFramesOnDisplayAtScale2 = TransitionFramesOnDisplay;

TEST_F(TransitionFramesOnDisplayAtScale2, EachStyleHasTheSizeOfItsFrame) {
    LooksAsDrawn();
}

}  // namespace
