#include "editor/shell/dialogs/media/UViewImage.h"

#include <QDebug>

#include "editor/shell/dialogs/media/UVViewer.h"
#include "platform/drawing/UImaging.h"

namespace {

constexpr QSize kClientSize(802, 601);

}  // namespace

bool TViewImage::Execute(const QString& fileName, TVCropAndFlip& crop) {
    TViewImage form(fileName);
    form.ShowCrop(crop);
    return form.Run(crop);
}

TViewImage::TViewImage(const QString& fileName) : TViewMedia(fileName, kClientSize) {
    try {
        Viewer().LoadImage(LoadImage(fileName));
        FLoaded = true;
    } catch (const EImageError& error) {
        // The dialog shows an empty picture, and its details nothing.
        qWarning().noquote() << "Cannot show" << fileName << "-" << MessageOf(error);
    }
}
