#include "editor/shell/screenshot/UTakeShot.h"

#include <QScopeGuard>
#include <QScreen>
#include <thread>

#include "controls/base/UDock.h"
#include "editor/shell/screenshot/UTakeShotCropper.h"
#include "foundation/settings/UVApp.h"
#include "media/output/UFFmpegSDLAudioPlayer.h"
#include "platform/desktop/UDesktopWindows.h"
#include "platform/desktop/UScreenGrabber.h"
#include "platform/drawing/UImaging.h"

namespace {

// The window fades out, and those behind it paint themselves.
constexpr std::chrono::milliseconds kLeaveScreenTime{200};

QRect PixelsOf(const QScreen& screen) {
    return ToDevicePixels(screen.geometry(), screen);
}

std::vector<TRectF> DetectWindowRects(const QRect& monitor) {
    return WindowRectsOn(monitor, TDesktopWindows().VisibleRects());
}

void PlayShutter() {
    FFmpegSDLAudioPlayer().Finish();
    FFmpegSDLAudioPlayer().Start(VApp().DirSounds() + "Takeshot/camera.wav", 1);
}

}  // namespace

std::vector<TRectF> WindowRectsOn(const QRect& monitor, const std::vector<QRect>& windows) {
    std::vector<TRectF> rects;
    for (const QRect& window : windows) {
        if (window.intersects(monitor))
            rects.push_back(TRectF::From((window & monitor).translated(-monitor.topLeft())));
    }
    return rects;
}

std::optional<TShot> TTakeShot::Execute(QWidget& mainWindow) {
    mainWindow.hide();
    const auto comeBack = qScopeGuard([&mainWindow] { mainWindow.show(); });
    QGuiApplication::sync();
    std::this_thread::sleep_for(kLeaveScreenTime);

    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    TTakeShot form(screen ? *screen : *QGuiApplication::primaryScreen());
    form.ShowModal();
    return form.SaveShot();
}

TTakeShot::TTakeShot(QScreen& screen)
    : TDialog(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FData(GrabScreen(PixelsOf(screen))),
      FCropper(new TTakeShotCropper(this, FData, DetectWindowRects(PixelsOf(screen)))) {
    setScreen(&screen);
    setGeometry(screen.geometry());
    setWindowState(Qt::WindowFullScreen);
    Dock(*FCropper, TAlign::Client);
    FCropper->OnSelect = [this] {
        FIsSelected = !FCropper->CropRect().IsEmpty();
        close();
    };
}

std::optional<TShot> TTakeShot::SaveShot() const {
    if (!FIsSelected) return std::nullopt;
    PlayShutter();
    TShot shot{VApp().NewScreenshotFileName(), FCropper->CropRect()};
    SaveImage(shot.ShotFile, FData);
    return shot;
}
