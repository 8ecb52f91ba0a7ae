// A recording takes what its frame encloses where the X server shows the frame: whatever the window manager did with
// the frame, and whatever Qt believes of it.
#include <QScreen>

#include "UTestRecorder.h"
#include "controls/buttons/UVButton.h"
#include "media/recording/UCursorTrack.h"
#include "media/recording/URecordInfo.h"
#include "platform/base/UFiles.h"
#include "recorder/capture/URecCursors.h"
#include "recorder/capture/URecDesktop.h"
#include "recorder/encoding/UVWorkerManager.h"
#include "recorder/settings/UVConfig.h"
#include "recorder/window/UMainForm.h"
#include "recorder/window/URegionForm.h"
#include "support/UTestDisplay.h"
#include "support/UTestDrawing.h"
#include "support/UTestMedia.h"
#include "support/UTestWindow.h"
#include "support/widgets/UTestInput.h"
#include "support/widgets/UTestWidgets.h"

namespace recorder {
namespace {

constexpr int kSquare = 16;
constexpr TColor kDark = 0x503010;
constexpr TColor kLight = 0xF0C020;
constexpr TColor kPanelColor = 0xF0F0F0;
constexpr int kPanelHeight = 40;
constexpr QRect kMonitor(0, 0, TTestDisplay::kWidth, TTestDisplay::kHeight);
constexpr QRect kWorkArea(0, 0, TTestDisplay::kWidth, TTestDisplay::kHeight - kPanelHeight);
// The panel itself is small, and keeps away from the corners, where the frame has its grips: when they go, what lies
// under them shows at once only where the X server paints it.
constexpr QRect kPanel(880, kWorkArea.height(), 160, kPanelHeight);
constexpr QMargins kFrameBorder(TRegionForm::kBorder, TRegionForm::kBorder, TRegionForm::kBorder, TRegionForm::kBorder);

/// The squares of the screen's background in an order that no other place on the screen repeats, so that a picture
/// tells where it was taken, and near whose edges a picture taken a few pixels off shows the neighbours.
bool IsLight(int column, int row) {
    std::uint32_t hash = column * 0x9E3779B1u ^ row * 0x85EBCA77u;
    hash ^= hash >> 15;
    hash *= 0x2C1B3C6Du;
    return (hash >> 12) & 1;
}

/// What the screen shows at that pixel, but for the windows of the recorder.
TColor DesktopAt(QPoint pixel) {
    if (kPanel.contains(pixel)) return kPanelColor;
    return IsLight(pixel.x() / kSquare, pixel.y() / kSquare) ? kLight : kDark;
}

QString XColor(TColor color) {
    return QString("#%1%2%3")
        .arg(RedOf(color), 2, 16, QChar('0'))
        .arg(GreenOf(color), 2, 16, QChar('0'))
        .arg(BlueOf(color), 2, 16, QChar('0'));
}

/// The squares as the root window's own background, which the X server paints again the moment a window moves away.
class TTestBackground {
public:
    TTestBackground() {
        constexpr int kRowBytes = TTestDisplay::kWidth / 8;
        QByteArray bitmap =
            QString("#define squares_width %1\n#define squares_height %2\nstatic char squares_bits[] = {\n")
                .arg(TTestDisplay::kWidth)
                .arg(TTestDisplay::kHeight)
                .toLatin1();
        for (int y = 0; y < TTestDisplay::kHeight; ++y) {
            for (int byte = 0; byte < kRowBytes; ++byte) {
                int bits = 0;
                for (int bit = 0; bit < 8; ++bit) bits |= DesktopAt({byte * 8 + bit, y}) == kLight ? 1 << bit : 0;
                bitmap += "0x" + QByteArray::number(bits, 16) + ',';
            }
            bitmap += '\n';
        }
        const QString file = ScratchPath("squares.xbm");
        ReplaceFile(file, bitmap + "};\n");
        RunTool("xsetroot", {"-bitmap", file, "-fg", XColor(kLight), "-bg", XColor(kDark)});
    }
    ~TTestBackground() { TryTool("xsetroot", {"-solid", "black"}); }
};

/// A panel that keeps the strip along the bottom of the screen from other windows, as every desktop has one.
class TTestPanel {
public:
    TTestPanel() {
        const QString id = QString::number(FWindow.Id());
        RunTool("xprop", {"-id", id, "-f", "_NET_WM_STRUT", "32c", "-set", "_NET_WM_STRUT", "0, 0, 0, 40"});
        RunTool("xprop", {"-id", id, "-f", "_NET_WM_STRUT_PARTIAL", "32c", "-set", "_NET_WM_STRUT_PARTIAL",
                          "0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 1919"});
        EXPECT_TRUE(WaitUntil([] { return QGuiApplication::primaryScreen()->availableGeometry() == kWorkArea; }));
    }

private:
    TTestWindow FWindow{kPanel, kPanelColor, Qt::FramelessWindowHint};
};

/// The user has swapped the meanings of the mouse's buttons, as left-handed people do.
class TSwappedButtons {
public:
    TSwappedButtons() { RunTool("xmodmap", {"-e", "pointer = 3 2 1"}); }
    ~TSwappedButtons() { TryTool("xmodmap", {"-e", "pointer = 1 2 3"}); }
};

bool IsNear(QRgb pixel, TColor color) {
    constexpr int kTolerance = 48;
    return std::abs(qRed(pixel) - RedOf(color)) <= kTolerance &&
           std::abs(qGreen(pixel) - GreenOf(color)) <= kTolerance &&
           std::abs(qBlue(pixel) - BlueOf(color)) <= kTolerance;
}

/// The red frame, the black one of a locked frame, or the black of what lies off the screen.
bool IsForeign(QRgb pixel) {
    const int red = qRed(pixel);
    const bool isReddish = red > 120 && red - (qGreen(pixel) + qBlue(pixel)) / 2 > 60;
    return isReddish || std::max({red, qGreen(pixel), qBlue(pixel)}) < 24;
}

/// Around the pixels of a picture of `area` that the screen's background cannot have shown, but inside `ignored`.
QRect ForeignPixels(const QImage& picture, const QRect& area, const QRect& ignored) {
    QRect foreign;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (IsForeign(row[x]) && !ignored.contains(area.topLeft() + QPoint(x, y))) foreign |= QRect(x, y, 1, 1);
        }
    }
    return foreign;
}

