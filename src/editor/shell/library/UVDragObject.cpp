#include "editor/shell/library/UVDragObject.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>
#include <cmath>

#include "editor/shell/library/UVThumbCollection.h"
#include "editor/views/UVShellServices.h"

namespace {

/// The drag image is half the thumbnail, so that it hides little of where it lands.
constexpr double kDragImageScale = 0.5;

}  // namespace

TVDragObject::TVDragObject(QWidget& control, const TVThumb* thumb, QString fileName)
    : FControl(control), FThumb(thumb), FFilename(std::move(fileName)) {}

QMimeData* TVDragObject::MimeData() const {
    auto* data = new QMimeData;
    data->setData(kLibraryDragFormat, FFilename.toUtf8());
    return data;
}

const QPixmap& TVDragObject::DragImage(double pixelRatio) {
    if (!FDragImage.isNull() || !FThumb) return FDragImage;
    const QImage thumb = FThumb->Image();
    if (thumb.isNull()) return FDragImage;
    const double scale = pixelRatio * kDragImageScale;
    const QSize size(std::lround(thumb.width() * scale), std::lround(thumb.height() * scale));
    FDragImage = QPixmap::fromImage(thumb.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    FDragImage.setDevicePixelRatio(pixelRatio);
    return FDragImage;
}

bool TVDragObject::Execute() {
    auto* drag = new QDrag(&FControl);
    drag->setMimeData(MimeData());
    const QPixmap& image = DragImage(FControl.devicePixelRatioF());
    if (!image.isNull()) {
        drag->setPixmap(image);
        drag->setHotSpot(QPoint(image.width(), image.height()) / image.devicePixelRatio() / 2);
    }
    // Never a move: the library keeps its file.
    return drag->exec(Qt::CopyAction, Qt::CopyAction) == Qt::CopyAction;
}
