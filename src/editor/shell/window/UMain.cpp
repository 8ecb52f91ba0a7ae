#include "editor/shell/window/UMain.h"

#include <QApplication>
#include <QCloseEvent>

#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/dialogs/UVMessageBox.h"
#include "controls/frames/URecentFrame.h"
#include "editor/shell/import/UVImporter.h"
#include "editor/shell/library/UPageLibrary.h"
#include "editor/shell/screenshot/UTakeShot.h"
#include "editor/shell/window/UAboutPage.h"
#include "editor/shell/window/UMainMenu.h"
#include "editor/shell/window/UMovieDialogs.h"
#include "editor/shell/window/UTimelineBar.h"
#include "editor/views/panels/frames/UVHistoryFrame.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/settings/UVConfig.h"
#include "media/resources/UUtilsFile.h"
#include "media/resources/UVResourceCollection.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UFiles.h"

namespace editor {
namespace {

// By then the window manager has given the window its size.
constexpr int kSettleMs = 150;

}  // namespace

TMainForm::TMainForm()
    : TControl(nullptr, "MainForm"),
      FNarration(*FControls.pnlTimelineBar->btnAudioRec, *FControls.pnlTimelineBar->meterMic),
      FPostponed([this] { return FExport.Running() || QApplication::activeModalWidget(); }) {
    BindFileCommands();
    BindEditCommands();
    BindButtons();
    BindCollaborators();
    RestoreWindowPlacement();
    FFiles.NewBlankMovie();
    // A blank movie changes no flag, and the save button starts as unmodified as the movie.
    UpdateActions();
    if (VConfig().CheckForUpdates) FControls.splMenu->pageAbout->CheckForUpdates();
}

TMainForm::~TMainForm() {
    VMovie().OnModifiedChanged = nullptr;
    FNarration.Stop();
    EndActivities();
}

void TMainForm::Bind(QAction& action, std::function<void()> command) {
    connect(&action, &QAction::triggered, this, [this, command = std::move(command)] {
        FControls.splMenu->SetOpened(false);
        command();
    });
}

void TMainForm::BindFileCommands() {
    Bind(FActions.FileNewBlank, [this] {
        if (ConfirmSaveChanges()) FFiles.NewBlankMovie();
    });
    Bind(FActions.FileNewRecord, [this] {
        if (!ConfirmSaveChanges()) return;
        FFiles.NewBlankMovie();
        StartRecorder();
    });
    Bind(FActions.FileOpen, [this] { FileOpen(); });
    Bind(FActions.FileSave, [this] { FFiles.Save(); });
    Bind(FActions.FileSaveAs, [this] { FFiles.SaveAs(); });
    Bind(FActions.FileImport, [this] { FileImport(); });
    Bind(FActions.FileExport, [this] { FileExport(); });
    Bind(FActions.ActionRecordScreen, [this] { StartRecorder(); });
    Bind(FActions.ActionTakeScreenshot, [this] { TakeScreenshot(); });
}

void TMainForm::BindEditCommands() {
    Bind(FActions.EditUndo, [] { VHistory().Undo(); });
    Bind(FActions.EditRedo, [] { VHistory().Redo(); });
    Bind(FActions.EditCopy, [] { VTimeline().Commands().Copy(); });
    Bind(FActions.EditCut, [] { VTimeline().Commands().Cut(); });
    Bind(FActions.EditPaste, [] { VTimeline().Commands().Paste(); });
    Bind(FActions.EditDelete, [] { VTimeline().Commands().Delete(); });
    Bind(FActions.EditSelectAll, [] { VTimeline().Commands().SelectAll(); });
    Bind(FActions.EditDuplicate, [] { VTimeline().Commands().Duplicate(); });
    Bind(FActions.ActionFreehandAnimation, [this] {
        FControls.CloseAddPane();
        Broadcast(messageStartSketching);
    });
}

void TMainForm::BindButtons() {
    TMainMenu& menu = *FControls.splMenu;
    FControls.btSave->OnClick = menu.itSave->OnClick = [this] { FActions.FileSave.trigger(); };
    FControls.btHistory->OnDropDown = [](TVForm& form) {
        EndActivities();
        TVHistoryFrame::Execute(form);
    };
    menu.btRecent->OnDropDown = [this](TVForm& form) {
        TRecentFrame::Execute(form).SetParams(VMovie().Filename(),
                                              [this](const QString& fileName) { OpenRecent(fileName); });
    };
    menu.btnSettings->OnClick = [&menu] {
        menu.SetOpened(false);
        VConfig().Show();
    };
    menu.itExit->OnClick = [this, &menu] {
        menu.SetOpened(false);
        close();
    };
}

void TMainForm::BindCollaborators() {
    VSurface().Shell = VTimeline().Shell = &FShellServices;
    VMovie().OnModifiedChanged = FInput.OnUpdateActions = [this] { UpdateActions(); };
    FInput.OnPlay = [this] { FControls.pnlTimelineBar->Play(); };
    FFiles.OnMovieReplaced = [this] { FRouter.ResetMovieViews(); };
    FFiles.OnMovieNamed = [this] { setWindowTitle(VMovie().Name()); };
    FFiles.IsMovieBusy = [this] { return FExport.Running(); };
    FControls.pageLibrary->IsMovieBusy = [this] { return FExport.Running(); };
    FExport.OnPublish = [this] { FFiles.SaveMovie(); };
    FRecorder.OnHotKey = [this] { HandleHotKey(); };
    // The window made way for the recorder. A recording handed over brings it back, and so does the end of a recorder
    // that was closed or failed without one.
    FRecorder.OnRecordersEnded = [this] {
        if (isMinimized()) BringToFront();
    };
    FRecorder.OnRecording = [this](const QString& fileName, const THandOffAnswer& answer) {
        FPostponed.Add([this, fileName, answer] { ReceiveRecording(fileName, answer); });
    };
}

void TMainForm::UpdateActions() {
    FActions.Update();
    FControls.btSave->setEnabled(VMovie().Modified());
    FControls.splMenu->itSave->setEnabled(VMovie().Modified());
}

void TMainForm::OpenStartMovie(const QStringList& parameters) {
    const QString lastMovie = VConfig().RecentMovies().value(0);
    if (!ProcessCommandLine(parameters) && VConfig().OpenLastMovie && FileExists(lastMovie))
        FFiles.OpenMovie(lastMovie);
    // An export that has started by then has the movie to itself.
    QTimer::singleShot(kSettleMs, this, [this] {
        if (!FExport.Running()) VTimeline().BringPlayheadInSight();
    });
}

bool TMainForm::ProcessCommandLine(const QStringList& parameters) {
    if (parameters.size() != 1) return false;
    const QString& parameter = parameters.front();
    if (parameter.toLower() == "-blank") return true;
    if (IsProjectFile(parameter) && FileExists(parameter)) FFiles.OpenMovie(parameter);
    if (IsRecordInfoFile(parameter) && FileExists(parameter)) {
        ImportReporting([&] { return TVImporter::ImportSessions(parameter); });
    }
    return FileExists(parameter);
}

bool TMainForm::ConfirmSaveChanges() {
    FNarration.Stop();
    return FFiles.ConfirmSaveChanges();
}

void TMainForm::FileOpen() {
    const QString fileName = ChooseMovieToOpen();
    if (fileName.isEmpty() || !ConfirmSaveChanges()) return;
    IsPackageFile(fileName) ? FFiles.DoOpenZip(fileName) : FFiles.OpenMovie(fileName);
}

void TMainForm::OpenRecent(const QString& fileName) {
    if (!ConfirmSaveChanges()) return;
    FControls.splMenu->SetOpened(false);
    FFiles.OpenMovie(fileName);
}

void TMainForm::FileImport() {
    const QStringList fileNames = ChooseFilesToImport();
    ImportReporting([&] {
        if (AreAllImageFiles(fileNames)) return TVImporter::ImportImageSequence(fileNames);
        bool isImported = false;
        for (const QString& fileName : fileNames) isImported |= TVImporter::ImportFile(fileName, fileNames.size() == 1);
        return isImported;
    });
}

void TMainForm::FileExport() {
    FNarration.Stop();
    EndActivities();
    if (VMovie().Root().ChildrenDuration() == 0) {
        TVMessageBox::Execute("There is no media on the Timeline that can be exported.", TMessageType::Information);
        return;
    }
    if (!FFiles.IsSaved() &&
        TVMessageBox::Execute("You must save this project before attempting an export.", TMessageType::Confirmation,
                              {TModalResult::Continue}) != TModalResult::Continue) {
        return;
    }
    if (FFiles.Save()) FExport.Execute(VSurface().Group()->Playhead);
}

void TMainForm::StartRecorder() {
    if (FRecorder.StartRecorder()) setWindowState(windowState() | Qt::WindowMinimized);
}

void TMainForm::ReceiveRecording(const QString& fileName, const THandOffAnswer& answer) {
    BringToFront();
    FNarration.Stop();
    VResourceCollection().ClearErrors();
    // The recorder waits for the answer, not for the user to read what could not be loaded.
    answer(TVImporter::ImportSessions(fileName));
    ShowResourceErrors();
}

void TMainForm::HandleHotKey() {
    if (QApplication::activeModalWidget() && !FExport.Running()) return;
    if (FPostponed.IsEmpty()) {
        FPostponed.Add([this] {
            UpdateActions();
            FActions.ActionTakeScreenshot.trigger();
        });
    }
}

void TMainForm::TakeScreenshot() {
    FNarration.Stop();
    const std::optional<TShot> shot = TTakeShot::Execute(*this);
    if (shot) ImportReporting([&] { return TVImporter::InsertImage(shot->ShotFile, {shot->CropRect}, {}); });
    // The hot key reaches a minimised editor too, which comes back whether a shot was taken or not.
    BringToFront();
}

void TMainForm::BringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void TMainForm::RestoreWindowPlacement() {
    const TVConfig& config = VConfig();
    setGeometry(config.WindowLeft, config.WindowTop, config.WindowWidth, config.WindowHeight);
    if (config.WindowState == TWindowState::Maximized) setWindowState(Qt::WindowMaximized);
}

void TMainForm::StoreWindowPlacement() const {
    TVConfig& config = VConfig();
    const QRect restored = isMaximized() ? normalGeometry() : geometry();
    if (restored.isValid())
        restored.getRect(&config.WindowLeft, &config.WindowTop, &config.WindowWidth, &config.WindowHeight);
    config.WindowState = isMaximized() && !isMinimized() ? TWindowState::Maximized : TWindowState::Normal;
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    TControl::resizeEvent(event);
    FControls.FitTimeline();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (FExport.Running() || !ConfirmSaveChanges()) return event->ignore();
    StoreWindowPlacement();
    OnClosed();
}

}  // namespace editor
