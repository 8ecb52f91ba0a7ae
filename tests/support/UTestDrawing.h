// Painting a frame and asking what it shows.
#pragma once

#include <functional>

#include "platform/drawing/UDeviceContext.h"

/// One frame on a transparent image of `size` logical pixels.
QImage Painted(QSize size, const std::function<void(TDeviceContext&)>& paint, double pixelRatio = 1);

QImage SolidImage(QSize size, const QColor& color);

/// The smallest rectangle around the pixels that are not transparent.
QRect InkedPixels(const QImage& image);

/// The sum of all alphas, in whole pixels.
double InkedArea(const QImage& image);

/// The largest difference between a channel of `a` and the same one of `b`; 255 when their sizes differ.
int LargestDifference(const QImage& a, const QImage& b);

void PrintTo(const QRect& rect, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
