#include "editor/shell/export/UVExporterSummaryForm.h"

#include <QFileInfo>
#include <QTextEdit>

#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/dialogs/UVMessageBox.h"
#include "editor/export/engine/UVExporter.h"
#include "foundation/math/UUtilsTime.h"
#include "media/resources/UUtilsFile.h"
#include "model/groups/UVGroup.h"
#include "platform/base/UNumbers.h"
#include "platform/desktop/UShell.h"

namespace {

constexpr QSize kFormSize(372, 349);
constexpr int kValueColumn = 120;
constexpr int kMargin = 10;

/// The page wins; without one, the last MP4.
QString FindPlayable(const QStringList& files) {
    QString playable;
    for (const QString& file : files) {
        const QString extension = '.' + QFileInfo(file).suffix();
        if (extension == ".html") return file;
        if (extension == ".mp4") playable = file;
    }
    return playable;
}

TVButton* AddButton(QWidget& row, const QString& name, const QString& caption, int width) {
    auto* button = new TVButton(&row, name);
    button->SetAutoSize(false);
    button->SetCaption(caption);
    button->SetColor(15395562);
    button->resize(width, 35);
    Dock(*button, TAlign::Right, {6, 0, 0, 0});
    return button;
}

}  // namespace

void TVExporterSummaryForm::Execute(const TVExporter& exporter) {
    TVExporterSummaryForm form(exporter);
    form.ShowModal();
}

TVExporterSummaryForm::TVExporterSummaryForm(const TVExporter& exporter)
    : TDialog(kTitleAndCloseBox | Qt::WindowMinimizeButtonHint),
      FPlayableFile(FindPlayable(exporter.CreatedFiles())),
      FCreatedFiles(exporter.CreatedFiles()),
      RichEdit(new QTextEdit(this)) {
    setObjectName("ExporterSummaryForm");
    setWindowTitle("Summary");
    setFixedSize(kFormSize);
    SetColor(kWhite);

    auto* row = new TControl(this, "pnlButtons");
    row->resize(kFormSize.width(), 35);
    Dock(*row, TAlign::Bottom, {kMargin, kMargin, kMargin, kMargin});
    // Docked from the right: Close, then Play, then Show in Explorer.
    btClose = AddButton(*row, "btClose", "Close", 85);
    btPlay = AddButton(*row, "btPlay", "Play", 85);
    btExplore = AddButton(*row, "btExplore", "Show in Explorer", 112);
    btClose->OnClick = [this] { close(); };
    btPlay->setVisible(!FPlayableFile.isEmpty());
    btPlay->OnClick = [this] { OpenFile(FPlayableFile, ShowErrorMessage); };
    btExplore->OnClick = [this] {
        if (!FCreatedFiles.isEmpty()) ShowInFileManager(FCreatedFiles.first(), ShowErrorMessage);
    };

    QString files;
    std::int64_t size = 0;
    for (const QString& file : FCreatedFiles) {
        files += "      " + QFileInfo(file).fileName() + '\n';
        size += std::max<std::int64_t>(0, FileSizeOf(file));
    }
    const int duration = Round(exporter.Group().ChildrenDuration());
    const QString text = QString(
                             "Directory:\n%1\n\nFiles created:\t\n%2\nContent duration:\t%3 (hh:mm:ss)\n"
                             "Content size:\t%4\nMovie Dimensions:\t%5")
                             .arg(exporter.FileDir(), files, FormatMillisecondsHMS(duration), FormatByteSize(size),
                                  QString("%1x%2").arg(exporter.Width()).arg(exporter.Height()));

    RichEdit->setObjectName("RichEdit");
    RichEdit->setReadOnly(true);
    RichEdit->setFrameStyle(QFrame::NoFrame);
    RichEdit->setFont(QFont("Tahoma", 8));
    RichEdit->document()->setDocumentMargin(kMargin);
    // One tab stop past the longest caption, so that the values stand in one column.
    RichEdit->setTabStopDistance(kValueColumn);
    RichEdit->setPlainText(text);
    Dock(*RichEdit, TAlign::Client);
}

QString TVExporterSummaryForm::Text() const {
    return RichEdit->toPlainText();
}
