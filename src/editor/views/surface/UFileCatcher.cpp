#include "editor/views/surface/UFileCatcher.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "editor/views/UVShellServices.h"

namespace {

QStringList FilesOf(const QMimeData& data) {
    if (data.hasFormat(kLibraryDragFormat)) return {QString::fromUtf8(data.data(kLibraryDragFormat))};
    QStringList files;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) files.append(url.toLocalFile());
    }
    return files;
}

}  // namespace

QStringList TFileCatcher::Catch(QDropEvent& event) {
    // Never a move, after which the source would delete the file that the movie refers to.
    const Qt::DropAction action = event.possibleActions().testFlag(Qt::CopyAction) ? Qt::CopyAction : Qt::LinkAction;
    const QStringList files = event.possibleActions().testFlag(action) ? FilesOf(*event.mimeData()) : QStringList();
    event.setDropAction(action);
    event.setAccepted(!files.isEmpty());
    return files;
}
