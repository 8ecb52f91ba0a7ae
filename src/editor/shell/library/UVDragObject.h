// What a library tile carries while it is dragged onto the canvas: its file, and its thumbnail as the drag image.
#pragma once

#include <QPixmap>
#include <QString>

class QMimeData;
class QWidget;
class TVThumb;

class TVDragObject {
public:
    /// `control` is the view that starts the drag; `thumb` may be null.
    TVDragObject(QWidget& control, const TVThumb* thumb, QString fileName);

    const QString& Filename() const { return FFilename; }
    /// Only the library's own drag format: other programs take no part in it.
    QMimeData* MimeData() const;
    /// Half the thumbnail's size, in pixels of the screen at `pixelRatio`; null without a thumbnail. Made once.
    const QPixmap& DragImage(double pixelRatio);
    /// What the pointer shows over a place that takes the drop: a plain arrow when the drag image already shows what is
    /// dragged, and null, for the desktop's own drag cursor, when there is no image.
    QPixmap DragCursor() const;
    /// Runs the drag to its end, and tells whether the file was dropped.
    bool Execute();

private:
    QWidget& FControl;
    const TVThumb* FThumb;
    QString FFilename;
    QPixmap FDragImage;
};
