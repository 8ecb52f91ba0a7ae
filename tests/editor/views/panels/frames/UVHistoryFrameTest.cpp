#include "editor/views/panels/frames/UVHistoryFrame.h"

#include "controls/buttons/UVButton.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/popups/UPopupTestSupport.h"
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

    TVForm& Open() {
        form = TVForm::Execute(window, QRect(window.mapToGlobal(QPoint(50, 50)), QSize(1, 1)), kWhite, placeBelow,
                               positionLeft, [](TVForm& form) { TVHistoryFrame::Execute(form); });
        return *form;
    }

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

}  // namespace
