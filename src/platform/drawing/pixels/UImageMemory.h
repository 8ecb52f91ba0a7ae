// Memory for large images that live for one frame. The allocator would hand it back to the system each time, and
// faulting it in again costs more than the effects that fill it.
#pragma once

#include <QImage>

/// An image on a block that an earlier one has left, if one fits. Its pixels are undefined. Throws `std::bad_alloc`.
QImage RecycledImage(QSize size, QImage::Format format);
