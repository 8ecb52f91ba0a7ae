#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/pages/UVBulletNavigation.h"
#include "controls/pages/UVNotebook.h"
#include "controls/values/UVLabel.h"
#include "media/capture/UWASAudioRecorder.h"
#include "recorder/settings/UVConfig.h"
#include "recorder/window/UBusyIndicator.h"
#include "recorder/window/UMainForm.h"
#include "recorder/window/UPropRecFrames.h"
#include "resources/UGlyphs.h"

// The controls of the main window and where they sit.

namespace recorder {
namespace {

constexpr int kMainNotebookHeight = 196;
constexpr int kActionHeight = 50;
constexpr int kRowHeight = 40;
constexpr int kSideMargin = 16;
constexpr TColor kOptionColor = 0x808080;

TVLabel& AddLabel(QWidget& parent, const QString& name, const QString& caption, const TControlFont& font) {
    auto& label = *new TVLabel(&parent, name);
    label.SetAutoSize(false);
    label.SetCaption(caption);
    label.SetFont(font);
    label.SetAlignment(Qt::AlignHCenter);
    label.SetLayout(Qt::AlignVCenter);
    label.SetLineVisible(false);
    label.SetHoverContrast(0);
    return label;
}

TVButton& AddPageButton(QWidget& page, const QString& name, const QString& caption) {
    auto& button = *new TVButton(&page, name);
    button.SetAutoSize(false);
    button.SetCaption(caption);
    button.SetColor(0xF2F2F2);
    button.SetFont({.Size = 11, .Color = 0x444444});
    button.SetHoverContrast(-10);
    button.resize(page.width(), 36);
    Dock(button, TAlign::Top, {kSideMargin, 8, kSideMargin, 0});
    return button;
}

TVToggleSwitch& AddSwitchRow(QWidget& page, const QString& name, const QString& caption) {
    auto& row = *new TControl(&page);
    row.resize(page.width(), kRowHeight);
    Dock(row, TAlign::Top, {kSideMargin, 0, kSideMargin, 0});
    auto& toggle = *new TVToggleSwitch(&row, name);
    toggle.SetAutoSize(false);
    toggle.SetCaption(caption);
    Dock(toggle, TAlign::Client, {0, 9, 0, 9});
    return toggle;
}

}  // namespace

void TMainForm::AddMainNotebook() {
    ntbMain = new TVNotebook(this, "ntbMain");
    ntbMain->resize(width(), kMainNotebookHeight);
    Dock(*ntbMain, TAlign::Top);

    auto& pageRecord = *new TVNotebookPage(ntbMain, "pageRecord");
    bulletNavigation = new TVBulletNavigation(&pageRecord, "BulletNavigation");
    bulletNavigation->SetAutoSize(true);
    bulletNavigation->SetBulletCount(2);
    bulletNavigation->SetRadius(4);
    bulletNavigation->SetOutlineColor(kSilver);
    bulletNavigation->SetFillColor(kWhite);
    bulletNavigation->SetSelectedFillColor(kSilver);
    auto& bullets = *new TControl(&pageRecord);
    bullets.resize(width(), bulletNavigation->height() + 4);
    Dock(bullets, TAlign::Bottom);
    bulletNavigation->setParent(&bullets);
    bulletNavigation->move((width() - bulletNavigation->width()) / 2, 2);

    ntbRecord = new TVNotebook(&pageRecord, "ntbRecord");
    Dock(*ntbRecord, TAlign::Client, {0, 8, 0, 0});
    auto& pageRecordSources = *new TVNotebookPage(ntbRecord, "pageRecordSources");
    auto& pageRecordOptions = *new TVNotebookPage(ntbRecord, "pageRecordOptions");
    pageRecordSources.resize(width(), pageRecordSources.height());
    pageRecordOptions.resize(width(), pageRecordOptions.height());
    AddSourcesPage(pageRecordSources);
    AddOptionsPage(pageRecordOptions);
    bulletNavigation->OnSelect = [this](int index) { ntbRecord->SetActivePage(ntbRecord->GetPage(index - 1)); };
    bulletNavigation->SetBulletIndex(1);
    ntbRecord->SetActivePage(&pageRecordSources);

    AddCountdownPage(*new TVNotebookPage(ntbMain, "pageCountdown"));
    AddRecordingPage(*new TVNotebookPage(ntbMain, "pageRecording"));
    AddFinishingPage(*new TVNotebookPage(ntbMain, "pageFinishing"));
    AddFinishedPage(*new TVNotebookPage(ntbMain, "pageFinished"));
}

TVToggleSwitch& TMainForm::AddSourceRow(QWidget& page, const QString& name, const QString& caption,
                                        TVFormButton*& optionButton, const QString& optionName) {
    auto& row = *new TControl(&page);
    row.resize(width(), kRowHeight);
    Dock(row, TAlign::Top, {kSideMargin, 0, kSideMargin, 0});
    optionButton = new TVFormButton(&row, optionName);
    optionButton->SetCaption(kGlyphSettings);
    optionButton->SetHint(caption + " options");
    optionButton->SetFont(TControlFont::Icons(16, kOptionColor));
    optionButton->SetHoverFontColor(kBlack);
    optionButton->FormPlace = placeLeft;
    optionButton->resize(kRowHeight - 8, kRowHeight);
    Dock(*optionButton, TAlign::Right);

    auto& toggle = *new TVToggleSwitch(&row, name);
    toggle.SetAutoSize(false);
    toggle.SetCaption(caption);
    Dock(toggle, TAlign::Client, {0, 9, 0, 9});
    return toggle;
}

void TMainForm::AddSourcesPage(TVNotebookPage& page) {
    tsDesktop =
        &AddSourceRow(page, "tsDesktop", "Desktop", btnRecordDesktopPropDropDown, "btnRecordDesktopPropDropDown");
    tsDesktop->OnClick = [this] { SwitchDesktop(); };
    btnRecordDesktopPropDropDown->OnDropDown = [](TVForm& form) { TPropRecDesktop::Execute(form); };

    // The camera's row shows that it is busy while it opens or closes, which can take seconds.
    ntbWebcam = new TVNotebook(&page, "ntbWebcam");
    ntbWebcam->resize(width(), kRowHeight);
    Dock(*ntbWebcam, TAlign::Top);
    auto& switchPage = *new TVNotebookPage(ntbWebcam, "pageWebcamSwitch");
    switchPage.resize(width(), kRowHeight);
    tsWebcam =
        &AddSourceRow(switchPage, "tsWebcam", "Webcam", btnRecordWebcamPropDropDown, "btnRecordWebcamPropDropDown");
    tsWebcam->OnClick = [this] { SwitchWebcam(); };
    btnRecordWebcamPropDropDown->OnDropDown = [](TVForm& form) { TPropRecWebcam::Execute(form); };
    auto& busyPage = *new TVNotebookPage(ntbWebcam, "pageWebcamBusy");
    auto& busyLabel = AddLabel(busyPage, "lbWebcamBusy", "Webcam", {});
    busyLabel.SetAlignment(Qt::AlignLeft);
    busyLabel.resize(120, kRowHeight);
    Dock(busyLabel, TAlign::Left, {kSideMargin + 44, 0, 0, 0});
    aiWebcam = new TBusyIndicator(&busyPage, "aiWebcam");
    aiWebcam->resize(kRowHeight - 8, kRowHeight);
    Dock(*aiWebcam, TAlign::Right, {0, 8, kSideMargin, 8});
    ntbWebcam->SetActivePage(&switchPage);

    tsMicrophone = &AddSourceRow(page, "tsMicrophone", "Microphone", btnRecordMicrophonePropDropDown,
                                 "btnRecordMicrophonePropDropDown");
    tsMicrophone->OnClick = [this] {
        SwitchSound(*tsMicrophone, WASMicrophoneRecorder(), VConfig().RecordMicrophone);
        btnRecordMicrophonePropDropDown->setEnabled(tsMicrophone->Checked());
    };
    btnRecordMicrophonePropDropDown->OnDropDown = [](TVForm& form) { TPropRecMicrophone::Execute(form); };

    tsComputerSound = &AddSourceRow(page, "tsComputerSound", "Computer audio", btnRecordComputerSoundPropDropDown,
                                    "btnRecordComputerSoundPropDropDown");
    tsComputerSound->OnClick = [this] {
        SwitchSound(*tsComputerSound, WASLoopbackRecorder(), VConfig().RecordComputerSound);
        btnRecordComputerSoundPropDropDown->setEnabled(tsComputerSound->Checked());
    };
    btnRecordComputerSoundPropDropDown->OnDropDown = [](TVForm& form) { TPropRecComputerAudio::Execute(form); };
}

void TMainForm::AddOptionsPage(TVNotebookPage& page) {
    tsMinimizeOnRecord = &AddSwitchRow(page, "tsMinimizeOnRecord", "Minimize on record");
    tsMinimizeOnRecord->OnClick = [this] {
        if (!FLoading) VConfig().MinimizeOnRecord = tsMinimizeOnRecord->Checked();
    };
    tsDisplayCountdown = &AddSwitchRow(page, "tsDisplayCountdown", "Display countdown");
    tsDisplayCountdown->OnClick = [this] {
        if (!FLoading) VConfig().DisplayCountdown = tsDisplayCountdown->Checked();
    };

    auto& heading = AddLabel(page, "lbHotkeys", "Hotkeys", {.Bold = true});
    heading.SetAlignment(Qt::AlignLeft);
    heading.resize(width(), 28);
    Dock(heading, TAlign::Top, {kSideMargin, 4, kSideMargin, 0});
    for (const auto& [action, keys] : {std::pair("Stop", "CTRL + F1"), std::pair("Pause", "CTRL + F2")}) {
        auto& row = *new TControl(&page);
        row.resize(width(), 24);
        Dock(row, TAlign::Top, {kSideMargin, 0, kSideMargin, 0});
        auto& name = AddLabel(row, {}, action, {.Color = kGray});
        name.SetAlignment(Qt::AlignLeft);
        name.resize(80, 24);
        Dock(name, TAlign::Left);
        auto& value = AddLabel(row, {}, keys, {});
        value.SetAlignment(Qt::AlignLeft);
        Dock(value, TAlign::Client);
    }
}

void TMainForm::AddCountdownPage(TVNotebookPage& page) {
    auto& numbers = *new TControl(&page);
    numbers.resize(width(), 110);
    Dock(numbers, TAlign::Top, {kSideMargin, 24, kSideMargin, 0});
    // Side by side as they are counted: "3", "2", "1".
    for (int number = kCountdownSeconds; number >= 1; --number) {
        TVLabel& label = AddLabel(numbers, QString("lbCounter%1").arg(number), QString::number(number),
                                  {.Size = 48, .Color = kDimmedColor});
        label.resize((width() - 2 * kSideMargin) / kCountdownSeconds, 110);
        Dock(label, TAlign::Left);
        FCounterLabels[number - 1] = &label;
    }
    auto& ready = AddLabel(page, "lbGetReady", "Get ready", {.Size = 12, .Color = kGray});
    ready.resize(width(), 30);
    Dock(ready, TAlign::Top);
}

void TMainForm::AddRecordingPage(TVNotebookPage& page) {
    pnlTime = &AddLabel(page, "pnlTime", "00:00:00", {.Size = 28, .Color = kRed});
    pnlTime->resize(width(), 90);
    Dock(*pnlTime, TAlign::Top, {0, 30, 0, 0});

    auto& row = *new TControl(&page);
    row.resize(width(), 48);
    Dock(row, TAlign::Top);
    btnPause = new TVButton(&row, "btnPause");
    btnPause->SetCaption(kGlyphPause);
    btnPause->SetHint("Pause/Resume");
    btnPause->SetFont(TControlFont::Icons(24, 0x444444));
    btnPause->SetDownColor(0xE2E2E2);
    btnPause->SetGroupIndex(1);
    btnPause->SetAllowAllUp(true);
    btnPause->resize(48, 48);
    btnPause->move((width() - 48) / 2, 0);
    btnPause->OnClick = [this] { PauseClick(); };
}

void TMainForm::AddFinishingPage(TVNotebookPage& page) {
    auto& label = AddLabel(page, "lbFinishing", "wait a moment", {.Size = 12, .Color = kGray});
    Dock(label, TAlign::Client);
}

void TMainForm::AddFinishedPage(TVNotebookPage& page) {
    page.resize(width(), kMainNotebookHeight);
    AddPageButton(page, "btnEdit", "Edit").OnClick = [this] { ActionEdit(); };
    AddPageButton(page, "btnShowInExplorer", "Show in Explorer").OnClick = [this] { ActionShowInExplorer(); };
    AddPageButton(page, "btnDeleteAll", "Delete").OnClick = [this] { ActionDeleteAll(); };
    lbDuration = &AddLabel(page, "lbDuration", {}, {.Color = kGray});
    lbDuration->resize(width(), 30);
    Dock(*lbDuration, TAlign::Bottom, {0, 0, 0, 8});
}

void TMainForm::AddActionButton() {
    btnAction = new TVButton(this, "btnAction");
    btnAction->SetAutoSize(false);
    btnAction->SetFont({.Size = 14, .Color = kWhite});
    btnAction->SetHoverFontColor(kWhite);
    btnAction->SetHoverContrast(-15);
    btnAction->resize(width(), kActionHeight);
    btnAction->OnClick = [this] { ActionClick(); };
    Dock(*btnAction, TAlign::Bottom);
}

}  // namespace recorder
