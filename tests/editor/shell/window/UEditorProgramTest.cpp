// The editor program itself, started as a user starts it and driven by the real pointer and keyboard.

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <ranges>

#include "contents/UContents.h"
#include "contents/annotations/shapes/UVRectangle.h"
#include "contents/clips/UVAudio.h"
#include "foundation/settings/UVApp.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UError.h"
#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"
#include "support/UTestDisplay.h"
#include "support/UTestMedia.h"
#include "support/UTestProcess.h"
#include "support/UTestPrograms.h"
#include "support/UTestSoundServer.h"
#include "support/UTestSupport.h"

namespace {

// How often a click or key is given again when the window it is meant for does not answer, and how long each one
// has to take effect, before the test gives up.
constexpr int kAttempts = 3;
constexpr int kAnswerMs = 5'000;

class EditorProgramOnDisplay : public testing::Test {
protected:
    EditorProgramOnDisplay() { MakeDemoMovie(FMovieFile); }

    /// A second of a box over the background, with a tone, on a canvas of odd size, to be exported in that format.
    static void MakeDemoMovie(const QString& fileName, int format = 0) {
        RegisterContents();
        TVMovie movie;
        movie.Formats().Index = format;
        movie.SetWidth(1279);
        movie.SetHeight(719);
        movie.Root().Add<TVRectangle>().SetSpan(0, 1000);
        TVAudio& tone = movie.Root().Add<TVAudio>();
        ASSERT_TRUE(tone.Load(MakeSound("Tone.wav", {.Seconds = 1})));
        tone.SetSpan(0, 1000);
        // On a row of its own below the box, as the storyline would put it after the box.
        tone.SetY(2 * TVMedia::MedianTall());
        ASSERT_TRUE(movie.SaveAs(fileName)) << movie.LastError();
    }

    /// Starts the editor on the movie and waits for its window, which it then activates.
    void StartEditor() {
        FEditor.emplace(BuiltProgram("Zarnel"), QStringList{FMovieFile});
        FWindow = AwaitWindow("Demo");
        XDoTool("windowactivate --sync " + FWindow);
    }

    /// Waits for a visible window of that title. Throws when none appears.
    static QString AwaitWindow(const QString& title) {
        if (!WaitUntil([&] { return IsWindowShown(title); })) throw EError("No window " + title);
        return XDoTool("search --onlyvisible --name ^" + title + '$').split('\n').first();
    }

    static bool IsViewable(const QString& window) {
        return TryTool("xwininfo", {"-id", window}).Output.contains("Map State: IsViewable");
    }

    static bool IsWindowShown(const QString& title) {
        return !TryTool("xdotool", {"search", "--onlyvisible", "--name", '^' + title + '$'}).Output.isEmpty();
    }

    /// Clicks at a point given from the window's bottom right corner.
    static void ClickFromBottomRight(const QString& window, QPoint offset) {
        const QList<QByteArray> size =
            XDoTool("getwindowgeometry " + window).split('\n').last().split(' ').last().split('x');
        const QPoint point(size[0].toInt() - offset.x(), size[1].toInt() - offset.y());
        XDoTool(QString("mousemove --window %1 %2 %3 click 1").arg(window).arg(point.x()).arg(point.y()));
    }

    /// As the window manager has it: "Normal" or "Iconic", and empty for a window that it does not manage.
    static QString WindowState(const QString& window) {
        const QString state = QString::fromUtf8(TryTool("xprop", {"-id", window, "WM_STATE"}).Output);
        return QRegularExpression("window state: (\\w+)").match(state).captured(1);
    }

