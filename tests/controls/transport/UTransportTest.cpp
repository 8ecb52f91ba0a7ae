#include "controls/popups/UVForm.h"
#include "controls/transport/UVButtonPlay.h"
#include "controls/transport/UVButtonRec.h"
#include "support/widgets/UTestWindow.h"

namespace {

class Transport : public TWindowTest {
protected:
    template <class T>
    T& Watched(T& button) {
        button.OnStart = [this] { log += "start "; };
        button.OnStop = [this] { log += "stop "; };
        return button;
    }
    QString TakeLog() { return std::exchange(log, {}).trimmed(); }

    QString log;
};

TEST_F(Transport, PlayAnnouncesOnlyTheUsersStartsButEveryStop) {
    auto& play = Watched(Add<TVButtonPlay>());
    play.SetPlaying(true);
    PressKey(window, Qt::Key_Escape);
    EXPECT_EQ(TakeLog(), "");
    PressKey(window, Qt::Key_Space);
    Click(play);
    Click(play);
    PressKey(window, Qt::Key_Space);
    Click(window, QPoint(300, 300));
    EXPECT_EQ(TakeLog(), "stop start stop start stop");
}

TEST_F(Transport, PlayStopsWhenItsPopUpClosesButNotAsItsOwnerDies) {
    auto opener = std::make_unique<QObject>();
    const auto playInForm = [&] {
        TVButtonPlay* play = nullptr;
        TVForm* form = TVForm::Execute(*opener, ScreenRect(window), kWhite, placeBelow, positionMiddle,
                                       [&](TVForm& host) { play = &Watched(*new TVButtonPlay(&host)); });
        play->SetPlaying(true);
        return form;
    };
    playInForm()->ForceClose();
    FlushEvents();
    EXPECT_EQ(TakeLog(), "stop");
    delete playInForm();
    playInForm();
    opener.reset();
    FlushEvents();
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Transport, PlayDrawsItsArcClockwiseFromTheTop) {
    auto& play = Add<TVButtonPlay>();
    play.SetArcColor(kRed);
    play.SetArcWidth(4);
    play.SetPlaying(true);
    const struct {
        int Progress, Max;
        TColor Right, Left;
    } cases[] = {
        {-5, 100, kSilver, kSilver}, {50, 100, kRed, kSilver}, {150, 100, kRed, kRed}, {50, 0, kSilver, kSilver}};
    for (const auto& [progress, max, right, left] : cases) {
        play.SetProgress(progress);
        play.SetProgressMax(max);
        EXPECT_EQ(ColorAt(play, {25, 16}), right) << progress << " of " << max;
        EXPECT_EQ(ColorAt(play, {7, 16}), left) << progress << " of " << max;
    }
}

TEST_F(Transport, RecordAnnouncesEveryStartAndStopsOnEscape) {
    auto& record = Watched(Add<TVButtonRec>());
    record.SetLevel(1);
    record.SetRecording(true);
    EXPECT_EQ(record.Level(), 0);
    PressKey(window, Qt::Key_Space);
    EXPECT_EQ(TakeLog(), "start");
    PressKey(window, Qt::Key_Escape);
    PressKey(window, Qt::Key_Escape);
    Click(record);
    Click(window, QPoint(300, 300));
    EXPECT_EQ(TakeLog(), "stop start stop");
}

TEST_F(Transport, RecordShowsItsLevelAsACentredBar) {
    auto& record = Add<TVButtonRec>();
    record.SetRecording(true);
    record.SetLevel(0.5f);
    for (const int x : {7, 8, 23, 24}) EXPECT_EQ(ColorAt(record, {x, 27}), x == 8 || x == 23 ? kRed : kWhite) << x;
    record.SetLevel(NAN);
    EXPECT_EQ(ColorAt(record, {16, 27}), kWhite);
}

}  // namespace
