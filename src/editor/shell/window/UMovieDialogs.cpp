#include "editor/shell/window/UMovieDialogs.h"

#include <QFileDialog>

#include "controls/dialogs/UVMessageBox.h"
#include "foundation/settings/UVApp.h"
#include "media/resources/UUtilsFile.h"
#include "platform/base/UFiles.h"

namespace {

constexpr const char* kProjectFilter = "QPX Files (*.qpx)";
constexpr const char* kPackageFilter = "QPX-ZIP Files (*.qpx-zip)";
constexpr const char* kProjectExtension = ".qpx";
constexpr const char* kPackageExtension = ".qpx-zip";

class TFileDialog : public QFileDialog {
public:
    TFileDialog(const QString& title, const QString& folder, const QStringList& filters, FileMode mode)
        : QFileDialog(DialogOwner(), title, folder) {
        setNameFilters(filters);
        setFileMode(mode);
    }

    QStringList Choose() { return exec() == Accepted ? selectedFiles() : QStringList(); }
};

bool MayReplace(const QString& fileName) {
    const QString question =
        QString("%1 already exists.\r\nDo you want to replace it?").arg(QFileInfo(fileName).fileName());
    return !QFileInfo::exists(fileName) ||
           TVMessageBox::Execute(question, TMessageType::Confirmation, {TModalResult::No, TModalResult::Yes}) ==
               TModalResult::Yes;
}

}  // namespace

QString ChooseMovieToOpen() {
    TFileDialog dialog("Open", VApp().DirMyMovies(), {kProjectFilter, kPackageFilter}, QFileDialog::ExistingFile);
    return dialog.Choose().value(0);
}

QString ChooseMovieToSave(const QString& currentFileName) {
    const QFileInfo current(currentFileName);
    TFileDialog dialog("Save As", current.absolutePath(), {kProjectFilter, kPackageFilter}, QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog would ask about the name as it was typed, before it has its extension.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(current.completeBaseName());
    for (QString fileName; !(fileName = dialog.Choose().value(0)).isEmpty();) {
        if (!IsProjectFile(fileName) && !IsPackageFile(fileName)) {
            fileName += dialog.selectedNameFilter() == kPackageFilter ? kPackageExtension : kProjectExtension;
        }
        if (MayReplace(fileName)) return fileName;
    }
    return {};
}

QStringList ChooseFilesToImport() {
    const QStringList filters{GetMediaFilesFilter(), GetImageFilesFilter(), GetVideoFilesFilter(),
                              GetAudioFilesFilter()};
    return TFileDialog("Import", VApp().DirDocuments(), filters, QFileDialog::ExistingFiles).Choose();
}

bool IsPackageFile(const QString& fileName) {
    return LowerExtension(fileName) == kPackageExtension;
}
