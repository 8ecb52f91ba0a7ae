#include "recorder/encoding/UVWorkerManager.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <map>
#include <numeric>
#include <thread>

#include "UTestCamera.h"
#include "UTestRecorder.h"
#include "media/recording/URecordInfo.h"
#include "platform/base/UFiles.h"
#include "recorder/capture/URecWebcam.h"
#include "support/UTestDisplay.h"
#include "support/UTestFullDisk.h"
#include "support/UTestWindow.h"

namespace recorder {
namespace {

/// A white window that tells when the X server has its pixels.
class TFlashWindow : public QRasterWindow {
public:
    explicit TFlashWindow(const QRect& geometry) {
        setFlags(Qt::BypassWindowManagerHint);
        setGeometry(geometry);
        create();
    }

    /// Returns once the server shows it.
    void Show() {
        FIsPainted = false;
        QEventLoop painting;
        FPainting = &painting;
        QTimer::singleShot(kPatienceMs, &painting, &QEventLoop::quit);
        show();
        // The paint is flushed to the server in the same event as it is made, and so before the loop ends.
        if (!FIsPainted) painting.exec();
        FPainting = nullptr;
        QGuiApplication::sync();
    }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect({}, size()), Qt::white);
        FIsPainted = true;
        if (FPainting) FPainting->quit();
    }

    bool FIsPainted = false;
    QEventLoop* FPainting = nullptr;
};

/// How light the screen is there now, as the X server has it.
int ScreenGray(QPoint at) {
    return qGray(QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0));
}

