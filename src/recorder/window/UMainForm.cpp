#include "recorder/window/UMainForm.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QScreen>

#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/dialogs/UVMessageBox.h"
#include "controls/pages/UVNotebook.h"
#include "controls/values/UVLabel.h"
#include "foundation/settings/UVApp.h"
#include "media/capture/UWASAudioRecorder.h"
#include "platform/base/UAttempt.h"
#include "platform/desktop/UHandOff.h"
#include "recorder/capture/UHook.h"
#include "recorder/capture/URecWebcam.h"
#include "recorder/encoding/UVWorkerManager.h"
#include "recorder/settings/UVConfig.h"
#include "recorder/window/UBusyIndicator.h"
#include "recorder/window/URecordingTexts.h"
#include "recorder/window/URegionForm.h"
#include "recorder/window/UVViewBox.h"

namespace recorder {
namespace {

constexpr TColor kStopColor = 0x444444;
constexpr int kStopFunctionKey = 1;
constexpr int kPauseFunctionKey = 2;

}  // namespace

TMainForm::TMainForm(std::optional<TProcessId> editor)
    : TControl(nullptr, "MainForm"), FEditor(editor), FRegionForm(std::make_unique<TRegionForm>()) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle("Record");
    setFixedSize(kClientSize);
    SetColor(kWhite);
    PlaceWindow();

    AddMainNotebook();
    AddActionButton();
    pnlViewBox = new TControl(this, "pnlViewBox");
    Dock(*pnlViewBox, TAlign::Client);
    FViewBox = new TVViewBox(pnlViewBox);
    Dock(*FViewBox, TAlign::Client);

    TimerCounter.setInterval(1000);
    QObject::connect(&TimerCounter, &QTimer::timeout, this, [this] {
        if (--FCountdown != 0) return Highlight(FCountdown);
        TimerCounter.stop();
        ActionStart();
    });
    TimerRecording.setInterval(1000);
    QObject::connect(&TimerRecording, &QTimer::timeout, this,
                     [this] { pnlTime->SetCaption(ClockText(++FRecordedSeconds)); });
    VWorkerManager().OnFailure = [this](const QString& message) { SessionFailed(message); };
    // The session records on, with silence for that sound; whether that is worth keeping is for the user to say.
    VWorkerManager().OnSoundLost = [this](const QString& message) { ShowError(message); };

    SetPage(TMainPage::Record, "Record");
    SetActionMode(TActionMode::Record);
    HookWebcam();
    LoadSettings();
}

TMainForm::~TMainForm() {
    TRecWebcam& webcam = RecWebcam();
    webcam.Stop();
    webcam.OnWorking = nullptr;
    webcam.OnCompleted = nullptr;
    VWorkerManager().OnFailure = nullptr;
    VWorkerManager().OnSoundLost = nullptr;
    if (FHookInstalled) HookRemove();
    WASLoopbackRecorder().Stop();
    WASMicrophoneRecorder().Stop();
    delete FViewBox;
}

void TMainForm::PlaceWindow() {
    const QRect work = screen()->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(work.x() + work.width() - outer.width(), work.y() + work.height() - outer.height());
}

void TMainForm::showEvent(QShowEvent* event) {
    TControl::showEvent(event);
    // The window manager's frame is known only once the window shows.
    if (!std::exchange(FPlaced, true)) QTimer::singleShot(100, this, [this] { PlaceWindow(); });
}

void TMainForm::HookWebcam() {
    TRecWebcam& webcam = RecWebcam();
    webcam.OnWorking = [this] {
        ntbWebcam->SetActivePage(ntbWebcam->GetPage(1));
        aiWebcam->SetAnimate(true);
        btnAction->setEnabled(false);
        repaint();
    };
    webcam.OnCompleted = [this] {
        ntbWebcam->SetActivePage(ntbWebcam->GetPage(0));
        aiWebcam->SetAnimate(false);
        UpdateActionButton();
    };
}

void TMainForm::LoadSettings() {
    TVConfig& config = VConfig();
    FLoading = true;
    tsDesktop->SetChecked(config.RecordDesktop);
    tsWebcam->SetChecked(config.RecordWebcam);
    tsMicrophone->SetChecked(config.RecordMicrophone);
    tsComputerSound->SetChecked(config.RecordComputerSound);
    tsMinimizeOnRecord->SetChecked(config.MinimizeOnRecord);
    tsDisplayCountdown->SetChecked(config.DisplayCountdown);
    btnRecordDesktopPropDropDown->setEnabled(tsDesktop->Checked());
    btnRecordWebcamPropDropDown->setEnabled(tsWebcam->Checked());
    btnRecordMicrophonePropDropDown->setEnabled(tsMicrophone->Checked());
    btnRecordComputerSoundPropDropDown->setEnabled(tsComputerSound->Checked());
    // A source without a device cannot be switched on.
    for (const auto& [toggle, button, hasDevice] :
         {std::tuple(tsWebcam, btnRecordWebcamPropDropDown, !config.RecordWebcamDevice.isEmpty()),
          std::tuple(tsMicrophone, btnRecordMicrophonePropDropDown, config.HasMicrophone()),
          std::tuple(tsComputerSound, btnRecordComputerSoundPropDropDown, config.HasComputerSound())}) {
        if (hasDevice) continue;
        toggle->SetChecked(false);
        toggle->setEnabled(false);
        button->setEnabled(false);
    }
    FLoading = false;

    UpdateActionButton();
    UpdateRegionForm();
    TRecWebcam& webcam = RecWebcam();
    webcam.SetFrameRate(config.RecordWebcamFrameRate);
    webcam.SetDevice(config.RecordWebcamDevice);
    WASMicrophoneRecorder().SetDeviceName(config.RecordMicrophoneDevice);
    LoadCaptures();
}

