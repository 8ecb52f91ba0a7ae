// A whole export as the user sees it: the options, the progress in place of the main window, and the summary.
#pragma once

#include <QString>
#include <memory>

#include "editor/export/engine/UVExporter.h"
#include "platform/base/UEvent.h"

class QWidget;
class TVExporterProgressForm;

class TExportCommand {
public:
    explicit TExportCommand(QWidget& mainWindow);
    /// Cancels an export that still runs and waits for its thread, without firing `OnEnded`.
    ~TExportCommand();

    /// Shows the options of `VMovie()`, which has a file and is not playing. After Publish it starts the export and
    /// returns while that runs. A still is taken at `stillTime`. Errors are shown here. Does nothing while `Running`.
    void Execute(float stillTime);

    /// From the opening of the options until the summary or the error is closed. Meanwhile nothing else may touch the
    /// movie, its items or its resources.
    bool Running() const { return FRunning; }

    /// The user chose Publish, and nothing has started yet: the moment to save the movie with its new settings.
    TEvent<> OnPublish;
    /// Once for every `Execute` that ran, however it ended. The main window is back and `Running` is false.
    TEvent<> OnEnded;

private:
    void Start(float stillTime);
    void ExporterFinished(TVExportErrorCode code);
    void End(const QString& error = {});

    QWidget& FMainWindow;
    bool FRunning = false;
    std::unique_ptr<TVExporter> FExporter;
    std::unique_ptr<TVExporterProgressForm> FProgressForm;
};
