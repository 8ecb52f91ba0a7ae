#include "editor/shell/export/UExportCommand.h"

#include <QWidget>

#include "controls/dialogs/UVMessageBox.h"
#include "editor/export/UVExporters.h"
#include "editor/shell/export/UExportOptionsForm.h"
#include "editor/shell/export/UVExporterProgressForm.h"
#include "editor/shell/export/UVExporterSummaryForm.h"
#include "foundation/settings/UVConfig.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UError.h"

TExportCommand::TExportCommand(QWidget& mainWindow) : FMainWindow(mainWindow) {}

TExportCommand::~TExportCommand() {
    // The progress window watches the exporter, so it goes first; the exporter then stops and waits for its thread.
    FProgressForm.reset();
    if (FExporter) FExporter->OnFinish = nullptr;
    FExporter.reset();
}

void TExportCommand::Execute(float stillTime) {
    if (FRunning) return;
    FRunning = true;
    if (!TExportOptionsForm::Execute(VMovie())) return End();
    OnPublish();
    Start(stillTime);
}

void TExportCommand::Start(float stillTime) {
    try {
        FExporter = CreateExporter(VMovie(), stillTime);
        FExporter->OnFinish = [this](TVExportErrorCode code) { ExporterFinished(code); };
        FProgressForm = std::make_unique<TVExporterProgressForm>(*FExporter);
        FExporter->Start();
    } catch (const EError& error) {
        FProgressForm.reset();
        FExporter.reset();
        return End(QString::fromStdString(error.what()));
    }
    FMainWindow.hide();
    FProgressForm->show();
}

void TExportCommand::ExporterFinished(TVExportErrorCode code) {
    FProgressForm->Finish();
    FProgressForm.reset();
    const bool completed = code == exportCompleted;
    const QString error = code == exportFailed ? FExporter->LastError() : QString();
    FMainWindow.show();
    FMainWindow.raise();
    FMainWindow.activateWindow();
    if (completed && editor::VConfig().DialogSummary) TVExporterSummaryForm::Execute(*FExporter);
    End(error);
}

void TExportCommand::End(const QString& error) {
    FExporter.reset();
    FRunning = false;
    if (!error.isEmpty()) TVMessageBox::Execute(error, TMessageType::Error);
    OnEnded();
}
