#include "controls/base/UControl.h"

#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include "support/UTestSupport.h"
#include "support/widgets/UTestInput.h"

namespace {

class TProbe : public TControl {
public:
    explicit TProbe(QWidget* parent) : TControl(parent) { resize(50, 50); }

    int Presses = 0;
    int Cancels = 0;
    bool HadFocusWhenCancelled = false;

private:
    void MouseDown(const QMouseEvent&) override { ++Presses; }
    void AdjustBounds() override { resize(Font().TextSize(Caption()).grownBy(Padding())); }
    void CancelMode() override {
        ++Cancels;
        HadFocusWhenCancelled = hasFocus();
    }
};

class Control : public testing::Test {
protected:
    Control() { window.resize(200, 100); }

    TControl window;
    QPointer<TProbe> probe = new TProbe(&window);
};

TEST_F(Control, FollowsItsParentsColorAndFontUntilItHasItsOwn) {
    probe->SetCaption("Some text");
    probe->SetAutoSize(true);
    const int width = probe->width();
    window.SetColor(kTeal);
    window.SetFont({.Size = 30, .Color = kRed});
    EXPECT_EQ(ColorAt(probe->grab().toImage(), 1, 1), kTeal);
    EXPECT_EQ(probe->Font().Color, kRed);
    EXPECT_GT(probe->width(), 2 * width);

    probe->SetColor(kYellow);
    probe->SetFont({});
    window.SetColor(kGreen);
    EXPECT_EQ(probe->Color(), kYellow);
    EXPECT_EQ(probe->width(), width);
}

TEST_F(Control, TracksHoverAndPressAndCountsADoubleClickAsTwoPresses) {
    ShowWindow(window);
    Press(*probe);
    EXPECT_TRUE(probe->IsHovered() && probe->IsPressed());
    Release(*probe);
    EXPECT_FALSE(probe->IsPressed());
    // A control shows no hover while disabled, and shows it again when enabled under the pointer.
    probe->setEnabled(false);
    EXPECT_FALSE(probe->IsHovered());
    probe->setEnabled(true);
    EXPECT_TRUE(probe->IsHovered());
    Hover(window, QPoint(150, 50));
    EXPECT_FALSE(probe->IsHovered());

    DoubleClick(*probe);
    EXPECT_EQ(probe->Presses, 3);
    HoverAway();
    EXPECT_FALSE(probe->IsHovered());
}

TEST_F(Control, MayBeDeletedByItsOwnHandler) {
    ShowWindow(window);
    probe->OnMouseDown = [&](const QMouseEvent&) { delete probe; };
    Click(*probe);
    EXPECT_FALSE(probe);
}

TEST_F(Control, IsCancelledByALeftPressElsewhereBeforeItLosesTheFocusAndByAMenu) {
    QLineEdit edit(&window);
    edit.move(60, 0);
    ShowWindow(window);
    probe->setFocus();
    Click(*probe);
    Click(window, QPoint(150, 80), Qt::RightButton);
    EXPECT_EQ(probe->Cancels, 0);

    Click(edit);
    EXPECT_EQ(probe->Cancels, 1);
    EXPECT_TRUE(probe->HadFocusWhenCancelled);
    probe->setFocus();
    DoubleClick(window, QPoint(150, 80));
    EXPECT_EQ(probe->Cancels, 3);

    probe->setFocus();
    QMenu menu;
    menu.addAction("Item");
    menu.popup({});
    EXPECT_EQ(probe->Cancels, 4);
}

}  // namespace
