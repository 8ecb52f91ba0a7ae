// The vector drawings that the programs carry inside them, as pictures of any size.
#pragma once

#include <QPixmap>

/// The size that the drawing names.
QSize DrawingSize(const QString& resource);

/// The drawing stretched over a transparent picture of that many pixels.
QPixmap RenderDrawing(const QString& resource, QSize pixels);
