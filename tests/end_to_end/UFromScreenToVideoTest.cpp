// The whole road through the suite's own programs: the start page starts the recorder, the recording goes to the
// editor, and the editor makes a video of it.
#include <QDirIterator>
#include <QTest>
#include <csignal>

#include "foundation/settings/UVApp.h"
#include "platform/base/UFiles.h"
#include "recorder/settings/UVConfig.h"
#include "support/UTestDisplay.h"
#include "support/UTestMedia.h"
#include "support/UTestProcess.h"
#include "support/UTestPrograms.h"
#include "support/UTestSoundServer.h"
#include "support/UTestSupport.h"
#include "support/UTestWindow.h"

namespace {

constexpr int kToneHz = 400;
constexpr TColor kWindowColor = 0x2080E0;
/// The recorder's area is centred on the screen; this window lies inside it.
constexpr QRect kWindow{760, 440, 400, 200};
constexpr QPoint kPointer{960, 540};
constexpr QSize kArea{854, 480};

// Where the programs' buttons lie in their windows.
constexpr const char* kStartRecordButton = " 213 157 click 1";
constexpr const char* kRecorderActionButton = " 122 305 click 1";
constexpr const char* kRecorderEditButton = " 122 26 click 1";
constexpr const char* kPublishButton = " 256 358 click 1";

/// The first visible window found by those xdotool search options.
QByteArray AwaitWindow(const QStringList& search) {
    QByteArray window;
    EXPECT_TRUE(WaitUntil([&] {
        const TToolResult found = TryTool("xdotool", QStringList{"search", "--onlyvisible"} + search);
        window = found.Output.split('\n').first();
        return found.ExitCode == 0 && !window.isEmpty();
    })) << search.join(' ').toStdString();
    return window;
}

QByteArray AwaitTitle(const QString& title) {
    return AwaitWindow({"--name", '^' + title + '$'});
}

bool IsShown(const QString& title) {
    return TryTool("xdotool", {"search", "--onlyvisible", "--name", '^' + title}).ExitCode == 0;
}

/// The first file under the folder whose name matches.
QString FindFile(const QString& folder, const QString& pattern) {
    QDirIterator files(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

bool IsNear(QRgb pixel, TColor color, int tolerance) {
    const QColor expected = ToQColor(color);
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

TEST(EndToEndOnDisplay, FromTheStartPageThroughTheRecorderAndTheEditorToAVideoWithThePointerAndTheSound) {
    TTestSoundServer sound;
    sound.PlayIntoMicrophone(kToneHz);
    VApp().Initialize(TProgram::Recorder, ScratchPath("the suite/Tolvik"));
    recorder::VConfig().RecordMicrophone = true;
    recorder::VConfig().Save();

    TChildProcess launcher(BuiltProgram("Brendle"), {});
    XDoTool("mousemove --window " + AwaitTitle("Clipwright") + kStartRecordButton);
    // A window that keeps out of the window manager's way lies above all others, the start page's buttons too.
    std::optional<TTestWindow> recorded(std::in_place, kWindow, kWindowColor, Qt::BypassWindowManagerHint);
    XDoTool("mousemove --window " + AwaitTitle("Record") + kRecorderActionButton);
    AwaitTitle("Recording");
    XDoTool("mousemove " + QString::number(kPointer.x()) + ' ' + QString::number(kPointer.y()));
    QTest::qWait(3000);
    XDoTool("key ctrl+F1");
    XDoTool("mousemove --window " + AwaitTitle("Finished") + kRecorderEditButton);
    recorded.reset();

    // The editor names its window after the new movie, into which it has imported the recording.
    const QByteArray editor = AwaitTitle("Untitled.*");
    const pid_t editorProcess = RunTool("xdotool", {"getwindowpid", editor}).trimmed().toInt();
    const std::shared_ptr<void> endEditor(nullptr, [editorProcess](void*) {
        if (editorProcess > 0) kill(editorProcess, SIGKILL);
    });
    const QString movie = ScratchPath("Recorded.qpx");
    XDoTool("windowactivate --sync " + editor + " key ctrl+s");
    XDoTool("windowactivate --sync " + AwaitTitle("Save As") + " key ctrl+a type --delay 20 " + movie);
    XDoTool("key Return");
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(movie); }));
    XDoTool("windowactivate --sync " + AwaitTitle("Recorded") + " key ctrl+e");
    XDoTool("mousemove --window " + AwaitTitle("Export") + kPublishButton);
    ASSERT_TRUE(WaitUntil([] { return IsShown("Exporting "); }));
    ASSERT_TRUE(WaitUntil([] { return !IsShown("Exporting "); }));

    const QString video = FindFile(ScratchPath("Recorded"), "*.mp4");
    ASSERT_FALSE(video.isEmpty());
    // The movie is the recording, neither cut nor stretched.
    const QString recording = FindFile(VApp().DirRecordings(), "desktop.wmv");
    ASSERT_FALSE(recording.isEmpty());
    const double seconds = ProbeSeconds(video);
    EXPECT_GT(seconds, 2.5);
    EXPECT_NEAR(seconds, ProbeSeconds(recording), 0.2);

    const std::vector<QImage> frames = DecodeFrames(video);
    ASSERT_FALSE(frames.empty());
    const QImage frame = frames[frames.size() / 2];
    ASSERT_EQ(frame.size(), kArea);
    const QPoint origin((TTestDisplay::kWidth - kArea.width()) / 2, (TTestDisplay::kHeight - kArea.height()) / 2);
    const QPoint pointer = kPointer - origin;
    // The window fills its place, and the pointer's arrow lies just below and right of its hot spot.
    EXPECT_TRUE(IsNear(frame.pixel(pointer + QPoint(-40, -40)), kWindowColor, 24));
    EXPECT_TRUE(IsNear(frame.pixel(pointer + QPoint(150, 80)), kWindowColor, 24));
    EXPECT_FALSE(IsNear(frame.pixel(10, 10), kWindowColor, 24));
    int pointerPixels = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 10; ++x) pointerPixels += !IsNear(frame.pixel(pointer + QPoint(x, y)), kWindowColor, 40);
    }
    EXPECT_GT(pointerPixels, 20);

    std::vector<float> samples = DecodeSound(video);
    ASSERT_GT(samples.size(), std::size_t(kTestSampleRate));
    EXPECT_GT(ToneAmplitude(std::span(samples).subspan(kTestSampleRate / 2), kToneHz), 0.1f);
}

