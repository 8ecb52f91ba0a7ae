// Reducing a picture to the 256 colours that a GIF frame can hold.
#pragma once

#include <QImage>

/// An `Indexed8` copy of a 32-bit picture, without dithering or transparency.
/// A picture of 256 colours or fewer keeps them exactly; any other gets a median-cut palette of its own.
QImage ReduceColors(const QImage& picture);