    /// Clicks the close box that the window manager draws at the right end of the window's title bar.
    static void ClickCloseBox(const QString& window) {
        const auto frameExtents = [&window] {
            const QString answer = QString::fromUtf8(TryTool("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).Output);
            return answer.contains('=') ? answer.section('=', 1).split(',') : QStringList();
        };
        // Until the window manager has framed the window there is no close box, and a click there lands in the
        // window itself.
        ASSERT_TRUE(WaitUntil([&] { return frameExtents().size() == 4; }));
        // A window that is still being placed can move away from under the click: click again on its new place.
        for (int attempt = 0; attempt < kAttempts && IsViewable(window); ++attempt) {
            const QString info = QString::fromUtf8(RunTool("xwininfo", {"-id", window}));
            const auto value = [&info](const QString& name) {
                return QRegularExpression(name + ":\\s+(-?\\d+)").match(info).captured(1).toInt();
            };
            // Left, right, top and bottom.
            const QStringList frame = frameExtents();
            const int right = value("Absolute upper-left X") + value("Width");
            const int titleMiddle = value("Absolute upper-left Y") - frame.value(2).trimmed().toInt() / 2;
            XDoTool(QString("mousemove %1 %2 click 1").arg(right - 10).arg(titleMiddle));
            const QDeadlineTimer answer(kAnswerMs);
            while (IsViewable(window) && !answer.hasExpired()) FlushEvents();
        }
    }

    /// Ctrl+E, then Publish in the options.
    void Export() {
        // A key sent while the window is still settling after its start can be lost: send it again; once the
        // options are open, they are modal and the main window takes no second one.
        for (int attempt = 0; attempt < kAttempts && !IsWindowShown("Export"); ++attempt) {
            XDoTool("key --window " + FWindow + " ctrl+e");
            const QDeadlineTimer answer(kAnswerMs);
            while (!IsWindowShown("Export") && !answer.hasExpired()) FlushEvents();
        }
        const QString options = AwaitWindow("Export");
        XDoTool("windowactivate --sync " + options);
        // Publish, 85 x 35, lies 6 px from the right edge and 7 px from the bottom.
        ClickFromBottomRight(options, {6 + 42, 7 + 17});
    }

    const QString FMovieFile = ScratchPath("Demo.qpx");
    const QString FOutput = ScratchPath("Demo/MP4/Demo.mp4");
    std::optional<TChildProcess> FEditor;
    QString FWindow;
};

TEST_F(EditorProgramOnDisplay, PublishesTheOpenedMovieAsMP4) {
    StartEditor();
    Export();
    AwaitWindow("Summary");
    ASSERT_TRUE(FileExists(FOutput));
    const TDocument video = ProbeStream(FOutput, "video");
    EXPECT_EQ(video["codec_name"], TValue("h264"));
    EXPECT_EQ(video["width"], TValue(1280));
    EXPECT_EQ(video["height"], TValue(720));
    EXPECT_EQ(video["nb_read_packets"], TValue("31"));
    const TDocument audio = ProbeStream(FOutput, "audio");
    EXPECT_EQ(audio["sample_rate"], TValue("48000"));
    EXPECT_EQ(audio["channels"], TValue(2));
    EXPECT_NEAR(ToneAmplitude(DecodeSound(FOutput, 0), 440), 0.5, 0.1);
    EXPECT_NEAR(ToneAmplitude(DecodeSound(FOutput, 1), 440), 0.5, 0.1);
    const QByteArray bytes = ReadFile(FOutput);
    EXPECT_LT(bytes.indexOf("moov"), bytes.indexOf("mdat"));
}

struct TPublishedFormat {
    int Format;
    const char* Output;
    const char* Video;
    int Width, Height;
    const char *Frames, *Audio;
    bool Page;
};

class PublishingOnDisplay : public EditorProgramOnDisplay, public testing::WithParamInterface<TPublishedFormat> {};

TEST_P(PublishingOnDisplay, WritesTheFormatTheMovieHasChosen) {
    const TPublishedFormat& format = GetParam();
    MakeDemoMovie(FMovieFile, format.Format);
    StartEditor();
    Export();
    AwaitWindow("Summary");

    const QString file = ScratchPath(format.Output);
    ASSERT_TRUE(FileExists(file));
    const TDocument video = ProbeStream(file, "video");
    EXPECT_EQ(video["codec_name"], TValue(format.Video));
    EXPECT_EQ(video["width"], TValue(format.Width));
    EXPECT_EQ(video["height"], TValue(format.Height));
    EXPECT_EQ(video["nb_read_packets"], TValue(format.Frames));
    if (format.Audio) {
        EXPECT_EQ(ProbeStream(file, "audio")["codec_name"], TValue(format.Audio));
        EXPECT_NEAR(ToneAmplitude(DecodeSound(file, 0), 440), 0.5, 0.1);
    }
    EXPECT_EQ(FileExists(QFileInfo(file).path() + "/Demo.html"), format.Page);
}

INSTANTIATE_TEST_SUITE_P(
    OtherFormats, PublishingOnDisplay,
    testing::Values(TPublishedFormat{1, "Demo/WEBM/Demo.webm", "vp9", 1280, 720, "31", "opus", true},
                    TPublishedFormat{2, "Demo/WMV/Demo.wmv", "msmpeg4v3", 1280, 720, "31", "wmav2", false},
                    // Ten frames a second.
                    TPublishedFormat{3, "Demo/GIF/Demo.gif", "gif", 1279, 719, "11", nullptr, true},
                    // A still of the playhead, at the movie's own size.
                    TPublishedFormat{4, "Demo/PNG/Demo.png", "png", 1279, 719, "1", nullptr, false}),
    [](const testing::TestParamInfo<TPublishedFormat>& info) {
        return QFileInfo(info.param.Output).suffix().toUpper().toStdString();
    });

TEST_F(EditorProgramOnDisplay, AnUnwritableOutputGivesAnErrorAndTheWindowBack) {
    // Not even the owner can write a file where a folder stands.
    ASSERT_TRUE(QDir().mkpath(FOutput));
    StartEditor();
    Export();
    XDoTool("windowactivate --sync " + AwaitWindow("Error") + " key Escape");
    EXPECT_TRUE(WaitUntil([] { return !IsWindowShown("Error"); }));
    EXPECT_TRUE(IsWindowShown("Demo"));
    EXPECT_FALSE(IsWindowShown("Summary"));
    EXPECT_FALSE(FileExists(ScratchPath("Demo/MP4/Demo.html")));
}

TEST_F(EditorProgramOnDisplay, ComesBackWhenTheRecorderItStartedEndsWithoutARecording) {
    const struct {
        const char* name;
        bool isStartBroken;
    } cases[] = {{"closed by its close box", false}, {"failed as it started", true}};
    const QString settings = QDir::cleanPath(VApp().DataDir());
    for (const auto& [name, isStartBroken] : cases) {
        SCOPED_TRACE(name);
        StartEditor();
        // A file where the settings folder of the suite should be stops the recorder at once.
        if (isStartBroken) {
            ASSERT_TRUE(QDir(settings).removeRecursively());
            ReplaceFile(settings, {});
        }
        XDoTool("windowactivate --sync " + FWindow + " key ctrl+F1");
        ASSERT_TRUE(WaitUntil([this] { return WindowState(FWindow) == "Iconic"; }));

        if (isStartBroken) {
            XDoTool("windowactivate --sync " + AwaitWindow("Error") + " key Return");
        } else {
            ClickCloseBox(AwaitWindow("Record"));
        }
        EXPECT_TRUE(WaitUntil([this] { return WindowState(FWindow) == "Normal"; }));
        EXPECT_TRUE(WaitUntil([this] { return XDoTool("getactivewindow") == FWindow; }));
        EXPECT_FALSE(IsWindowShown("Record") || IsWindowShown("Error"));
        QFile::remove(settings);
    }
}

TEST_F(EditorProgramOnDisplay, SpacePlaysTheMovieToItsEndWithItsSound) {
    const TTestSoundServer sound;
    TChildProcess speakers("parec", {"--device", PaCtl({"get-default-sink"}) + ".monitor", "--raw",
                                     "--format=float32le", "--rate=48000", "--channels=2"});
    // An idle sink is slow to deliver its first samples.
    ASSERT_TRUE(WaitUntil([&] { return speakers.bytesAvailable() > 0; }));
    StartEditor();
    speakers.readAll();
    XDoTool("key space");
    // Playback leaves the playhead at the end, and the movie keeps it when it is saved.
    EXPECT_TRUE(WaitUntil([this] {
        XDoTool("key ctrl+s");
        return LoadJsonFile(FMovieFile)["Playhead"].ToDouble() == 1000;
    }));
    // The sound comes out later than the playhead moves: wait until a fifth of a second of quiet follows the tone.
    const auto isLoud = [](float sample) { return std::abs(sample) > 0.1f; };
    QByteArray heard;
    std::vector<float> left;
    EXPECT_TRUE(WaitUntil([&] {
        heard += speakers.readAll();
        left = LeftChannel(std::span(reinterpret_cast<const float*>(heard.data()), heard.size() / sizeof(float)));
        const auto loudFromEnd = std::ranges::find_if(left | std::views::reverse, isLoud);
        return loudFromEnd != left.rend() && loudFromEnd - left.rbegin() > kTestSampleRate / 5;
    }));
    // The whole second of the tone, between the silences around it.
    const auto first = std::ranges::find_if(left, isLoud);
    const auto last = std::ranges::find_if(left | std::views::reverse, isLoud).base();
    ASSERT_LT(first, last);
    EXPECT_GT(last - first, 0.95 * kTestSampleRate);
    // Between the fades of a tenth of a second, at full loudness throughout: neither a gap nor a skip shifts the phase
    // of a wave within 50 ms, which hold whole waves.
    constexpr int kWindow = kTestSampleRate / 20;
    constexpr int kStep = kTestSampleRate / 100;
    for (auto window = first + kTestSampleRate / 10; last - window >= kWindow + kTestSampleRate / 10; window += kStep) {
        EXPECT_NEAR(ToneAmplitude(std::span(window, window + kWindow), 440), 0.5, 0.03) << (window - first) / kStep;
    }
}

TEST_F(EditorProgramOnDisplay, ShowsThatItRunsByASharedLockAndASecondOneRunsBesideIt) {
    StartEditor();
    const QString lock = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/Wrenfold/KW-EDIT";
    EXPECT_NE(TryTool("flock", {"--nonblock", "--exclusive", lock, "true"}).ExitCode, 0);
    EXPECT_EQ(TryTool("flock", {"--nonblock", "--shared", lock, "true"}).ExitCode, 0);

    // The second one runs too, though the first holds the screenshot key.
    const TChildProcess second(BuiltProgram("Zarnel"), {"-blank"});
    AwaitWindow("Untitled.*");
    EXPECT_TRUE(IsWindowShown("Demo"));
    EXPECT_FALSE(IsWindowShown("Error"));
}

}  // namespace
