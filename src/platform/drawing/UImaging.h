// Reading, writing and scaling still images. Every image handed out is premultiplied ARGB32.
#pragma once

#include <QImage>
#include <QString>

#include "platform/base/UError.h"

class EImageError : public EError {
public:
    using EError::EError;
};

constexpr QImage::Format kImageFormat = QImage::Format_ARGB32_Premultiplied;

/// The first frame of the file, whose format is told by its content. Throws `EImageError`.
QImage LoadImage(const QString& fileName);

/// In the format that the extension names, replacing the file atomically. Throws `EImageError`.
void SaveImage(const QString& fileName, const QImage& image);

/// Cubic when enlarging; a reduction takes in every source pixel.
QImage ScaleImage(const QImage& image, QSize size);

/// Both give a null image for an empty size, and throw `std::bad_alloc` for one too large.
QImage UninitializedImage(QSize size, QImage::Format format = kImageFormat);
QImage TransparentImage(QSize size);

/// `part` of `image`, which it lies in, sharing the pixels until either is written to. Its rows are not contiguous.
QImage SubImage(const QImage& image, const QRect& part);