double Ms(TStopwatch::TClock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

class WorkerManagerOnDisplay : public TRecorderTest {
protected:
    /// One session of the sources that are switched on. The files it wrote, by name, with the tone each carries.
    std::map<QString, TTone> Record(bool desktop, bool webcam, bool microphone, bool computerSound) {
        TVConfig& config = VConfig();
        config.RecordDesktop = desktop;
        config.RecordWebcam = webcam;
        config.RecordMicrophone = microphone;
        config.RecordComputerSound = computerSound;
        TVWorkerManager& manager = VWorkerManager();
        manager.SetRect({100, 100, 320, 240});
        EXPECT_TRUE(manager.Initialize() && manager.Start()) << manager.LastError();
        Pass(1500);
        EXPECT_TRUE(manager.Stop()) << manager.LastError();

        std::map<QString, TTone> files;
        for (const QString& file : manager.Sessions().Items().Last()->Files) {
            files.emplace(QFileInfo(file).fileName(), ToneOf(file));
        }
        return files;
    }
};

TEST_F(WorkerManagerOnDisplay, EachSoundGoesIntoOneFileByTheTable) {
    const TTestCamera camera;
    OpenSounds();
    RecWebcam().SetDevice(TTestCamera::kName);
    RecWebcam().Open();
    ASSERT_TRUE(WaitUntil([] { return RecWebcam().Active(); })) << RecWebcam().Grabber().LastError();
    VConfig().RecordDesktopCursors = false;

    using enum TTone;
    const struct {
        bool desktop, webcam, microphone, computerSound;
        std::map<QString, TTone> files;
    } cases[] = {
        {true, false, true, true, {{"desktop.wmv", ComputerSound}, {"microphone.flac", Microphone}}},
        {true, true, true, true, {{"desktop-2.wmv", ComputerSound}, {"webcam-2.wmv", Microphone}}},
        {true, false, true, false, {{"desktop-3.wmv", Microphone}}},
        {true, true, true, false, {{"desktop-4.wmv", None}, {"webcam-4.wmv", Microphone}}},
        {true, false, false, true, {{"desktop-5.wmv", ComputerSound}}},
        {false, true, true, true, {{"webcam-6.wmv", Microphone}, {"computersound-6.flac", ComputerSound}}},
        {false, false, true, true, {{"microphone-7.flac", Microphone}, {"computersound-7.flac", ComputerSound}}},
    };
    for (const auto& [desktop, webcam, microphone, computerSound, files] : cases) {
        EXPECT_EQ(Record(desktop, webcam, microphone, computerSound), files) << files.begin()->first;
        // The manager stops the previews with every session; the main window starts them again.
        OpenSounds();
        RecWebcam().Start();
    }

    // A camera that is switched on but not open leaves the microphone a file of its own.
    RecWebcam().Close();
    ASSERT_TRUE(WaitUntil([] { return !RecWebcam().IsWorking(); }));
    EXPECT_EQ(Record(true, true, true, false),
              (std::map<QString, TTone>{{"desktop-8.wmv", None}, {"microphone-8.flac", Microphone}}));
}

TEST_F(WorkerManagerOnDisplay, AStillScreenGivesPictureAndSoundOfOneLengthWithoutGaps) {
    constexpr int kSeconds = 12;
    OpenSounds();
    TVConfig& config = VConfig();
    config.RecordMicrophone = true;
    config.RecordDesktopCursors = false;
    TVWorkerManager& manager = VWorkerManager();
    manager.SetRect({0, 0, 320, 240});
    ASSERT_TRUE(manager.Initialize() && manager.Start()) << manager.LastError();
    Pass(kSeconds * 1000);
    ASSERT_TRUE(manager.Stop()) << manager.LastError();

    const QString file = manager.Sessions().Items().Last()->Files.value(0);
    ASSERT_EQ(QFileInfo(file).fileName(), "desktop.wmv");
    const double pictureSeconds = DecodeFrames(file).size() / double(config.RecordDesktopFrameRate);
    const std::vector<float> samples = DecodeSound(file);
    const double soundSeconds = samples.size() / double(kTestSampleRate);
    EXPECT_NEAR(pictureSeconds, kSeconds, 0.3);
    EXPECT_NEAR(soundSeconds, kSeconds, 0.3);
    EXPECT_EQ(ToneOf(file), TTone::Microphone);

    // A gap would be a stretch of silence inside the tone, which goes on to the end: the sound of the last moments,
    // which comes after them, is waited for.
    const auto loud = [](float sample) { return std::abs(sample) > 0.05f; };
    const auto first = std::ranges::find_if(samples, loud);
    ASSERT_NE(first, samples.end());
    std::ptrdiff_t quiet = 0;
    std::ptrdiff_t longestQuiet = 0;
    for (auto sample = first; sample != samples.end(); ++sample) {
        quiet = loud(*sample) ? 0 : quiet + 1;
        longestQuiet = std::max(longestQuiet, quiet);
    }
    EXPECT_LT(1000.0 * longestQuiet / kTestSampleRate, 20) << "ms of silence";
}

TEST_F(WorkerManagerOnDisplay, AFlashAndABeepStayTogether) {
    sound.StopTones();
    OpenSounds();
    const TTestWindow dark({0, 0, 320, 240}, kBlack, Qt::BypassWindowManagerHint);
    TVConfig& config = VConfig();
    config.RecordMicrophone = true;
    config.RecordDesktopCursors = false;
    TVWorkerManager& manager = VWorkerManager();
    manager.SetRect({0, 0, 320, 240});
    ASSERT_TRUE(manager.Initialize() && manager.Start()) << manager.LastError();
    Pass(2500);
    const TTestWindow flash({0, 0, 320, 240}, kWhite, Qt::BypassWindowManagerHint);
    sound.PlayIntoMicrophone(kMicrophoneHz);
    Pass(1000);
    ASSERT_TRUE(manager.Stop()) << manager.LastError();

    const QString file = manager.Sessions().Items().Last()->Files.value(0);
    const std::vector<QImage> frames = DecodeFrames(file);
    const auto lit =
        std::ranges::find_if(frames, [](const QImage& frame) { return qGray(frame.pixel(160, 120)) > 128; });
    ASSERT_NE(lit, frames.end());
    const std::vector<float> samples = DecodeSound(file);
    const auto loud = std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 0.1f; });
    ASSERT_NE(loud, samples.end());
    const double flashMs = 1000.0 * (lit - frames.begin()) / config.RecordDesktopFrameRate;
    const double beepMs = 1000.0 * (loud - samples.begin()) / kTestSampleRate;
    EXPECT_GT(flashMs, 2000);
    EXPECT_NEAR(beepMs, flashMs, 100);
}

