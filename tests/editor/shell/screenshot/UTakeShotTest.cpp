#include "editor/shell/screenshot/UTakeShot.h"

#include <QFileInfo>

#include "editor/shell/screenshot/UTakeShotCropper.h"
#include "foundation/settings/UVApp.h"
#include "platform/drawing/UImaging.h"
#include "support/UTestDisplay.h"
#include "support/UTestWindow.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace {

/// Takes a shot with `pick` playing the user's part on the frozen screen.
std::optional<TShot> TakeShot(const std::function<void(TTakeShot&, TTakeShotCropper&)>& pick) {
    QWidget mainWindow;
    const auto user = WhenShown<TTakeShot>([&pick](TTakeShot& form) {
        EXPECT_TRUE(WaitUntil([&form] { return form.isActiveWindow() && form.geometry().topLeft() == QPoint(); }));
        pick(form, Find<TTakeShotCropper>(form, "Cropper"));
    });
    return TTakeShot::Execute(mainWindow);
}

TEST(WindowRectsOn, TakesWhatShowsOnTheMonitorFromItsCorner) {
    const QRect monitor(1920, 0, 1280, 1024);
    const std::vector<QRect> windows = {{2000, 100, 300, 200}, {100, 100, 300, 200}, {1800, 50, 400, 100}};
    EXPECT_THAT(WindowRectsOn(monitor, windows),
                testing::ElementsAre(TRectF{80, 100, 380, 300}, TRectF{0, 50, 280, 150}));
}

TEST(TakeShotOnDisplay, AClickPicksTheWindowOrItsFrameAndADragAnyRectangle) {
    const TTestWindow target({400, 300, 500, 300}, kTeal);
    const TDesktopWindows desktop;
    ASSERT_TRUE(WaitUntil([&] { return desktop.FrameBounds(target.Id()) != target.geometry(); }));
    const QRect frame = *desktop.FrameBounds(target.Id());

    const struct {
        std::function<void(TTakeShotCropper&)> pick;
        QRect crop;
    } cases[] = {
        {[&](TTakeShotCropper& cropper) { Click(cropper, target.geometry().center()); }, target.geometry()},
        {[&](TTakeShotCropper& cropper) { Click(cropper, QPoint(frame.center().x(), frame.top() + 3)); }, frame},
        {[](TTakeShotCropper& cropper) {
             Drag(cropper, {300, 250}, {100, 100});
         },
         QRect(100, 100, 200, 150)},
    };
    QStringList files;
    for (const auto& [pick, crop] : cases) {
        const std::optional<TShot> shot = TakeShot([&pick](TTakeShot&, TTakeShotCropper& cropper) { pick(cropper); });
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->CropRect, TRectF::From(crop));
        // The file holds the whole monitor, whatever was picked.
        const QImage picture = LoadImage(shot->ShotFile);
        EXPECT_EQ(picture.size(), QSize(TTestDisplay::kWidth, TTestDisplay::kHeight));
        EXPECT_THAT(ColorAt(picture, target.geometry().center().x(), target.geometry().center().y()), ColorNear(kTeal));
        files += QFileInfo(shot->ShotFile).fileName();
    }
    EXPECT_TRUE(files[0].startsWith("Shot ")) << files[0];
    EXPECT_EQ(files[1], QFileInfo(files[0]).completeBaseName() + "-1.png");
    EXPECT_TRUE(QFileInfo::exists(VApp().DirMyScreenshots() + files[2]));
}

TEST(TakeShotOnDisplay, EscapeOrAClickOnNoWindowTakesNoShot) {
    const struct {
        std::function<void(TTakeShot&, TTakeShotCropper&)> pick;
    } cases[] = {
        {[](TTakeShot& form, TTakeShotCropper&) { PressKey(form, Qt::Key_Escape); }},
        {[](TTakeShot&, TTakeShotCropper& cropper) {
            Drag(cropper, {50, 50}, {50, 50});
        }},
    };
    for (const auto& [pick] : cases) EXPECT_FALSE(TakeShot(pick));
    EXPECT_TRUE(QDir(VApp().DirMyScreenshots()).isEmpty());
}

TEST(TakeShotOnDisplay, TheWheelZoomsAboutThePointerAndKeepsThatCentre) {
    TControl window;
    window.resize(400, 300);
    QImage screen(window.size(), kImageFormat);
    screen.fill(Qt::gray);
    auto* cropper = new TTakeShotCropper(&window, screen, {});
    cropper->resize(window.size());
    ShowWindow(window);
    Hover(*cropper, QPoint(100, 75));
    // The same drag in the view spans less of the picture the closer it is looked at.
    const struct {
        int delta;
        TRectF crop;
    } steps[] = {{120, {100, 75, 180, 107}},
                 {120, {100, 75, 160, 99}},
                 {20 * 120, {100, 75, 115, 81}},
                 {-120, {100, 75, 116, 81}},
                 {-20 * 120, {100, 75, 220, 123}}};
    for (const auto& [delta, crop] : steps) {
        Wheel(*cropper, delta, QPoint(100, 75));
        Drag(*cropper, {100, 75}, {220, 123});
        EXPECT_EQ(cropper->CropRect(), crop) << delta;
    }
}

}  // namespace
