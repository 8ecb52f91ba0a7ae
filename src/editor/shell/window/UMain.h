// The editor's main window. It only joins its collaborators: each command is a line or two on one of them.
#pragma once

#include "controls/base/UControl.h"
#include "editor/shell/export/UExportCommand.h"
#include "editor/shell/import/UShellServices.h"
#include "editor/shell/window/UInputFilter.h"
#include "editor/shell/window/UMainActions.h"
#include "editor/shell/window/UMainControls.h"
#include "editor/shell/window/UMessageRouter.h"
#include "editor/shell/window/UMovieFiles.h"
#include "editor/shell/window/UNarration.h"
#include "editor/shell/window/UPostponedWork.h"
#include "editor/shell/window/URecorderLink.h"

namespace editor {

class TMainForm : public TControl {
public:
    /// Starts with a blank movie, at the place where the last window was closed.
    TMainForm();
    ~TMainForm() override;

    /// Opens what the one parameter names: "-blank", a project or a recording. Failing that, the most recent movie.
    void OpenStartMovie(const QStringList& parameters);

    /// The window has closed for good. It also hides without closing, for an export or a screenshot.
    TEvent<> OnClosed;

private:
    void BindFileCommands();
    void BindEditCommands();
    void BindButtons();
    void BindCollaborators();
    /// The command also closes the main menu.
    void Bind(QAction& action, std::function<void()> command);
    void UpdateActions();

    bool ProcessCommandLine(const QStringList& parameters);
    bool ConfirmSaveChanges();
    void FileOpen();
    void FileImport();
    void FileExport();
    void OpenRecent(const QString& fileName);
    void StartRecorder();
    void ReceiveRecording(const QString& fileName, const THandOffAnswer& answer);
    void HandleHotKey();
    void TakeScreenshot();
    void BringToFront();

    void RestoreWindowPlacement();
    void StoreWindowPlacement() const;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    TShellServices FShellServices;
    TMainActions FActions{*this};
    TMainControls FControls{*this, FActions};
    TMessageRouter FRouter{FControls};
    TMovieFiles FFiles;
    TExportCommand FExport{*this};
    TNarration FNarration;
    TPostponedWork FPostponed;
    TRecorderLink FRecorder;
    TInputFilter FInput{*this};
};

}  // namespace editor
