#include "recorder/window/UMainForm.h"

#include <QDirIterator>

#include "UTestCamera.h"
#include "UTestRecorder.h"
#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/combo/UVComboBox.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVLabel.h"
#include "media/recording/UCursorTrack.h"
#include "media/recording/URecordInfo.h"
#include "platform/base/UFiles.h"
#include "platform/desktop/UHandOff.h"
#include "recorder/capture/URecWebcam.h"
#include "recorder/encoding/UVWorkerManager.h"
#include "recorder/window/URecordingTexts.h"
#include "recorder/window/URegionForm.h"
#include "recorder/window/UVViewBox.h"
#include "support/UTestDisplay.h"
#include "support/UTestFullDisk.h"
#include "support/UTestProcess.h"
#include "support/UTestPrograms.h"
#include "support/UTestWindow.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace recorder {
namespace {

constexpr QRect kArea{200, 150, 400, 300};
constexpr TColor kBackground = 0x30A050;

void Toggle(QWidget& form, const QString& name) {
    auto& toggle = Find<TVToggleSwitch>(form, name);
    Click(toggle, toggle.TrackRect().center());
}

/// The first file of that name under the folder.
QString FindFile(const QString& folder, const QString& name) {
    QDirIterator files(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

class MainFormOnDisplay : public TRecorderTest {
protected:
    TMainForm& Show() {
        ShowWindow(form.emplace());
        form->RegionForm().SetCaptureBoundsRect(kArea);
        return *form;
    }

    std::optional<TMainForm> form;
};

TEST_F(MainFormOnDisplay, RecordsTwoSessionsWithTheClickAndTheToneAndWithoutPointerOrFrame) {
    VConfig().RecordMicrophone = true;
    const TTestWindow background({0, 0, 1000, 800}, kBackground, Qt::BypassWindowManagerHint);
    Show();
    ASSERT_EQ(form->RegionForm().CaptureRect(), kArea);
    ASSERT_TRUE(Find<TVToggleSwitch>(*form, "tsMicrophone").Checked());

    XDoTool("mousemove 400 300");
    Click(Find(*form, "btnAction"));
    ASSERT_EQ(form->Page(), TMainPage::Recording);
    Pass(1000);
    XDoTool("click 1");
    Pass(500);
    XDoTool("key ctrl+F2");
    ASSERT_TRUE(WaitUntil([&] { return form->Paused(); }));
    EXPECT_EQ(form->windowTitle(), "Paused");
    XDoTool("key ctrl+F2");
    ASSERT_TRUE(WaitUntil([&] { return !form->Paused(); }));
    EXPECT_EQ(form->windowTitle(), "Recording");
    Pass(1000);
    XDoTool("key ctrl+F1");
    ASSERT_TRUE(WaitUntil([&] { return form->Page() == TMainPage::Finished; }));
    EXPECT_FALSE(form->RegionForm().isVisible());

    const TVSessionCollection& sessions = VWorkerManager().Sessions();
    const TRecordInfo info = LoadRecordInfo(sessions.Filename());
    ASSERT_EQ(info.size(), 2u);
    EXPECT_THAT(FileNames(info[0].Files), testing::ElementsAre("desktop.cursors", "desktop.wmv"));
    EXPECT_THAT(FileNames(info[1].Files), testing::ElementsAre("desktop-2.cursors", "desktop-2.wmv"));
    EXPECT_GE(info[0].Duration, 1500);

    // The click lies where it was made, in the area's pixels.
    const TCursorTrack first = LoadCursorTrack(info[0].Files[0]);
    ASSERT_EQ(first.LeftClicks.size(), 1u);
    EXPECT_EQ(QPoint(first.LeftClicks[0].X, first.LeftClicks[0].Y), QPoint(400, 300) - kArea.topLeft());
    EXPECT_GE(first.LeftClicks[0].Time, 900);
    EXPECT_TRUE(LoadCursorTrack(info[1].Files[0]).LeftClicks.empty());

    for (const TRecordedSession& session : info) {
        const QString& video = session.Files[1];
        const std::vector<QImage> frames = DecodeFrames(video);
        ASSERT_FALSE(frames.empty());
        const QImage& last = frames.back();
        ASSERT_EQ(last.size(), kArea.size());
        // Neither the pointer in the middle nor the red frame around the area is recorded.
        for (const QPoint point : {QPoint(200, 150), QPoint(0, 0), QPoint(399, 299), QPoint(205, 155)}) {
            EXPECT_THAT(ColorAt(last, point.x(), point.y()), ColorNear(kBackground, 24)) << point.x();
        }
        EXPECT_EQ(ToneOf(video), TTone::Microphone);
    }
    EXPECT_EQ(Find<TVLabel>(*form, "lbDuration").Caption(), DurationText(sessions.Duration(), 2));
}

TEST_F(MainFormOnDisplay, AStartThatCannotBePreparedFinishesAtOnceAndSaysWhy) {
    VConfig().RecordDesktopFormat = "nothing";
    Show();
    TMessageAnswerer user;
    Click(Find(*form, "btnAction"));
    EXPECT_EQ(form->Page(), TMainPage::Finished);
    ASSERT_EQ(user.Messages.size(), 1);
    EXPECT_EQ(Find<TVLabel>(*form, "lbDuration").Caption(), "00:00:000");
    const TRecordInfo info = LoadRecordInfo(VWorkerManager().Sessions().Filename());
    ASSERT_EQ(info.size(), 1u);
    EXPECT_TRUE(info[0].Files.isEmpty());

    // "Delete" returns to the first page, with the capture area back in its editing look.
    Click(Find(*form, "btnDeleteAll"));
    EXPECT_EQ(form->Page(), TMainPage::Record);
    EXPECT_TRUE(form->RegionForm().isVisible());
    EXPECT_FALSE(form->RegionForm().Recording());
    EXPECT_FALSE(QFile::exists(VWorkerManager().Sessions().Filename()));
}

TEST_F(MainFormOnDisplay, AFullDiskShowsItsErrorPausesAndKeepsWhatWasRecorded) {
    Show();
    const TMessageAnswerer user;
    {
        const TFullDisk disk(8 * 1024);
        Click(Find(*form, "btnAction"));
        ASSERT_EQ(form->Page(), TMainPage::Recording);
        ASSERT_TRUE(WaitUntil([&] { return !user.Messages.isEmpty(); }));
    }
    EXPECT_TRUE(form->Paused());
    EXPECT_EQ(form->windowTitle(), "Paused");
    Click(Find(*form, "btnAction"));
    ASSERT_EQ(form->Page(), TMainPage::Finished);
    ASSERT_EQ(user.Messages.size(), 1);
    EXPECT_THAT(user.Messages[0].toStdString(), testing::HasSubstr("desktop.wmv"));

    const TRecordInfo info = LoadRecordInfo(VWorkerManager().Sessions().Filename());
    ASSERT_EQ(info.size(), 1u);
    EXPECT_TRUE(FileNames(info[0].Files).contains("desktop.wmv"));
}

TEST_F(MainFormOnDisplay, TheActionButtonNeedsASourceAndClosingWhileRecordingStops) {
    Show();
    auto& action = Find(*form, "btnAction");
    Toggle(*form, "tsDesktop");
    EXPECT_FALSE(VConfig().RecordDesktop);
    EXPECT_FALSE(form->RegionForm().isVisible());
    EXPECT_FALSE(action.isEnabled());

    Toggle(*form, "tsComputerSound");
    EXPECT_TRUE(action.isEnabled());
    ASSERT_TRUE(WASLoopbackRecorder().Running());
    Click(action);
    ASSERT_EQ(form->Page(), TMainPage::Recording);
    Pass(500);
    form->close();
    EXPECT_EQ(form->Page(), TMainPage::Finished);
    EXPECT_TRUE(form->isVisible());
    const TRecordInfo info = LoadRecordInfo(VWorkerManager().Sessions().Filename());
    ASSERT_EQ(info.size(), 1u);
    EXPECT_THAT(FileNames(info[0].Files), testing::ElementsAre("computersound.flac"));
}

TEST_F(MainFormOnDisplay, EditHandsTheRecordingToAnEditorThatStartsWhenNoneAnswers) {
    const TProgramSpy editor(VApp().EditorFileName());
    VConfig().RecordDesktopFormat = "nothing";
    // No editor listens for a process of that number.
    form.emplace(std::optional<TProcessId>(999'999'999));
    ShowWindow(*form);
    {
        const TMessageAnswerer user;
        Click(Find(*form, "btnAction"));
    }
    ASSERT_EQ(form->Page(), TMainPage::Finished);
    Click(Find(*form, "btnEdit"));
    EXPECT_EQ(editor.AwaitArguments(), QStringList{VWorkerManager().Sessions().Filename()});
    EXPECT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
}

TEST_F(MainFormOnDisplay, EditHandsTheRecordingToTheEditorThatStartedTheRecorder) {
    QString received;
    const THandOffServer editor([&received](const QString& path, const THandOffAnswer& answer) {
        received = path;
        answer(true);
    });
    const TProgramSpy anotherEditor(VApp().EditorFileName());
    VConfig().RecordDesktopFormat = "nothing";
    form.emplace(QCoreApplication::applicationPid());
    ShowWindow(*form);
    {
        const TMessageAnswerer user;
        Click(Find(*form, "btnAction"));
    }
    Click(Find(*form, "btnEdit"));
    ASSERT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
    EXPECT_EQ(received, VWorkerManager().Sessions().Filename());
    FlushEvents();
    EXPECT_FALSE(QFile::exists(VApp().EditorFileName() + ".arguments"));
}

TEST_F(MainFormOnDisplay, StopsByItsHotKeyFromMinimisedAndComesBack) {
    VConfig().MinimizeOnRecord = true;
    Show();
    Click(Find(*form, "btnAction"));
    ASSERT_TRUE(WaitUntil([&] { return form->isMinimized(); }));
    Pass(500);
    XDoTool("key ctrl+F1");
    ASSERT_TRUE(WaitUntil([&] { return form->Page() == TMainPage::Finished; }));
    EXPECT_TRUE(WaitUntil([&] { return !form->isMinimized(); }));
}

TEST_F(MainFormOnDisplay, CountsDownThreeTwoOneBeforeRecording) {
    VConfig().DisplayCountdown = true;
    Show();
    Click(Find(*form, "btnAction"));
    EXPECT_EQ(form->windowTitle(), "Prepare");
    EXPECT_FALSE(Find(*form, "btnAction").isVisible());
    std::vector<int> lit;
    ASSERT_TRUE(WaitUntil([&] {
        for (int number = 3; number >= 1; --number) {
            const auto& label = Find<TVLabel>(*form, QString("lbCounter%1").arg(number));
            if (label.Font().Color == kRed && (lit.empty() || lit.back() != number)) lit.push_back(number);
        }
        return form->Page() == TMainPage::Recording;
    }));
    EXPECT_THAT(lit, testing::ElementsAre(3, 2, 1));
    EXPECT_EQ(form->windowTitle(), "Recording");
    Click(Find(*form, "btnAction"));
    EXPECT_EQ(form->Page(), TMainPage::Finished);
}

TEST_F(MainFormOnDisplay, ThePreviewShowsTheCameraAtItsHeightAndTheMicrophoneWhileItRuns) {
    const TTestCamera camera;
    VConfig().RecordWebcam = true;
    VConfig().RecordMicrophone = true;
    Show();
    const auto& preview = Find<TVViewBox>(*form, "ViewBox");
    ASSERT_TRUE(WaitUntil([&] { return !preview.WebcamPicture().isNull(); }));
    ASSERT_TRUE(WaitUntil([&] { return preview.MicrophoneGraph().Levels.back() > 0.2f; }));
    QImage shown = Find<TVViewBox>(*form, "ViewBox").grab().toImage();
    const int middle = shown.height() / 2;
    // The picture fills the height, centred, with white at the sides.
    EXPECT_THAT(ColorAt(shown, shown.width() / 2, middle / 2), ColorNear(0xFF0000, 40));
    EXPECT_EQ(ColorAt(shown, 2, middle / 2), kWhite);
    EXPECT_THAT(ColorAt(shown, shown.width() - 2, shown.height() - 2), testing::Not(kWhite));

    Toggle(*form, "tsMicrophone");
    EXPECT_FALSE(WASMicrophoneRecorder().Running());
    FlushEvents();
    shown = Find<TVViewBox>(*form, "ViewBox").grab().toImage();
    EXPECT_EQ(ColorAt(shown, shown.width() - 2, shown.height() - 2), kWhite);
    Toggle(*form, "tsMicrophone");
    EXPECT_TRUE(WASMicrophoneRecorder().Running());
    EXPECT_EQ(preview.MicrophoneGraph().Levels.front(), 0);
}

TEST_F(MainFormOnDisplay, TheWebcamRowIsBusyWhileTheCameraOpensAndRecordFollowsTheSwitchesAfterAFailure) {
    for (const QByteArray& graph : {QByteArray(), QByteArray("no such source")}) {
        const std::optional<TTestCamera> camera =
            graph.isEmpty() ? std::make_optional<TTestCamera>() : std::make_optional<TTestCamera>(graph);
        VConfig().RecordDesktop = false;
        Show();
        auto& action = Find(*form, "btnAction");
        ASSERT_FALSE(action.isEnabled());
        // As a press on the switch does, without an event loop in which the camera could finish opening.
        auto& webcam = Find<TVToggleSwitch>(*form, "tsWebcam");
        webcam.SetChecked(true);
        webcam.OnClick();
        EXPECT_TRUE(Find(*form, "pageWebcamBusy").isVisible());
        EXPECT_FALSE(action.isEnabled());
        KeepShot("recorder webcam busy", form->grab().toImage());
        ASSERT_TRUE(WaitUntil([] { return !RecWebcam().IsWorking(); }));
        EXPECT_TRUE(Find(*form, "pageWebcamSwitch").isVisible());
        EXPECT_EQ(RecWebcam().Active(), graph.isEmpty());
        EXPECT_TRUE(action.isEnabled());
        Toggle(*form, "tsWebcam");
        ASSERT_TRUE(WaitUntil([] { return !RecWebcam().IsWorking(); }));
        form.reset();
    }
}

TEST_F(MainFormOnDisplay, TheDesktopOptionsActOnTheSettings) {
    Show();
    Click(Find(*form, "btnRecordDesktopPropDropDown"));
    TVForm* options = FindWindow<TVForm>();
    ASSERT_TRUE(options);
    auto& cursors = Find<TVComboBox>(*options, "cbCursors");
    EXPECT_EQ(cursors.Selected(), "Yes");
    cursors.SetItemIndex(1);
    EXPECT_FALSE(VConfig().RecordDesktopCursors);
    auto& format = Find<TVComboBox>(*options, "cbFormat");
    EXPECT_EQ(format.Selected(), "WMV");
    auto& rate = Find<TVLabel>(*options, "lbFrameRate");
    EXPECT_EQ(rate.Caption(), "30");
    rate.SetCaption("12");
    rate.OnEdit();
    EXPECT_EQ(VConfig().RecordDesktopFrameRate, 12);
}

/// A desktop whose sound server is not running, or not yet.
class MainFormWithoutSoundOnDisplay : public testing::Test {
protected:
    MainFormWithoutSoundOnDisplay() { VApp().Initialize(TProgram::Recorder, ScratchPath("the suite/Tolvik")); }

    std::optional<TMainForm> form;
};

TEST_F(MainFormWithoutSoundOnDisplay, ShowsBothSoundsOffAndUnavailableAndRecordsThePictureAlone) {
    VConfig().RecordMicrophone = true;
    VConfig().RecordComputerSound = true;
    ShowWindow(form.emplace());
    KeepShot("recorder without sound", form->grab().toImage());
    for (const QString name : {"Microphone", "ComputerSound"}) {
        auto& toggle = Find<TVToggleSwitch>(*form, "ts" + name);
        EXPECT_FALSE(toggle.Checked() || toggle.isEnabled()) << name.toStdString();
        Toggle(*form, "ts" + name);
        EXPECT_FALSE(toggle.Checked()) << name.toStdString();
        EXPECT_FALSE(Find(*form, "btnRecord" + name + "PropDropDown").isEnabled()) << name.toStdString();
    }

    const TMessageAnswerer user;
    Click(Find(*form, "btnAction"));
    ASSERT_EQ(form->Page(), TMainPage::Recording);
    Pass(500);
    Click(Find(*form, "btnAction"));
    ASSERT_EQ(form->Page(), TMainPage::Finished);
    EXPECT_TRUE(user.Messages.isEmpty());
    const TRecordInfo info = LoadRecordInfo(VWorkerManager().Sessions().Filename());
    ASSERT_EQ(info.size(), 1u);
    EXPECT_THAT(FileNames(info[0].Files), testing::ElementsAre("desktop.cursors", "desktop.wmv"));
}

TEST_F(MainFormWithoutSoundOnDisplay, ASoundThatIsOnWhenTheServerIsGoneFailsTheStartAndSaysWhy) {
    std::optional<TTestSoundServer> server(std::in_place);
    const struct {
        bool TRecordSettings::*setting;
        TWASAudioRecorder& capture;
        QString message;
    } cases[] = {
        {&TRecordSettings::RecordMicrophone, WASMicrophoneRecorder(), "Could not record the microphone."},
        {&TRecordSettings::RecordComputerSound, WASLoopbackRecorder(), "Could not record the computer audio."}};
    for (const auto& [setting, capture, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        if (!server) server.emplace();
        VConfig().*setting = true;
        ShowWindow(form.emplace());
        ASSERT_TRUE(WaitUntil([&] { return capture.Running(); }));
        server.reset();
        ASSERT_TRUE(WaitUntil([&] { return !capture.Running(); }));

        const TMessageAnswerer user;
        Click(Find(*form, "btnAction"));
        EXPECT_EQ(form->Page(), TMainPage::Finished);
        EXPECT_THAT(user.Messages, testing::ElementsAre(message));
        form.reset();
        VConfig().*setting = false;
    }
}

/// The session's picture or sound file of that name, whatever its number and format.
QString FileOf(const TVSession& session, const QString& name) {
    for (const QString& path : session.Files) {
        const QFileInfo file(path);
        if (file.completeBaseName().section('-', 0, 0) == name && file.suffix() != "cursors") return path;
    }
    return {};
}

TEST_F(MainFormWithoutSoundOnDisplay, ASoundLostWhileRecordingIsToldAtOnceAndSilenceKeepsItsPlaceToTheStop) {
    using TServer = std::optional<TTestSoundServer>;
    const auto play = [](TServer& server) {
        server->PlayIntoMicrophone(kMicrophoneHz);
        server->PlayIntoSpeakers(kComputerSoundHz);
    };
    const auto endServer = [](TServer& server) { server->Stop(); };
    const auto restartServer = [&](TServer& server) {
        server.emplace();
        play(server);
    };
    const auto unplug = [](TServer& server) { server->UnplugMicrophone(); };
    const auto leave = [](TServer&) {};
    constexpr auto kMicrophone = &TRecordSettings::RecordMicrophone;
    constexpr auto kComputerSound = &TRecordSettings::RecordComputerSound;
    /// Files of the session by name, and the tone that each carries.
    using TTones = std::vector<std::pair<QString, int>>;
    const struct {
        const char* loss;
        std::vector<bool TRecordSettings::*> settings;
        std::function<void(TServer&)> lose;
        std::function<void(TServer&)> comeBack;
        QString message;
        /// Heard until the loss, and silent from there to the stop.
        TTones lost;
        /// Heard to the stop.
        TTones kept;
    } cases[] = {
        {"the server ends under the microphone",
         {kMicrophone},
         endServer,
         restartServer,
         "Could not record the microphone.",
         {{"desktop", kMicrophoneHz}},
         {}},
        {"the server ends under the computer audio",
         {kComputerSound},
         endServer,
         restartServer,
         "Could not record the computer audio.",
         {{"desktop", kComputerSoundHz}},
         {}},
        // The two are told in one box.
        {"the server ends under both",
         {kMicrophone, kComputerSound},
         endServer,
         restartServer,
         "Could not record the microphone.\nCould not record the computer audio.",
         {{"desktop", kComputerSoundHz}, {"microphone", kMicrophoneHz}},
         {}},
        // The microphone's sound does not move to another source, and the computer audio goes on.
        {"the microphone is unplugged",
         {kMicrophone, kComputerSound},
         unplug,
         leave,
         "Could not record the microphone.",
         {{"microphone", kMicrophoneHz}},
         {{"desktop", kComputerSoundHz}}},
    };
    for (const auto& [loss, settings, lose, comeBack, message, lost, kept] : cases) {
        SCOPED_TRACE(loss);
        TServer server(std::in_place);
        play(server);
        for (const auto setting : settings) VConfig().*setting = true;
        ShowWindow(form.emplace());
        const TMessageAnswerer user;
        const TStopwatch sinceRecord;
        Click(Find(*form, "btnAction"));
        ASSERT_EQ(form->Page(), TMainPage::Recording);
        // The session began during the click, which a busy computer may take a while over.
        const TStopwatch recording;
        Pass(2000);
        const std::int64_t lostAt = recording.ElapsedMs();
        lose(server);
        ASSERT_TRUE(WaitUntil([&] { return !user.Messages.isEmpty(); }));
        // While it records, which goes on.
        EXPECT_EQ(form->Page(), TMainPage::Recording);
        EXPECT_FALSE(form->Paused());
        // A server that comes back is not taken up again.
        comeBack(server);
        Pass(2000);
        const std::int64_t stoppedAt = recording.ElapsedMs();
        Click(Find(*form, "btnAction"));
        const std::int64_t finishedAt = sinceRecord.ElapsedMs();
        ASSERT_EQ(form->Page(), TMainPage::Finished);
        EXPECT_THAT(user.Messages, testing::ElementsAre(message));

        // The session lasts from Record to stop, and so do its picture and its sounds.
        const TVSession& session = *VWorkerManager().Sessions().Items().Last();
        EXPECT_GE(session.Duration, stoppedAt - 1);
        EXPECT_LE(session.Duration, finishedAt);
        const double seconds = session.Duration / 1000.0;
        EXPECT_NEAR(ProbeStream(FileOf(session, "desktop"), "video")["duration"].ToDouble(), seconds, 0.3);
        for (const bool isLost : {true, false}) {
            for (const auto& [name, toneHz] : isLost ? lost : kept) {
                SCOPED_TRACE(name.toStdString());
                const std::vector<float> sound = DecodeSound(FileOf(session, name));
                EXPECT_NEAR(sound.size() / double(kTestSampleRate), seconds, 0.3);
                const auto between = [&](std::int64_t fromMs, std::int64_t toMs) {
                    const auto at = [&](std::int64_t ms) {
                        return std::min<std::size_t>(ms * kTestSampleRate / 1000, sound.size());
                    };
                    return std::span(sound).subspan(at(fromMs), at(toMs) - at(fromMs));
                };
                EXPECT_NEAR(ToneAmplitude(between(lostAt - 1000, lostAt - 400), toneHz),
                            TTestSoundServer::kToneAmplitude, 0.06);
                // Silence takes the place of a lost sound from the loss to the stop.
                if (isLost) {
                    EXPECT_EQ(PeakOf(between(lostAt + 400, stoppedAt + 1000)), 0);
                } else {
                    EXPECT_NEAR(ToneAmplitude(between(lostAt + 400, stoppedAt - 400), toneHz),
                                TTestSoundServer::kToneAmplitude, 0.06);
                }
            }
        }
        form.reset();
        for (const auto setting : settings) VConfig().*setting = false;
    }
}

TEST_F(MainFormWithoutSoundOnDisplay, AResumeAfterASoundIsLostRecordsOnWithSilenceInItsPlaceAndTellsItOnce) {
    const struct {
        const char* loss;
        bool isWhilePaused;
    } cases[] = {{"lost while recording", false}, {"the server ends while paused", true}};
    for (const auto& [loss, isWhilePaused] : cases) {
        SCOPED_TRACE(loss);
        std::optional<TTestSoundServer> server(std::in_place);
        server->PlayIntoMicrophone(kMicrophoneHz);
        VConfig().RecordMicrophone = true;
        ShowWindow(form.emplace());
        const TMessageAnswerer user;
        Click(Find(*form, "btnAction"));
        ASSERT_EQ(form->Page(), TMainPage::Recording);
        Pass(1000);
        if (!isWhilePaused) {
            server.reset();
            ASSERT_TRUE(WaitUntil([&] { return !user.Messages.isEmpty(); }));
        }
        Click(Find(*form, "btnPause"));
        ASSERT_TRUE(form->Paused());
        if (isWhilePaused) {
            server.reset();
            // Nothing records while paused, so nothing is lost yet.
            Pass(500);
            EXPECT_TRUE(user.Messages.isEmpty());
        }
        Click(Find(*form, "btnPause"));
        EXPECT_FALSE(form->Paused());
        EXPECT_EQ(form->windowTitle(), "Recording");
        ASSERT_TRUE(WaitUntil([&] { return !user.Messages.isEmpty(); }));
        Pass(1500);
        Click(Find(*form, "btnAction"));
        ASSERT_EQ(form->Page(), TMainPage::Finished);
        EXPECT_THAT(user.Messages, testing::ElementsAre("Could not record the microphone."));

        // The new session has its picture, and silence as long as it in place of the microphone.
        const TRecordInfo info = LoadRecordInfo(VWorkerManager().Sessions().Filename());
        ASSERT_EQ(info.size(), 2u);
        ASSERT_THAT(FileNames(info[1].Files), testing::ElementsAre("desktop-2.cursors", "desktop-2.wmv"));
        const QString& video = info[1].Files[1];
        const double seconds = info[1].Duration / 1000.0;
        EXPECT_GE(seconds, 1.5);
        EXPECT_NEAR(ProbeStream(video, "video")["duration"].ToDouble(), seconds, 0.3);
        const std::vector<float> sound = DecodeSound(video);
        EXPECT_NEAR(sound.size() / double(kTestSampleRate), seconds, 0.3);
        EXPECT_EQ(PeakOf(sound), 0);
        Click(Find(*form, "btnDeleteAll"));
        form.reset();
        VConfig().RecordMicrophone = false;
    }
}

/// The recorder's window once it shows with that title.
QByteArray AwaitWindow(const QString& title) {
    QByteArray window;
    EXPECT_TRUE(WaitUntil([&] {
        const TToolResult found = TryTool("xdotool", {"search", "--onlyvisible", "--name", '^' + title + '$'});
        window = found.Output.split('\n').first();
        return found.ExitCode == 0;
    }));
    return window;
}

// Where the buttons lie in the recorder's window: the action button fills its bottom, "Edit" heads its last page.
constexpr const char* kActionButton = " 122 305 click 1";
constexpr const char* kEditButton = " 122 26 click 1";

TEST_F(MainFormOnDisplay, TheProgramHandsItsRecordingToTheEditorThatStartedItAndEnds) {
    QString received;
    const THandOffServer editor([&received](const QString& path, const THandOffAnswer& answer) {
        received = path;
        answer(true);
    });
    TChildProcess recorder(BuiltProgram("Tolvik"), {QString::number(QCoreApplication::applicationPid())});
    XDoTool("mousemove --window " + AwaitWindow("Record") + kActionButton);
    XDoTool("mousemove --window " + AwaitWindow("Recording") + kActionButton);
    XDoTool("mousemove --window " + AwaitWindow("Finished") + kEditButton);
    ASSERT_TRUE(WaitUntil([&] { return !received.isEmpty(); }));
    EXPECT_TRUE(recorder.waitForFinished());
    const TRecordInfo info = LoadRecordInfo(received);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_THAT(FileNames(info[0].Files), testing::Contains("desktop.wmv"));
}

TEST_F(MainFormOnDisplay, EditWithoutAnEditorStartsOneWithTheRecordingOrSaysWhyNotAndStaysOpen) {
    Show();
    Click(Find(*form, "btnAction"));
    Pass(500);
    Click(Find(*form, "btnAction"));
    ASSERT_EQ(form->Page(), TMainPage::Finished);
    const QString recording = VWorkerManager().Sessions().Filename();
    {
        const TMessageAnswerer user;
        Click(Find(*form, "btnEdit"));
        EXPECT_THAT(user.Messages, testing::ElementsAre("Cannot start \"" + VApp().EditorFileName() + "\"."));
        EXPECT_TRUE(form->isVisible());
    }
    const TProgramSpy editor(VApp().EditorFileName());
    Click(Find(*form, "btnEdit"));
    EXPECT_EQ(editor.AwaitArguments(), QStringList{recording});
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainFormOnDisplay, AKilledRecorderLeavesAVideoThatDecodes) {
    TChildProcess recorder(BuiltProgram("Tolvik"), {});
    XDoTool("mousemove --window " + AwaitWindow("Record") + kActionButton);
    QString file;
    ASSERT_TRUE(WaitUntil([&] {
        file = FindFile(VApp().DirRecordings(), "desktop.wmv");
        return !file.isEmpty() && QFileInfo(file).size() > 32 * 1024;
    }));
    recorder.kill();
    recorder.waitForFinished();
    EXPECT_GT(DecodeFrames(file).size(), 10u);
}

class MainFormOnDisplayAtScale2 : public MainFormOnDisplay {};

TEST_F(MainFormOnDisplayAtScale2, RecordsTheAreaInTheScreensOwnPixels) {
    const TTestWindow background({0, 0, 800, 500}, kBackground, Qt::BypassWindowManagerHint);
    Show();
    // The area is chosen in the screen's pixels, as the recording takes it.
    const QRect pixels(kArea.topLeft() * 2, kArea.size() * 2);
    form->RegionForm().SetCaptureBoundsRect(pixels);
    ASSERT_EQ(form->RegionForm().CaptureDeviceRect(), pixels);
    ASSERT_EQ(form->RegionForm().CaptureRect(), kArea);
    Click(Find(*form, "btnAction"));
    Pass(700);
    Click(Find(*form, "btnAction"));
    ASSERT_EQ(form->Page(), TMainPage::Finished);

    const TRecordInfo info = LoadRecordInfo(VWorkerManager().Sessions().Filename());
    ASSERT_EQ(info.size(), 1u);
    const std::vector<QImage> frames = DecodeFrames(info[0].Files.last());
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames.back().size(), kArea.size() * 2);
    for (const QPoint point : {QPoint(0, 0), QPoint(799, 0), QPoint(0, 599), QPoint(799, 599)}) {
        EXPECT_THAT(ColorAt(frames.back(), point.x(), point.y()), ColorNear(kBackground, 24)) << point.x();
    }
}

}  // namespace
}  // namespace recorder