TEST_F(WorkerManagerOnDisplay, EachPictureGoesIntoTheFrameInWhichItsGrabBegan) {
    using TClock = TStopwatch::TClock;
    constexpr int kFlashes = 8;
    const QRect area(200, 150, 320, 240);
    const QRect flashed(area.x() + 80, area.y() + 60, 160, 120);
    const QPoint middle = flashed.center();
    const TTestWindow dark(area, kBlack, Qt::BypassWindowManagerHint);
    TFlashWindow flash(flashed);
    TVConfig& config = VConfig();
    config.RecordDesktopCursors = false;
    TVWorkerManager& manager = VWorkerManager();
    manager.SetRect(area);

    for (const int frameRate : {config.RecordDesktopFrameRate, 60}) {
        config.RecordDesktopFrameRate = frameRate;
        const double frameMs = 1000.0 / frameRate;
        const int someFramesMs = static_cast<int>(4 * frameMs);
        ASSERT_TRUE(WaitUntil([&] { return ScreenGray(middle) < 64; }));
        ASSERT_TRUE(manager.Initialize()) << manager.LastError();
        // The session's clock starts between these two moments.
        const TClock::time_point starting = TClock::now();
        ASSERT_TRUE(manager.Start()) << manager.LastError();
        const TClock::time_point started = TClock::now();

        // On the session's clock: when each flash was asked for, at the earliest, and when the server had it, at the
        // latest.
        struct TFlash {
            double Asked, Shown;
        };
        std::vector<TFlash> flashes;
        for (int i = 0; i < kFlashes; ++i) {
            Pass(someFramesMs);
            // Each flash is asked for at another place within a frame.
            const double frame = std::floor(Ms(TClock::now() - started) / frameMs) + 2;
            std::this_thread::sleep_until(
                started + std::chrono::duration<double, std::milli>((frame + (i + 0.5) / kFlashes) * frameMs));
            const TClock::time_point asked = TClock::now();
            flash.Show();
            const TClock::time_point shown = TClock::now();
            EXPECT_GT(ScreenGray(middle), 192) << "flash " << i;
            flashes.push_back({Ms(asked - started), Ms(shown - starting)});
            Pass(someFramesMs);
            flash.hide();
            ASSERT_TRUE(WaitUntil([&] { return ScreenGray(middle) < 64; }));
        }
        ASSERT_TRUE(manager.Stop()) << manager.LastError();

        const QString file = manager.Sessions().Items().Last()->Files.value(0);
        const std::vector<QImage> frames = DecodeFrames(file);
        const std::vector<double> times = DecodeFrameTimes(file);
        ASSERT_EQ(frames.size(), times.size());
        const auto isLight = [&](std::size_t frame) {
            return qGray(frames[frame].pixel(middle - area.topLeft())) > 128;
        };
        std::vector<std::size_t> onsets;
        for (std::size_t frame = 1; frame < frames.size(); ++frame) {
            if (isLight(frame) && !isLight(frame - 1)) onsets.push_back(frame);
        }
        ASSERT_EQ(onsets.size(), flashes.size()) << frameRate << " fps";
        // Where a frame begins on the grid of the frame rate, counted from the file's first picture; the file keeps
        // its times in whole milliseconds.
        const auto start = [&](std::size_t frame) {
            const double time = times[frame] - times[0];
            const double onGrid = std::nearbyint(time / frameMs) * frameMs;
            EXPECT_NEAR(time, onGrid, 0.5) << frameRate << " fps, frame " << frame;
            return onGrid;
        };

        double lateness = 0;
        for (std::size_t i = 0; i < onsets.size(); ++i) {
            const auto [asked, shown] = flashes[i];
            const double darkStart = start(onsets[i] - 1);
            const double lightStart = start(onsets[i]);
            const auto figures = [&] {
                return testing::Message() << frameRate << " fps, flash " << i << " asked for at " << asked
                                          << " ms, shown by " << shown << " ms";
            };
            // The last dark picture was grabbed before the server had the flash, and its frame began before that.
            EXPECT_LT(darkStart, shown) << figures();
            // The first light one was grabbed after the flash was asked for, and its frame began at most a frame
            // before that.
            EXPECT_GT(lightStart, asked - frameMs) << figures();
            lateness += lightStart - asked;
        }
        // Flashes asked for all over a frame are seen by the next grab half a frame later on average. A busy computer
        // moves the mean either way, as it begins the grabs later within their frames or the flash reaches the server
        // later: by 11 ms down at 60 fps and 12 ms up at 30 fps under the sanitizers, on two cores shared with six busy
        // loops (m).
        lateness /= static_cast<double>(onsets.size());
        EXPECT_NEAR(lateness, frameMs / 2, 0.75 * frameMs) << frameRate << " fps";
    }
}