void TMainForm::LoadCaptures() {
    TRecWebcam& webcam = RecWebcam();
    if (!tsWebcam->Checked()) {
        webcam.Close();
    } else if (webcam.Active()) {
        webcam.Start();
    } else {
        webcam.Open();
    }
    StartSound(WASMicrophoneRecorder(), tsMicrophone->Checked());
    StartSound(WASLoopbackRecorder(), tsComputerSound->Checked());
}

void TMainForm::SwitchDesktop() {
    if (FLoading) return;
    VConfig().RecordDesktop = tsDesktop->Checked();
    btnRecordDesktopPropDropDown->setEnabled(tsDesktop->Checked());
    UpdateRegionForm();
    UpdateActionButton();
}

void TMainForm::SwitchWebcam() {
    if (FLoading) return;
    VConfig().RecordWebcam = tsWebcam->Checked();
    btnRecordWebcamPropDropDown->setEnabled(tsWebcam->Checked());
    tsWebcam->Checked() ? RecWebcam().Open() : RecWebcam().Close();
    UpdateActionButton();
}

void TMainForm::SwitchSound(TVToggleSwitch& toggle, TWASAudioRecorder& capture, bool& setting) {
    if (FLoading) return;
    setting = toggle.Checked();
    StartSound(capture, setting);
    UpdateActionButton();
}

void TMainForm::StartSound(TWASAudioRecorder& capture, bool isOn) {
    if (!isOn) {
        capture.Close();
    } else if (capture.IsOpen() || capture.Open()) {
        capture.Start();
    }
}

void TMainForm::UpdateActionButton() {
    const bool isWebcamBusy = RecWebcam().IsWorking();
    btnAction->setEnabled(!isWebcamBusy && (tsDesktop->Checked() || tsWebcam->Checked() || tsMicrophone->Checked() ||
                                            tsComputerSound->Checked()));
}

void TMainForm::UpdateRegionForm() {
    if (tsDesktop->Checked()) {
        FRegionForm->SetRecording(false);
        FRegionForm->show();
    } else {
        FRegionForm->hide();
    }
}

bool TMainForm::Paused() const {
    return btnPause->Down();
}

void TMainForm::SetPage(TMainPage page, const QString& caption) {
    FPage = page;
    setWindowTitle(caption);
    ntbMain->SetActivePage(ntbMain->GetPage(static_cast<int>(page)));
}

void TMainForm::SetActionMode(TActionMode mode) {
    FActionMode = mode;
    const bool isRecord = mode == TActionMode::Record;
    btnAction->SetCaption(isRecord ? "Record" : "Stop");
    btnAction->SetColor(isRecord ? kRed : kStopColor);
    btnAction->show();
}

void TMainForm::ActionClick() {
    if (FActionMode == TActionMode::Stop) return ActionStop();
    if (tsDesktop->Checked()) FRegionForm->SetRecording(true);
    tsDisplayCountdown->Checked() ? ActionStartCounter() : ActionStart();
}

void TMainForm::ActionStartCounter() {
    SetPage(TMainPage::Countdown, "Prepare");
    btnAction->hide();
    FCountdown = kCountdownSeconds;
    Highlight(FCountdown);
    TimerCounter.start();
}

void TMainForm::Highlight(int number) {
    for (int i = 0; i < kCountdownSeconds; ++i) {
        TVLabel& label = *FCounterLabels[i];
        label.SetFont(label.Font().WithColor(i + 1 == number ? kRed : kDimmedColor));
    }
    repaint();
}

void TMainForm::ActionStart() {
    SetPage(TMainPage::Recording, "Recording");
    SetActionMode(TActionMode::Stop);
    FRecordedSeconds = 0;
    pnlTime->SetCaption(ClockText(0));
    ShowClock(kRed);
    btnPause->SetDown(false);
    TimerRecording.start();
    RegisterHotKeys();
    if (tsMinimizeOnRecord->Checked()) showMinimized();
    // A window inside the area shows this page on the first picture, not the countdown.
    repaint();

    TVWorkerManager& manager = VWorkerManager();
    // Where the X server has the frame now, which the recording follows if the window manager moves it.
    const TCaptureArea area = FRegionForm->CaptureArea();
    VConfig().PushRecentArea(area.Rect);
    manager.SetRect(area.Rect);
    manager.SetFrame(area.Frame);
    if (!manager.Initialize() || !manager.Start()) {
        const QString error = manager.LastError();
        ActionStop();
        return ShowError(error);
    }
    const TVConfig& config = VConfig();
    if (config.RecordDesktop && config.RecordDesktopCursors) {
        HookInstall();
        FHookInstalled = true;
    }
}

