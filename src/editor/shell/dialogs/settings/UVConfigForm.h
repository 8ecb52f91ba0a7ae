// The Settings dialog. What the user changes reaches the settings on "Save"; only "Restore defaults" acts at once.
#pragma once

#include "controls/dialogs/UDialog.h"
#include "foundation/settings/UVConfig.h"

class TVComboBox;
class TVLabel;
class TVNotebook;
class TVNotebookPage;
class TVToggleSwitch;

class TVConfigForm : public TDialog {
public:
    static void Execute(editor::TVConfig& config);

private:
    explicit TVConfigForm(editor::TVConfig& config);

    void AddGeneralPage(TVNotebookPage& page);
    void AddMicrophoneBox(TVNotebookPage& page);
    void AddTimingPage(TVNotebookPage& page);
    void AddSaveButton();

    void LoadFromConfig();
    void CheckObjectDuration();
    void SaveToConfig();

    editor::TVConfig& FConfig;

    TVToggleSwitch* switchAutoSave = nullptr;
    TVToggleSwitch* switchDialogSummary = nullptr;
    TVToggleSwitch* switchIntroScreen = nullptr;
    TVToggleSwitch* switchOpenLastMovie = nullptr;
    TVToggleSwitch* switchCheckForUpdates = nullptr;
    TVComboBox* cbMicDevice = nullptr;
    TVLabel* lbObjectDuration = nullptr;
    TVLabel* lbTransitionInDuration = nullptr;
    TVLabel* lbActionDuration = nullptr;
    TVLabel* lbTransitionOutDuration = nullptr;
};
