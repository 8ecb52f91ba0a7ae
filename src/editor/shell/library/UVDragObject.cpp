#include "editor/shell/library/UVDragObject.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "editor/shell/library/UVThumbCollection.h"
#include "editor/views/UVShellServices.h"

namespace {

/// The drag image is half the thumbnail, so that it hides little of where it lands.
constexpr double kDragImageScale = 0.5;

/// The desktop puts a drag cursor's hot spot at the middle of its picture, so the arrow's tip lies there.
QPixmap ArrowCursor(double pixelRatio) {
    constexpr int kSide = 32;
    constexpr QPointF kArrow[] = {{0, 0}, {0, 13}, {3.5, 10}, {6, 15.5}, {8, 14.5}, {5.5, 9.5}, {10, 9.5}};
    QPixmap pixmap(QSize(kSide, kSide) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kSide / 2.0, kSide / 2.0);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::white);
    painter.drawPolygon(kArrow, std::size(kArrow));
    return pixmap;
}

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

QPixmap TVDragObject::DragCursor() const {
    return FThumb ? ArrowCursor(FControl.devicePixelRatioF()) : QPixmap();
}

bool TVDragObject::Execute() {
    auto* drag = new QDrag(&FControl);
    drag->setMimeData(MimeData());
    const QPixmap& image = DragImage(FControl.devicePixelRatioF());
    if (!image.isNull()) {
        drag->setPixmap(image);
        drag->setHotSpot(QPoint(image.width(), image.height()) / image.devicePixelRatio() / 2);
        drag->setDragCursor(DragCursor(), Qt::CopyAction);
    }
    // Never a move: the library keeps its file.
    return drag->exec(Qt::CopyAction, Qt::CopyAction) == Qt::CopyAction;
}