TEST(EndToEndOnDisplay, TheRecorderThatTheEditorStartedHandsItsRecordingBackToThatEditor) {
    TChildProcess editor(BuiltProgram("Zarnel"), {"-blank"});
    XDoTool("windowactivate --sync " + AwaitTitle("Untitled") + " key ctrl+F1");
    const TTestWindow recorded(kWindow, kWindowColor, Qt::BypassWindowManagerHint);
    XDoTool("mousemove --window " + AwaitTitle("Record") + kRecorderActionButton);
    AwaitTitle("Recording");
    // The editor keeps out of the way meanwhile.
    EXPECT_FALSE(IsShown("Untitled"));
    QTest::qWait(1500);
    XDoTool("key ctrl+F1");
    XDoTool("mousemove --window " + AwaitTitle("Finished") + kRecorderEditButton);

    // The recorder ends once the editor has taken the recording, and the editor is back.
    ASSERT_TRUE(WaitUntil([] { return !IsShown("Finished"); }));
    const QByteArray window = AwaitTitle("Untitled");
    const QStringList editors = QString::fromUtf8(RunTool("xdotool", {"search", "--name", "^Untitled$"})).split('\n');
    EXPECT_EQ(editors.size(), 2) << "one window and the end of the list";
    EXPECT_EQ(editor.state(), QProcess::Running);

    const QString movie = ScratchPath("Handed.qpx");
    XDoTool("windowactivate --sync " + window + " key ctrl+s");
    XDoTool("windowactivate --sync " + AwaitTitle("Save As") + " key ctrl+a type --delay 20 " + movie);
    XDoTool("key Return");
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(movie); }));
    const QString recording = FindFile(VApp().DirRecordings(), "desktop.wmv");
    ASSERT_FALSE(recording.isEmpty());
    EXPECT_TRUE(ReadFile(movie).contains(QFileInfo(recording).fileName().toUtf8()));
}

}  // namespace
