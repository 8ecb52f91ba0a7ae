#include "editor/views/panels/frames/UVHistoryFrame.h"

#include "controls/buttons/UVButton.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/popups/UPopupTestSupport.h"
#include "support/UTestDrawing.h"
#include "support/UTestWait.h"

namespace {

class HistoryFrameOnDisplay : public TWindowTest {
protected:
    /// Snapshots of the box titled "", "100", "200", ...: one for each of `count` edits.
    void Edit(int count) {
        for (int step = 0; step < count; ++step) {
            VHistory().Push();
            box.SetTitle(QString::number(100 * (step + 1)));
        }
    }

    /// Below the anchor and centred on it, as the main window's button opens it.
    TVForm& Open() {
        form = TVForm::Execute(window, QRect(window.mapToGlobal(QPoint(150, 50)), QSize(1, 1)), kWhite, placeBelow,
                               positionMiddle, [](TVForm& form) { TVHistoryFrame::Execute(form); });
        return *form;
    }

    void LooksAsDrawn();

    TVTrackBar& Trackbar() { return Find<TVTrackBar>(*form, "Trackbar"); }
    TVButton& Button(const char* name) { return Find<TVButton>(*form, name); }
    QString Title() const { return VMovie().Root().Children()[0]->Title(); }

    TTestBox& box = AddBox(VMovie().Root());
    QPointer<TVForm> form;
};

TEST_F(HistoryFrameOnDisplay, StoresAnEditFirstAndTravelsWithButtonsAndTrackbar) {
    Edit(3);
    Open();
    KeepShotOf("frame-history", *form);
    EXPECT_EQ(VHistory().Count(), 4) << "the last edit is stored as the time machine opens";
    EXPECT_EQ(Trackbar().Min(), -3);
    EXPECT_EQ(Trackbar().Max(), 0);
    EXPECT_EQ(Trackbar().Position(), 0);
    EXPECT_EQ(Trackbar().SnapValues, (std::vector<int>{0, -1, -2, -3}));
    EXPECT_TRUE(Button("btUndo").isEnabled());
    EXPECT_FALSE(Button("btRedo").isEnabled());

    Click(Button("btUndo"));
    EXPECT_EQ(Trackbar().Position(), -1);
    EXPECT_EQ(Title(), "200");
    EXPECT_TRUE(Button("btRedo").isEnabled());

    const QRect track = Trackbar().TrackRect();
    Drag(Trackbar(), track.center(), {track.left(), track.center().y()});
    EXPECT_EQ(Trackbar().Position(), -3);
    EXPECT_EQ(Title(), "Box");
    EXPECT_FALSE(Button("btUndo").isEnabled());

    Click(Button("btRedo"));
    EXPECT_EQ(Title(), "100");
    EXPECT_EQ(VHistory().ItemIndex(), 1);
    EXPECT_EQ(VHistory().Count(), 4) << "travel stores nothing";
}

TEST_F(HistoryFrameOnDisplay, ManySnapshotsSnapOnlyToTheNewest) {
    Edit(24);
    Open();
    EXPECT_EQ(Trackbar().Min(), -24);
    EXPECT_EQ(Trackbar().SnapValues, std::vector<int>{0});
}

TEST_F(HistoryFrameOnDisplay, ClosesCleanlyAfterTravel) {
    Edit(2);
    Open();
    Click(Button("btUndo"));
    form->ForceClose();
    EXPECT_TRUE(WaitUntil([this] { return !form; }));
    EXPECT_EQ(Title(), "100");
}

void HistoryFrameOnDisplay::LooksAsDrawn() {
    Edit(2);
    Open();
    KeepShotOf(QString("frame-history-%1").arg(qApp->devicePixelRatio()), *form);
    const QWidget& frame = Find(*form, "HistoryFrame");
    const struct {
        const char* name;
        QRect rect;
    } cases[] = {
        {"HistoryFrame", {0, 0, 237, 71}},
        {"Trackbar", {47, 12, 144, 39}},
        {"btUndo", {0, 0, 35, 71}},
        {"btRedo", {202, 0, 35, 71}},
    };
    for (const auto& [name, rect] : cases) {
        const QWidget& control = Find(*form, name);
        EXPECT_EQ(QRect(control.mapTo(&frame, QPoint()), control.size()), rect) << name;
    }
}

TEST_F(HistoryFrameOnDisplay, ShowsItsWholeFrameWithTheTrackbarBetweenTheButtons) {
    LooksAsDrawn();
}

using HistoryFrameOnDisplayAtScale2 = HistoryFrameOnDisplay;

TEST_F(HistoryFrameOnDisplayAtScale2, ShowsItsWholeFrameWithTheTrackbarBetweenTheButtons) {
    LooksAsDrawn();
}

}  // namespace
