#include "editor/shell/dialogs/settings/UVConfigForm.h"

#include "controls/buttons/UVToggleSwitch.h"
#include "controls/combo/UVComboBox.h"
#include "controls/pages/UVNotebook.h"
#include "controls/pages/UVPagebar.h"
#include "controls/values/UVLabel.h"
#include "editor/shell/dialogs/settings/UReferencePages.h"
#include "editor/shell/dialogs/settings/USettingsRows.h"
#include "editor/shell/window/UWindowLook.h"
#include "foundation/settings/USettingsRules.h"
#include "foundation/settings/UVApp.h"
#include "media/capture/UWASAudioRecorder.h"
#include "platform/base/UNumbers.h"
#include "platform/document/UJson.h"
#include "resources/UGlyphs.h"

namespace {

constexpr QSize kFormSize(394, 535);
constexpr int kSideMargin = 16;
constexpr TColor kValueColor = 0xC08000;
constexpr const char* kShowOnLaunch = "ShowOnLaunch";
/// What an item keeps for itself between its two transitions, in milliseconds.
constexpr int kMinStandingTime = 100;

/// Nothing while the launcher has no settings file, or a damaged one.
std::optional<TDocument> LaunchSettings() {
    std::optional<TDocument> settings;
    ReadSettingsFile(VApp().LaunchConfigFileName(), [&settings](const TDocument& doc) { settings = doc; });
    return settings;
}

TVPagebar& AddTabs(QWidget& form) {
    auto* pgbTabs = new TVPagebar(&form, "pgbTabs");
    pgbTabs->SetAutoSize(false);
    pgbTabs->SetColor(0x404040);
    pgbTabs->SetFont(pgbTabs->Font().WithColor(0xDDDDDD));
    pgbTabs->SetHoverFontColor(kWhite);
    pgbTabs->SetSelectedFontColor(kWhite);
    pgbTabs->SetArrowHeight(10);
    pgbTabs->SetItems({"General", "Timing", "Folders", "Hotkeys"});
    pgbTabs->resize(kFormSize.width(), 40);
    Dock(*pgbTabs, TAlign::Top, {kSideMargin, 10, kSideMargin, 10});
    return *pgbTabs;
}

TVToggleSwitch* AddSwitch(QWidget& page, const QString& name, const QString& caption) {
    auto* toggle = new TVToggleSwitch(&AddSettingsRow(page), name);
    toggle->SetAutoSize(false);
    toggle->SetCaption(caption);
    Dock(*toggle, TAlign::Client, {0, 7, 0, 7});
    return toggle;
}

TVLabel* AddDuration(QWidget& row, const QString& name, const QString& caption, int min, int max) {
    return AddRowNumber(row, name, caption, "ms", min, max, 70);
}

}  // namespace

void TVConfigForm::Execute(editor::TVConfig& config) {
    TVConfigForm form(config);
    form.LoadFromConfig();
    form.ShowModal();
}

TVConfigForm::TVConfigForm(editor::TVConfig& config) : FConfig(config) {
    setWindowTitle("Settings");
    setFixedSize(kFormSize);
    SetColor(kWhite);

    TVPagebar& pgbTabs = AddTabs(*this);
    auto* ntbMain = new TVNotebook(this, "ntbMain");
    Dock(*ntbMain, TAlign::Client, {2 * kSideMargin, 0, 2 * kSideMargin, 0});
    AddGeneralPage(*new TVNotebookPage(ntbMain, "NotebookPage1"));
    AddTimingPage(*new TVNotebookPage(ntbMain, "NotebookPage2"));
    AddFoldersPage(*new TVNotebookPage(ntbMain, "NotebookPage3"));
    AddHotkeysPage(*new TVNotebookPage(ntbMain, "NotebookPage4"));
    AddSaveButton();

    pgbTabs.OnSelect = [ntbMain](int index) { ntbMain->SetActivePage(ntbMain->GetPage(index)); };
    pgbTabs.SetItemIndex(0);
}

void TVConfigForm::AddGeneralPage(TVNotebookPage& page) {
    switchAutoSave = AddSwitch(page, "switchAutoSave", "Auto-save");
    switchDialogSummary = AddSwitch(page, "switchDialogSummary", "Show summary upon export");
    AddSettingsHeading(page, "Startup");
    switchIntroScreen = AddSwitch(page, "switchIntroScreen", "Show intro screen");
    switchIntroScreen->OnClick = [this] { switchOpenLastMovie->setEnabled(!switchIntroScreen->Checked()); };
    switchOpenLastMovie = AddSwitch(page, "switchOpenLastMovie", "Open last movie");
    switchCheckForUpdates = AddSwitch(page, "switchCheckForUpdates", "Automatically  check for updates");
    AddSettingsHeading(page, "Microphone");
    AddMicrophoneBox(page);
}

void TVConfigForm::AddMicrophoneBox(TVNotebookPage& page) {
    cbMicDevice = new TVComboBox(&AddSettingsRow(page), "cbMicDevice");
    cbMicDevice->SetAutoSize(true);
    cbMicDevice->SetFont(cbMicDevice->Font().WithColor(kValueColor));
    cbMicDevice->SetIconChevron(kGlyphChevronDown);
    cbMicDevice->ListWidth = 280;
    cbMicDevice->ListItemPadding = {10, 8, 10, 8};
    cbMicDevice->ListItemSelectedFontColor = 0x0080FF;
    cbMicDevice->SetItems(TWASAudioRecorder::GetDevices());
}

