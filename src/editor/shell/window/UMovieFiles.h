// Making, opening and saving whole movies. Every failure is shown, and none loses what the user has.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <functional>

#include "platform/base/UEvent.h"

/// Finishes a text edit, a sketch and playback, so that the movie holds all that the user has done.
void EndActivities();

/// Lists the media files that could not be loaded since the last call, if there are any.
void ShowResourceErrors();
/// Runs an import that the user asked for, and then lists the media files that it could not load.
bool ImportReporting(const std::function<bool()>& import);

class TMovieFiles {
public:
    TMovieFiles();

    /// Offers to save a modified movie. False when the user cancels or the save does not happen.
    bool ConfirmSaveChanges();

    // These three drop the current movie without asking.
    void NewBlankMovie();
    /// A missing file, or one that is not a document, leaves the current movie whole.
    void OpenMovie(const QString& fileName);
    void DoOpenZip(const QString& fileName);

    /// Whether the movie has a file of its own.
    static bool IsSaved();
    /// Asks for a name when the movie has no file yet. True when its file now holds it.
    bool Save();
    /// Asks for a name. True when the movie's own file now holds it, which a package is not.
    bool SaveAs();
    bool SaveMovie();

    /// Another movie has taken the place of the current one.
    TEvent<> OnMovieReplaced;
    /// The movie has another name, which a replaced one has too.
    TEvent<> OnMovieNamed;
    /// Whether something other than the user's hand is at work on the movie, so that auto-save must wait.
    std::function<bool()> IsMovieBusy;

private:
    void ReplaceMovie(const std::function<void()>& load);
    bool SaveMovieAs(const QString& fileName);
    static void DoSaveZip(const QString& fileName);
    bool NoteSave(bool succeeded);
    void AutoSave();

    QElapsedTimer FSinceSave;
    QTimer FAutoSaveTimer;
    /// A failing auto-save is shown once, and then tried quietly until it works.
    bool FHasSaveFailed = false;
};
