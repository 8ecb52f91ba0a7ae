// What an export wrote, with a way to play it and to show it in the file manager.
#pragma once

#include "controls/dialogs/UDialog.h"

class QTextEdit;
class TVButton;
class TVExporter;

class TVExporterSummaryForm : public TDialog {
public:
    /// Shows the summary of a completed export and returns once it is closed.
    static void Execute(const TVExporter& exporter);

    explicit TVExporterSummaryForm(const TVExporter& exporter);

    /// The web page when there is one, else the last MP4; empty when there is nothing to play.
    const QString& PlayableFile() const { return FPlayableFile; }
    QString Text() const;

private:
    QString FPlayableFile;
    QStringList FCreatedFiles;

    QTextEdit* RichEdit;
    TVButton* btExplore;
    TVButton* btPlay;
    TVButton* btClose;
};