void TMainForm::RegisterHotKeys() {
    FStopHotkey.emplace(kStopFunctionKey, [this] { OnHotKey(kStopFunctionKey); });
    FPauseHotkey.emplace(kPauseFunctionKey, [this] { OnHotKey(kPauseFunctionKey); });
}

void TMainForm::OnHotKey(int functionKey) {
    if (isMinimized()) showNormal();
    if (functionKey == kStopFunctionKey) return ActionClick();
    btnPause->SetDown(!btnPause->Down());
    PauseClick();
}

void TMainForm::PauseClick() {
    btnPause->Down() ? ActionPause() : ActionResume();
}

void TMainForm::ShowClock(TColor color) {
    pnlTime->SetFont(pnlTime->Font().WithColor(color));
}

void TMainForm::ActionPause() {
    TimerRecording.stop();
    ShowClock(kGray);
    btnPause->SetDown(true);
    setWindowTitle("Paused");
    // The hook stays: the sampler ignores clicks while it does not run.
    if (TVWorkerManager& manager = VWorkerManager(); !manager.Pause()) ShowError(manager.LastError());
}

void TMainForm::ActionResume() {
    if (TVWorkerManager& manager = VWorkerManager(); !manager.Resume()) {
        btnPause->SetDown(true);
        return ShowError(manager.LastError());
    }
    ShowClock(kRed);
    btnPause->SetDown(false);
    TimerRecording.start();
    setWindowTitle("Recording");
}

void TMainForm::SessionFailed(const QString& message) {
    // The session has been stopped as by a pause; a resume may work once room is made.
    if (FPage == TMainPage::Recording && !btnPause->Down()) {
        TimerRecording.stop();
        ShowClock(kGray);
        btnPause->SetDown(true);
        setWindowTitle("Paused");
    }
    ShowError(message);
}

void TMainForm::ActionStop() {
    SetPage(TMainPage::Finishing, "Finishing");
    btnAction->hide();
    pnlViewBox->hide();
    repaint();
    TimerRecording.stop();
    FStopHotkey.reset();
    FPauseHotkey.reset();
    if (tsDesktop->Checked()) FRegionForm->hide();
    if (std::exchange(FHookInstalled, false)) HookRemove();

    TVWorkerManager& manager = VWorkerManager();
    QStringList errors;
    if (!manager.Stop()) errors += manager.LastError();
    TVSessionCollection& sessions = manager.Sessions();
    SetPage(TMainPage::Finished, "Finished");
    lbDuration->SetCaption(DurationText(sessions.Duration(), static_cast<int>(sessions.Items().Count())));
    if (QString error; !Attempt(error, [&] { sessions.Save(); })) errors += error;
    if (!errors.isEmpty()) ShowError(errors.join('\n'));
}

void TMainForm::ActionEdit() {
    const QString path = VWorkerManager().Sessions().Filename();
    if (!FEditor) return StartEditor(path);
    SendHandOff(*FEditor, path, *this,
                [this, path](bool isImported) { isImported ? (void)close() : StartEditor(path); });
}

void TMainForm::StartEditor(const QString& path) {
    if (QString error; Attempt(error, [&] { StartProgram(VApp().EditorFileName(), {path}); })) {
        close();
    } else {
        ShowError(error);
    }
}

void TMainForm::ActionShowInExplorer() {
    const auto& sessions = VWorkerManager().Sessions().Items();
    if (sessions.Count() == 0) return;
    for (const QString& file : sessions.First()->Files) {
        if (QFileInfo(file).suffix().compare("cursors", Qt::CaseInsensitive) == 0) continue;
        ShowInFileManager(file, ShowErrorMessage);
        return;
    }
}

void TMainForm::ActionDeleteAll() {
    SetPage(TMainPage::Record, "Record");
    pnlViewBox->show();
    SetActionMode(TActionMode::Record);
    UpdateActionButton();
    UpdateRegionForm();
    QString error;
    Attempt(error, [] { VWorkerManager().Sessions().DeleteAll(); });
    // The sessions stopped the previews.
    LoadCaptures();
    if (!error.isEmpty()) ShowError(error);
}

void TMainForm::ShowError(const QString& message) {
    if (!message.isEmpty()) TVMessageBox::Execute(message, TMessageType::Error);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A recording is finished in place of closing, and a finishing one is waited for.
    if (const TMainPage page = FPage; page == TMainPage::Recording || page == TMainPage::Finishing) {
        if (page == TMainPage::Recording) ActionStop();
        return event->ignore();
    }
    if (FPage == TMainPage::Countdown) TimerCounter.stop();
    FRegionForm->hide();
    event->accept();
}

}  // namespace recorder