/// Whether the picture shows the background under `area`, but inside `ignored`. It is judged two pixels inside the
/// corners of every square, which a picture taken a few pixels off shows in the colour of the next square for about a
/// quarter of them, and one of another place for half of them. The encoder may blur a few after a sudden change.
bool ShowsDesktopUnder(const QImage& picture, const QRect& area, const QRect& ignored = {}) {
    if (picture.size() != area.size()) return false;
    int points = 0;
    int misses = 0;
    for (int top = 0; top < TTestDisplay::kHeight; top += kSquare) {
        for (int left = 0; left < TTestDisplay::kWidth; left += kSquare) {
            for (const QPoint corner : {QPoint(2, 2), QPoint(13, 2), QPoint(2, 13), QPoint(13, 13)}) {
                const QPoint pixel = QPoint(left, top) + corner;
                if (!area.contains(pixel) || ignored.contains(pixel)) continue;
                ++points;
                misses += !IsNear(picture.pixel(pixel - area.topLeft()), DesktopAt(pixel));
            }
        }
    }
    return points > 0 && misses * 100 < points;
}

QPoint PlaceOf(const TCursorClick& click) {
    return {click.X, click.Y};
}

class CaptureAreaOnDisplay : public testing::Test {
protected:
    CaptureAreaOnDisplay() { VApp().Initialize(TProgram::Recorder, ScratchPath("the suite/Tolvik")); }

    /// Records a moment, while `meanwhile` runs, and gives the session's desktop video and cursor track, if any.
    std::pair<QString, QString> Record(const std::function<void()>& meanwhile) {
        Click(Find(*form, "btnAction"));
        EXPECT_EQ(form->Page(), TMainPage::Recording);
        meanwhile();
        Click(Find(*form, "btnAction"));
        EXPECT_EQ(form->Page(), TMainPage::Finished);
        const TRecordInfo info = LoadRecordInfo(VWorkerManager().Sessions().Filename());
        std::pair<QString, QString> files;
        for (const QString& file : info.size() == 1 ? info[0].Files : QStringList()) {
            (file.endsWith(".cursors") ? files.second : files.first) = file;
        }
        return files;
    }

    /// Where the recorder's own window stands, which the recording may show.
    QRect RecorderWindow() const { return TDesktopWindows().FrameBounds(form->winId()).value_or(QRect()); }

    TTestBackground background;
    std::optional<TMainForm> form;
};

