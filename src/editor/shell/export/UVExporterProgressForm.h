// The window that stands in for the editor while an export runs: how far it is, how long it still takes, and Cancel.
#pragma once

#include <QElapsedTimer>

#include "controls/base/UControl.h"

class QLabel;
class TVButton;
class TVExporter;
class TVProgressCircle;

class TVExporterProgressForm : public TControl {
public:
    /// Shows a window on `exporter`, which must outlive it, and takes its progress reports.
    explicit TVExporterProgressForm(TVExporter& exporter);

    /// The export has ended: the window closes for good.
    void Finish();

private:
    void Progress(float progress);
    void Cancel();
    void closeEvent(QCloseEvent* event) override;

    TVExporter& FExporter;
    QElapsedTimer FStopwatch;
    bool FFinished = false;

    TVProgressCircle* ProgressCircle;
    QLabel* lbTimeRemaining;
    TVButton* btCancel;
};
