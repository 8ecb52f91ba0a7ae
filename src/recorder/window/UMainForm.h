// The recorder's main window: the source switches, the countdown, the clock with pause and stop, the finished page.
#pragma once

#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "controls/base/UControl.h"
#include "platform/desktop/UHotKey.h"
#include "platform/desktop/UShell.h"

class TBusyIndicator;
class TVBulletNavigation;
class TVButton;
class TVFormButton;
class TVLabel;
class TVNotebook;
class TVNotebookPage;
class TVToggleSwitch;
class TWASAudioRecorder;

namespace recorder {

class TRegionForm;
class TVViewBox;

enum class TMainPage { Record, Countdown, Recording, Finishing, Finished };
/// What the main button does.
enum class TActionMode { Record, Stop };

class TMainForm : public TControl {
public:
    static constexpr QSize kClientSize{244, 330};

    /// `editor` is the process of the editor that started the recorder, which gets the recording.
    explicit TMainForm(std::optional<TProcessId> editor = std::nullopt);
    ~TMainForm() override;

    TMainPage Page() const { return FPage; }
    bool Paused() const;
    TRegionForm& RegionForm() const { return *FRegionForm; }

    void ActionStartCounter();
    void ActionStart();
    void ActionPause();
    void ActionResume();
    void ActionStop();
    /// Hands the recording to the editor, or starts one with it, and closes.
    void ActionEdit();
    void ActionShowInExplorer();
    void ActionDeleteAll();

private:
    static constexpr int kCountdownSeconds = 3;
    static constexpr TColor kDimmedColor = 0xD2D2D2;

    // Building the window, in UMainFormPages.cpp.
    void AddMainNotebook();
    void AddSourcesPage(TVNotebookPage& page);
    void AddOptionsPage(TVNotebookPage& page);
    void AddCountdownPage(TVNotebookPage& page);
    void AddRecordingPage(TVNotebookPage& page);
    void AddFinishingPage(TVNotebookPage& page);
    void AddFinishedPage(TVNotebookPage& page);
    void AddActionButton();
    TVToggleSwitch& AddSourceRow(QWidget& page, const QString& name, const QString& caption,
                                 TVFormButton*& optionButton, const QString& optionName);
    void HookWebcam();
    void PlaceWindow();

    void LoadSettings();
    void LoadCaptures();
    void SwitchDesktop();
    void SwitchWebcam();
    void SwitchSound(TVToggleSwitch& toggle, TWASAudioRecorder& capture, bool& setting);
    void StartSound(TWASAudioRecorder& capture, bool isOn);
    void UpdateActionButton();
    void UpdateRegionForm();

    void SetPage(TMainPage page, const QString& caption);
    void SetActionMode(TActionMode mode);
    void Highlight(int number);
    void ActionClick();
    void PauseClick();
    void ShowClock(TColor color);
    void RegisterHotKeys();
    void OnHotKey(int functionKey);
    void SessionFailed(const QString& message);
    void StartEditor(const QString& path);
    void ShowError(const QString& message);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    const std::optional<TProcessId> FEditor;
    std::unique_ptr<TRegionForm> FRegionForm;
    TMainPage FPage = TMainPage::Record;
    TActionMode FActionMode = TActionMode::Record;
    bool FLoading = false;
    bool FPlaced = false;
    int FCountdown = 0;
    int FRecordedSeconds = 0;
    QTimer TimerCounter;
    QTimer TimerRecording;
    std::optional<TGlobalHotKey> FStopHotkey;
    std::optional<TGlobalHotKey> FPauseHotkey;
    bool FHookInstalled = false;

    TVNotebook* ntbMain = nullptr;
    TVNotebook* ntbRecord = nullptr;
    TVNotebook* ntbWebcam = nullptr;
    TVBulletNavigation* bulletNavigation = nullptr;
    TVToggleSwitch* tsDesktop = nullptr;
    TVToggleSwitch* tsWebcam = nullptr;
    TVToggleSwitch* tsMicrophone = nullptr;
    TVToggleSwitch* tsComputerSound = nullptr;
    TVToggleSwitch* tsMinimizeOnRecord = nullptr;
    TVToggleSwitch* tsDisplayCountdown = nullptr;
    TVFormButton* btnRecordDesktopPropDropDown = nullptr;
    TVFormButton* btnRecordWebcamPropDropDown = nullptr;
    TVFormButton* btnRecordMicrophonePropDropDown = nullptr;
    TVFormButton* btnRecordComputerSoundPropDropDown = nullptr;
    TBusyIndicator* aiWebcam = nullptr;
    std::array<TVLabel*, 3> FCounterLabels{};
    TVLabel* pnlTime = nullptr;
    TVButton* btnPause = nullptr;
    TVLabel* lbDuration = nullptr;
    TControl* pnlViewBox = nullptr;
    TVViewBox* FViewBox = nullptr;
    TVButton* btnAction = nullptr;
};

}  // namespace recorder
