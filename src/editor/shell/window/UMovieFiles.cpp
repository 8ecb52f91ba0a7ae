#include "editor/shell/window/UMovieFiles.h"

#include <QApplication>

#include "contents/cursors/UCursorsCollection.h"
#include "controls/dialogs/UVMessageBox.h"
#include "controls/dialogs/UVProgressBox.h"
#include "editor/shell/window/UMovieDialogs.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/settings/UVConfig.h"
#include "foundation/text/editor/UVTextEditor.h"
#include "media/resources/UVResourceCollection.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UAttempt.h"
#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"

using editor::VConfig;

namespace {

constexpr qint64 kAutoSaveIntervalMs = 3000;
constexpr int kAutoSavePollMs = 500;

void ShowMovieError() {
    TVMessageBox::Execute(VMovie().LastError(), TMessageType::Error);
}

/// The movie may show a drag, a preview or a text that is not settled yet.
bool IsUserInMidEdit() {
    return QApplication::mouseButtons() != Qt::NoButton || QApplication::activePopupWidget() ||
           QApplication::activeModalWidget() || VTextEditor().Active() || VSurface().Sketch();
}

}  // namespace

void EndActivities() {
    VTextEditor().Close();
    Broadcast(messageEndSketching);
    VTimeline().Stop();
}

void ShowResourceErrors() {
    const QString errors = VResourceCollection().ErrorsText();
    VResourceCollection().ClearErrors();
    if (!errors.isEmpty()) TVMessageBox::Execute(errors, TMessageType::Error, {TModalResult::Continue});
}

bool ImportReporting(const std::function<bool()>& import) {
    // Failures that nobody was told of belong to no import of the user's.
    VResourceCollection().ClearErrors();
    const bool isImported = import();
    ShowResourceErrors();
    return isImported;
}

TMovieFiles::TMovieFiles() {
    FSinceSave.start();
    QObject::connect(&FAutoSaveTimer, &QTimer::timeout, &FAutoSaveTimer, [this] { AutoSave(); });
    FAutoSaveTimer.start(kAutoSavePollMs);
}

bool TMovieFiles::ConfirmSaveChanges() {
    EndActivities();
    if (!VMovie().Modified()) return true;
    const TModalResult answer =
        TVMessageBox::Execute(QString("Save changes to the project file %1 ?").arg(VMovie().Name()),
                              TMessageType::Confirmation, {TModalResult::Yes, TModalResult::No, TModalResult::Cancel});
    return answer == TModalResult::No || (answer == TModalResult::Yes && Save());
}

void TMovieFiles::NewBlankMovie() {
    ReplaceMovie([] { VMovie().Init(); });
}

void TMovieFiles::OpenMovie(const QString& fileName) {
    if (!FileExists(fileName)) {
        TVMessageBox::Execute(QString("Cannot open file \"%1\". It does not exist.").arg(fileName),
                              TMessageType::Error);
        return;
    }
    // A file that is no document at all leaves the current movie whole too.
    if (QString error; !Attempt(error, [&] { LoadJsonFile(fileName); })) {
        TVMessageBox::Execute(QString("Cannot open file \"%1\". %2").arg(fileName, error), TMessageType::Error);
        return;
    }
    bool isOpened = false;
    ReplaceMovie([&] { isOpened = VMovie().Open(fileName); });
    if (!isOpened) return ShowMovieError();
    VConfig().PushRecentMovie(VMovie().Filename());
    ShowResourceErrors();
}

void TMovieFiles::DoOpenZip(const QString& fileName) {
    QString project;
    TVProgressBox::Execute("Opening zipped movie", [&] { project = VMovie().OpenZip(fileName); });
    project.isEmpty() ? ShowMovieError() : OpenMovie(project);
}

void TMovieFiles::ReplaceMovie(const std::function<void()>& load) {
    EndActivities();
    // The views let go of an inner group, and the items of their media, before either is freed.
    Broadcast(&VMovie().Root(), messageGroupChanged);
    VMovie().Root().Clear();
    CursorsCollection().Clear();
    VResourceCollection().Clear();

    const auto announce = qScopeGuard([this] {
        FSinceSave.restart();
        FHasSaveFailed = false;
        OnMovieReplaced();
        OnMovieNamed();
    });
    load();
}

bool TMovieFiles::IsSaved() {
    return FileExists(VMovie().Filename());
}

bool TMovieFiles::Save() {
    return IsSaved() ? SaveMovie() : SaveAs();
}

bool TMovieFiles::SaveAs() {
    const QString fileName = ChooseMovieToSave(VMovie().Filename());
    if (fileName.isEmpty()) return false;
    if (!IsPackageFile(fileName)) return SaveMovieAs(fileName);
    DoSaveZip(fileName);
    return false;
}

bool TMovieFiles::SaveMovie() {
    return NoteSave(VMovie().Save());
}

bool TMovieFiles::SaveMovieAs(const QString& fileName) {
    if (!NoteSave(VMovie().SaveAs(fileName))) return false;
    VConfig().PushRecentMovie(VMovie().Filename());
    OnMovieNamed();
    return true;
}

void TMovieFiles::DoSaveZip(const QString& fileName) {
    bool isSaved = false;
    TVProgressBox::Execute("Saving zipped movie", [&] { isSaved = VMovie().SaveZip(fileName); });
    if (!isSaved) ShowMovieError();
}

bool TMovieFiles::NoteSave(bool succeeded) {
    FSinceSave.restart();
    FHasSaveFailed = !succeeded;
    if (!succeeded) ShowMovieError();
    return succeeded;
}

void TMovieFiles::AutoSave() {
    if (!VConfig().AutoSave || FSinceSave.elapsed() < kAutoSaveIntervalMs || IsMovieBusy() || !VMovie().Modified() ||
        IsUserInMidEdit() || !IsSaved()) {
        return;
    }
    if (FHasSaveFailed) {
        FSinceSave.restart();
        FHasSaveFailed = !VMovie().Save();
    } else {
        SaveMovie();
    }
}
