#include "controls/images/UDrawings.h"

#include <QPainter>
#include <QSvgRenderer>

QSize DrawingSize(const QString& resource) {
    return QSvgRenderer(resource).defaultSize();
}

QPixmap RenderDrawing(const QString& resource, QSize pixels) {
    QPixmap picture(pixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(resource).render(&painter);
    painter.end();
    return picture;
}