void TVConfigForm::AddTimingPage(TVNotebookPage& page) {
    constexpr int kRowHeight = 32;
    constexpr int kResetColumn = 110;
    TControl& first = AddSettingsRow(page, kRowHeight);
    TVButton* btnDefaultsReset =
        NewGlyphButton(&first, "btnDefaultsReset", kGlyphRestore, "Restore defaults", kRowHeight);
    btnDefaultsReset->SetFont(TControlFont::Icons(20, kInkColor));
    btnDefaultsReset->OnClick = [this] {
        FConfig.ResetTiming();
        LoadFromConfig();
    };
    Dock(*btnDefaultsReset, TAlign::Right, {0, 0, kResetColumn - kRowHeight, 0});
    lbObjectDuration = AddDuration(first, "lbObjectDuration", "Duration", 500, 10000);

    // A bar groups the parts of an item's time under its duration.
    TControl& group = AddSettingsRow(page, 3 * kRowHeight);
    auto* bar = new TControl(&group);
    bar->SetColor(kRuleColor);
    bar->resize(6, 0);
    Dock(*bar, TAlign::Left, {0, 4, 12, 4});
    auto* parts = new TControl(&group);
    Dock(*parts, TAlign::Client, {0, 0, kResetColumn, 0});
    lbTransitionInDuration = AddDuration(AddSettingsRow(*parts), "lbTransitionInDuration", "Transition In", 0, 500);
    lbActionDuration = AddDuration(AddSettingsRow(*parts), "lbActionDuration", "Action", 100, 500);
    lbTransitionOutDuration = AddDuration(AddSettingsRow(*parts), "lbTransitionOutDuration", "Transition Out", 0, 500);

    lbObjectDuration->OnEdit = lbTransitionInDuration->OnEdit =
        lbTransitionOutDuration->OnEdit = [this] { CheckObjectDuration(); };
}

void TVConfigForm::AddSaveButton() {
    auto* strip = new TControl(this);
    strip->resize(kFormSize.width(), 41);
    Dock(*strip, TAlign::Bottom);

    auto* btClose = new TVButton(strip, "btClose");
    btClose->SetAutoSize(false);
    btClose->SetCaption("Save");
    btClose->SetColor(0xF0A722);
    btClose->SetFont(Font().WithColor(kWhite));
    btClose->SetHoverFontColor(kWhite);
    btClose->SetHoverContrast(-20);
    btClose->resize(85, 35);
    btClose->OnClick = [this] {
        SaveToConfig();
        close();
    };
    Dock(*btClose, TAlign::Right, {0, 0, 6, 6});
}

void TVConfigForm::LoadFromConfig() {
    const std::optional<TDocument> launch = LaunchSettings();
    switchAutoSave->SetChecked(FConfig.AutoSave);
    switchDialogSummary->SetChecked(FConfig.DialogSummary);
    switchIntroScreen->SetChecked(!launch || (*launch)[kShowOnLaunch].ToBoolean());
    switchOpenLastMovie->setEnabled(!switchIntroScreen->Checked());
    switchOpenLastMovie->SetChecked(FConfig.OpenLastMovie);
    switchCheckForUpdates->SetChecked(FConfig.CheckForUpdates);

    SetValue(lbObjectDuration, FConfig.ObjectDuration);
    SetValue(lbTransitionInDuration, FConfig.TransitionInDuration);
    SetValue(lbActionDuration, FConfig.ActionDuration);
    SetValue(lbTransitionOutDuration, FConfig.TransitionOutDuration);

    FConfig.CheckMicrophoneDevice();
    const QStringList& devices = cbMicDevice->Items();
    const auto device = std::ranges::find_if(devices, [this](const QString& name) {
        return name.compare(FConfig.RecordMicrophoneDevice, Qt::CaseInsensitive) == 0;
    });
    cbMicDevice->SetItemIndex(device == devices.end() ? TVComboBox::kNone : static_cast<int>(device - devices.begin()));
}

void TVConfigForm::CheckObjectDuration() {
    // The stored values are taken as they stand, and can be anything.
    const double needed = 0.0 + ValueOf(lbTransitionInDuration) + ValueOf(lbTransitionOutDuration) + kMinStandingTime;
    SetValue(lbObjectDuration, std::max(ValueOf(lbObjectDuration), Trunc(needed)));
}

void TVConfigForm::SaveToConfig() {
    FConfig.AutoSave = switchAutoSave->Checked();
    FConfig.DialogSummary = switchDialogSummary->Checked();
    FConfig.OpenLastMovie = switchOpenLastMovie->Checked();
    FConfig.CheckForUpdates = switchCheckForUpdates->Checked();
    FConfig.ObjectDuration = ValueOf(lbObjectDuration);
    FConfig.TransitionInDuration = ValueOf(lbTransitionInDuration);
    FConfig.ActionDuration = ValueOf(lbActionDuration);
    FConfig.TransitionOutDuration = ValueOf(lbTransitionOutDuration);
    FConfig.RecordMicrophoneDevice = cbMicDevice->Selected();

    if (std::optional<TDocument> launch = LaunchSettings()) {
        launch->Set(kShowOnLaunch, switchIntroScreen->Checked());
        SaveJsonFile(VApp().LaunchConfigFileName(), *launch);
    }
}
