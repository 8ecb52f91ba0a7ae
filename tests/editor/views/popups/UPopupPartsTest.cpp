#include "controls/lists/UVListBox.h"
#include "editor/views/popups/UHelperEase.h"
#include "editor/views/popups/UPopupTestSupport.h"
#include "editor/views/popups/UVConfirmation.h"
#include "editor/views/popups/UVFormPopup.h"
#include "support/UTestWait.h"

namespace {

using PopupPartsOnDisplay = TWindowTest;

bool HasGreen(QWidget& widget) {
    return !PixelsWhere(widget.grab().toImage(), [](TColor color) { return color == kGreen; }).isEmpty();
}

TEST_F(PopupPartsOnDisplay, ConfirmationDrawsOnlyWhileItRunsAndCompletesOnce) {
    auto& confirmation = Add<TVConfirmation>();
    EXPECT_EQ(confirmation.size(), QSize(40, 40));
    int completed = 0;
    confirmation.OnCompleted = CountInto(completed);
    EXPECT_FALSE(HasGreen(confirmation)) << "invisible before it runs";

    confirmation.Confirm();
    EXPECT_TRUE(confirmation.Active());
    EXPECT_EQ(confirmation.Progress(), 0);
    std::vector<int> seen;
    ASSERT_TRUE(WaitUntil([&] {
        if (seen.empty() || seen.back() != confirmation.Progress()) seen.push_back(confirmation.Progress());
        return confirmation.Progress() == 100;
    }));
    for (const int progress : seen) EXPECT_EQ(progress % 5, 0) << progress;
    EXPECT_TRUE(HasGreen(confirmation)) << "the ring and the mark";
    EXPECT_TRUE(confirmation.Active()) << "the mark stays a moment";

    ASSERT_TRUE(WaitUntil([&] { return completed == 1; }));
    EXPECT_FALSE(confirmation.Active());
    EXPECT_FALSE(HasGreen(confirmation)) << "invisible again";
}

TEST_F(PopupPartsOnDisplay, EaseChooserSelectsTheCurrentEaseWithoutReportingIt) {
    std::vector<TEaseType> chosen;
    TVFormPopup popup([&chosen](TVForm& form) {
        THelperEase::Execute(form).SetParams({ttlinearTween, tteaseInQuad, tteaseInExpo}, tteaseInExpo,
                                             RecordInto(chosen));
    });
    popup.Popup(QRect(window.mapToGlobal(QPoint(50, 50)), QSize(1, 1)));
    EXPECT_TRUE(popup.Active());
    auto& presets = Find<TVListBox>(*OpenFormWith("lsbPreset"), "lsbPreset");
    EXPECT_EQ(presets.Items(), QStringList({"Linear Tween", "Ease In", "Ease In Expo"}));
    EXPECT_EQ(presets.ItemIndex(), 2);
    EXPECT_TRUE(chosen.empty());

    Click(presets, presets.ItemRect(1).center());
    EXPECT_EQ(chosen, std::vector<TEaseType>{tteaseInQuad});
    EXPECT_FALSE(popup.Active()) << "a choice closes the chooser";
}

TEST_F(PopupPartsOnDisplay, APopupOpensOnceUntilItsFormCloses) {
    int fills = 0;
    TVFormPopup popup([&fills](TVForm&) { ++fills; });
    const QRect anchor(window.mapToGlobal(QPoint(50, 50)), QSize(1, 1));
    popup.Popup(anchor);
    popup.Popup(anchor);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(OpenForms(), 1);

    FindWindow<TVForm>()->ForceClose();
    EXPECT_FALSE(popup.Active());
    popup.Popup(anchor);
    EXPECT_EQ(fills, 2);
}

}  // namespace
