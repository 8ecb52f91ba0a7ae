#include "editor/shell/export/UVExporterProgressForm.h"

#include <QCloseEvent>
#include <QLabel>

#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/gauges/UVProgressCircle.h"
#include "editor/export/engine/UVExporter.h"
#include "editor/shell/export/URemainingTime.h"

namespace {

constexpr QSize kFormSize(407, 230);
constexpr int kCircleSide = 120;
constexpr int kMargin = 24;

}  // namespace

TVExporterProgressForm::TVExporterProgressForm(TVExporter& exporter)
    : TControl(nullptr, "ExporterProgressForm"),
      FExporter(exporter),
      ProgressCircle(new TVProgressCircle(this, "ProgressCircle")),
      lbTimeRemaining(new QLabel("Getting ready", this)),
      btCancel(new TVButton(this, "btCancel")) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle("Exporting " + exporter.FileName() + exporter.FileExtension());
    setFixedSize(kFormSize);
    SetColor(kWhite);

    ProgressCircle->setGeometry(kMargin, kMargin, kCircleSide, kCircleSide);
    ProgressCircle->SetMin(0);
    ProgressCircle->SetMax(100);
    ProgressCircle->SetDigits(1);
    ProgressCircle->SetCircleWidth(12);
    ProgressCircle->SetArcWidth(12);
    ProgressCircle->SetCircleColor(15395304);
    ProgressCircle->SetArcColor(8438591);
    ProgressCircle->SetFillColor(kWhite);
    ProgressCircle->SetPosition(0);

    lbTimeRemaining->setObjectName("lbTimeRemaining");
    lbTimeRemaining->setTextFormat(Qt::PlainText);
    lbTimeRemaining->setWordWrap(true);
    lbTimeRemaining->setGeometry(2 * kMargin + kCircleSide, kMargin + kCircleSide / 2 - 16, 202, 33);

    btCancel->SetAutoSize(false);
    btCancel->SetCaption("Cancel");
    btCancel->SetColor(15395562);
    btCancel->resize(85, 35);
    btCancel->move(kFormSize.width() - btCancel->width() - 12, kFormSize.height() - btCancel->height() - 12);
    btCancel->OnClick = [this] { Cancel(); };

    FStopwatch.start();
    FExporter.OnProgress = [this](float progress) { Progress(progress); };
}

void TVExporterProgressForm::Progress(float progress) {
    ProgressCircle->SetPosition(progress * 100);
    // The first report comes before any work, and says nothing about the time it takes.
    if (progress > 0) lbTimeRemaining->setText(RemainingTimeText(FStopwatch.elapsed(), progress));
}

void TVExporterProgressForm::Cancel() {
    if (!btCancel->isEnabled()) return;
    FExporter.Stop();
    btCancel->setEnabled(false);
}

void TVExporterProgressForm::Finish() {
    FFinished = true;
    FExporter.OnProgress = nullptr;
    close();
}

void TVExporterProgressForm::closeEvent(QCloseEvent* event) {
    if (FFinished) return TControl::closeEvent(event);
    // The user asks the export to stop; the window stays until it has.
    Cancel();
    event->ignore();
}