TEST_F(CaptureAreaOnDisplay, FullScreenRecordsExactlyTheWorkAreaAndThenTheWholeMonitor) {
    const TTestPanel panel;
    ShowWindow(form.emplace());
    TRegionForm& region = form->RegionForm();
    const struct {
        bool isLocked;
        QRect area;
    } presses[] = {// Locked, the area moves to the corner and leaves the frame partly off the screen, from where the
                   // window manager does not let it grow past the screen.
                   {true, {QPoint(0, 0), TRegionForm::kDefaultCaptureSize}},
                   {false, kWorkArea},
                   {false, kMonitor},
                   {false, kWorkArea},
                   {false, kMonitor}};
    for (const auto& [isLocked, area] : presses) {
        SCOPED_TRACE(testing::PrintToString(area));
        if (region.Locked() != isLocked) Click(region.LockButton());
        Click(region.FullScreenButton());
        QRect recorder;
        const auto [video, track] = Record([&] {
            recorder = RecorderWindow();
            Pass(300);
        });
        ASSERT_FALSE(video.isEmpty());
        EXPECT_EQ(VConfig().RecentAreas().front(), area);

        const std::vector<QImage> frames = DecodeFrames(video);
        ASSERT_FALSE(frames.empty());
        KeepShot(QString("full screen %1x%2 at %3,%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()),
                 frames.back());
        for (const QImage& frame : frames) {
            ASSERT_EQ(frame.size(), area.size());
            EXPECT_EQ(ForeignPixels(frame, area, recorder), QRect());
        }
        EXPECT_TRUE(ShowsDesktopUnder(frames.back(), area, recorder));
        Click(Find(*form, "btnDeleteAll"));
    }
}

// A window manager that refuses to put a window partly off the screen leaves the frame of a whole monitor at the
// screen's corner, where its right and bottom edges lie off the screen.
TEST_F(CaptureAreaOnDisplay, AFrameKeptOnTheScreenRecordsWhatItEnclosesThereAndNoneOfItself) {
    ShowWindow(form.emplace());
    TRegionForm& region = form->RegionForm();
    Click(region.FullScreenButton());
    const QString frame = QString::number(region.winId());
    ASSERT_EQ(ServerWindowRect(frame), kMonitor.marginsAdded(kFrameBorder));
    XDoTool(QString("windowmove %1 0 0").arg(frame));
    ASSERT_TRUE(WaitUntil([&] { return ServerWindowRect(frame).topLeft() == QPoint(0, 0); }));

    QRect recorder;
    const auto [video, track] = Record([&] {
        recorder = RecorderWindow();
        AwaitCapture(RecDesktop());
    });
    ASSERT_FALSE(video.isEmpty());
    const QRect area(3, 3, 1916, 1076);
    EXPECT_EQ(VConfig().RecentAreas().front(), area);
    const std::vector<QImage> frames = DecodeFrames(video);
    ASSERT_FALSE(frames.empty());
    KeepShot("frame kept on the screen", frames.back());
    for (const QImage& picture : frames) {
        ASSERT_EQ(picture.size(), area.size());
        EXPECT_EQ(ForeignPixels(picture, area, recorder), QRect());
    }
    EXPECT_TRUE(ShowsDesktopUnder(frames.back(), area, recorder));
}

// Qt may believe the frame to stand elsewhere than the X server has it, and the window manager may move the frame
// while recording.
TEST_F(CaptureAreaOnDisplay, ARecordingStartedAtOnceTakesWhereTheFrameStandsAndFollowsItWhenItMoves) {
    const TSwappedButtons swapped;
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        ShowWindow(form.emplace());
        const QString frame = QString::number(form->RegionForm().winId());
        QRect before;
        QRect after;
        QPoint firstClick;
        QPoint secondClick;
        const auto [video, track] = Record([&] {
            before = ServerWindowRect(frame).marginsRemoved(kFrameBorder);
            firstClick = before.topLeft() + QPoint(100 + run, 80);
            // The physical right button, which is the user's left one.
            XDoTool(QString("mousemove %1 %2 click 3").arg(firstClick.x()).arg(firstClick.y()));
            // The click is judged where the area stands when the sampler takes it, and the first picture shows it
            // there.
            ASSERT_TRUE(WaitUntil([] { return RecCursors().ClickCount() == 1; }));
            AwaitCapture(RecDesktop());
            const QPoint moved(100 + 40 * run, 60 + 30 * run);
            XDoTool(QString("windowmove %1 %2 %3").arg(frame).arg(moved.x()).arg(moved.y()));
            ASSERT_TRUE(WaitUntil([&] { return ServerWindowRect(frame).topLeft() == moved; }));
            after = ServerWindowRect(frame).marginsRemoved(kFrameBorder);
            secondClick = after.topLeft() + QPoint(300, 200 + run);
            XDoTool(QString("mousemove %1 %2 click 3").arg(secondClick.x()).arg(secondClick.y()));
            // Both reach the files before the recording stops: the click and a picture of where the frame went.
            ASSERT_TRUE(WaitUntil([] { return RecCursors().ClickCount() == 2; }));
            AwaitCapture(RecDesktop());
        });
        ASSERT_FALSE(video.isEmpty());

        const std::vector<QImage> frames = DecodeFrames(video);
        ASSERT_GE(frames.size(), 2u);
        EXPECT_TRUE(ShowsDesktopUnder(frames.front(), before));
        EXPECT_TRUE(ShowsDesktopUnder(frames.back(), after));
        for (const QImage& picture : frames) {
            EXPECT_EQ(ForeignPixels(picture, before, {}), QRect());
            EXPECT_TRUE(ShowsDesktopUnder(picture, before) || ShowsDesktopUnder(picture, after));
        }

        const TCursorTrack cursors = LoadCursorTrack(track);
        EXPECT_TRUE(cursors.RightClicks.empty());
        ASSERT_EQ(cursors.LeftClicks.size(), 2u);
        EXPECT_EQ(PlaceOf(cursors.LeftClicks[0]), firstClick - before.topLeft());
        EXPECT_EQ(PlaceOf(cursors.LeftClicks[1]), secondClick - after.topLeft());
        Click(Find(*form, "btnDeleteAll"));
        form.reset();
    }
}

}  // namespace
}  // namespace recorder