TEST_F(WorkerManagerOnDisplay, EachSoundKeepsTheMomentTheServerCapturedIt) {
    constexpr const char* kListening = "Microphone by the speakers";
    constexpr int kWitnessSeconds = 3;
    sound.StopTones();
    sound.AddMicrophoneBySpeakers(kListening);
    WASMicrophoneRecorder().SetDeviceName(kListening);
    TVConfig& config = VConfig();
    config.RecordDesktop = false;
    config.RecordMicrophone = true;
    config.RecordComputerSound = true;
    TVWorkerManager& manager = VWorkerManager();
    // Each file's error against the witness, by the file's kind: a microphone's and the computer sound's.
    std::map<QString, std::vector<double>> errors;
    // How far the session's files lay from each other.
    std::vector<double> apart;
    // Where the first fragment falls within the server's 20 ms differs from session to session, and so does the
    // witness's own error, which a fresh ffmpeg takes from its first packets and moves both files alike by up to 8 ms.
    for (int session = 0; session < 8; ++session) {
        OpenSounds();
        // ffmpeg stamps what the server hands it with the wall clock less the stream's latency, and keeps the stamps.
        const QString witnessed = ScratchPath(QString("witness%1.nut").arg(session));
        QProcess witness;
        witness.start("ffmpeg", {"-v", "error", "-y", "-f", "pulse", "-fragment_size", "3840", "-t",
                                 QString::number(kWitnessSeconds), "-i", "speakers.monitor", "-copyts", "-c:a",
                                 "pcm_f32le", "-f", "nut", witnessed});
        ASSERT_TRUE(WaitUntil([&] { return QFileInfo(witnessed).size() > 100'000; }))
            << witness.readAllStandardError().toStdString();
        ASSERT_TRUE(manager.Initialize() && manager.Start()) << manager.LastError();
        // The session's clock starts as the call returns.
        const std::chrono::duration<double> started = std::chrono::system_clock::now().time_since_epoch();
        Pass(700);
        sound.PlayIntoSpeakers(kComputerSoundHz);
        Pass(700);
        ASSERT_TRUE(manager.Stop()) << manager.LastError();
        ASSERT_TRUE(witness.waitForFinished(kWitnessSeconds * 2000) && witness.exitCode() == 0);
        sound.StopTones();

        // The tone reaches both devices at the moment the witness hears it, but the microphone hands it over later.
        const double heardMs = 1000 * (SoundOnset(witnessed) - started.count());
        const QStringList files = manager.Sessions().Items().Last()->Files;
        ASSERT_EQ(files.size(), 2);
        std::vector<double> sessionErrors;
        for (const QString& file : files) {
            const double error = 1000 * SoundOnset(file) - heardMs;
            // A busy computer moves a single onset, on either side, by up to some 20 ms.
            EXPECT_NEAR(error, 0, 25) << FileNames({file})[0] << " of session " << session;
            errors[FileNames({file})[0].section('-', 0, 0).section('.', 0, 0)].push_back(error);
            sessionErrors.push_back(error);
        }
        apart.push_back(sessionErrors[0] - sessionErrors[1]);
    }
    // The recording's own files agree with each other whatever the witness's error: mostly 1 to 2 ms apart, a busy
    // computer moving one of them by up to some 10 ms in a session.
    EXPECT_LT(std::abs(std::accumulate(apart.begin(), apart.end(), 0.0) / static_cast<double>(apart.size())), 5);
    // Sound placed by counting what came from the start lies some milliseconds early on average.
    for (const auto& [kind, each] : errors) {
        const double mean = std::accumulate(each.begin(), each.end(), 0.0) / static_cast<double>(each.size());
        QStringList figures;
        for (const double error : each) figures += QString::number(error, 'f', 1);
        EXPECT_LT(std::abs(mean), 5) << kind.toStdString() << ": " << figures.join(", ").toStdString() << " ms";
    }
}

TEST_F(WorkerManagerOnDisplay, AFullDiskEndsTheSessionWithAnErrorAndLeavesTheEarlierOnesAsTheyWere) {
    OpenSounds();
    TVConfig& config = VConfig();
    config.RecordMicrophone = true;
    config.RecordComputerSound = true;
    config.RecordDesktopCursors = true;
    TVWorkerManager& manager = VWorkerManager();
    manager.SetRect({0, 0, 320, 240});
    XDoTool("mousemove 150 120");
    ASSERT_TRUE(manager.Initialize() && manager.Start()) << manager.LastError();
    Pass(1000);
    ASSERT_TRUE(manager.Stop()) << manager.LastError();
    TVSessionCollection& sessions = manager.Sessions();
    sessions.Save();
    // What the session file holds of the earlier session, which the full disk must leave as it was.
    const TRecordedSession& first = *sessions.Items().First();
    const TRecordedSession earlier = first;
    ASSERT_THAT(FileNames(earlier.Files),
                testing::UnorderedElementsAre("desktop.wmv", "microphone.flac", "desktop.cursors"));
    std::vector<QByteArray> recorded;
    for (const QString& file : earlier.Files) recorded.push_back(ReadFile(file));
    const QByteArray info = ReadFile(sessions.Filename());

    QString failure;
    manager.OnFailure = [&failure](const QString& message) { failure = message; };
    OpenSounds();
    {
        // Room for the headers, and for a moment of sound.
        const TFullDisk disk(40'000);
        ASSERT_TRUE(manager.Initialize() && manager.Start()) << manager.LastError();
        ASSERT_TRUE(WaitUntil([&] { return !failure.isEmpty(); }));
    }
    manager.OnFailure = nullptr;

    EXPECT_FALSE(manager.Running());
    EXPECT_THAT(failure.toStdString(), testing::HasSubstr("File too large"));
    for (std::size_t i = 0; i < recorded.size(); ++i) EXPECT_EQ(ReadFile(earlier.Files[i]), recorded[i]) << i;
    EXPECT_EQ(ReadFile(sessions.Filename()), info);
    // What the broken session wrote until then is listed after the earlier one.
    sessions.Save();
    const TRecordInfo listed = LoadRecordInfo(sessions.Filename());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], earlier);
    const QStringList broken = listed[1].Files.filter("desktop-2.wmv");
    ASSERT_EQ(broken.size(), 1);
    EXPECT_FALSE(DecodeFrames(broken[0]).empty()) << "what fitted is kept";
}

}  // namespace
}  // namespace recorder
