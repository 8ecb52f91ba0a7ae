#include "platform/drawing/UImaging.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include "platform/base/UFiles.h"
#include "platform/drawing/pixels/UImageMemory.h"
#include "platform/drawing/pixels/UResampler.h"

namespace {

constexpr int kJpegQuality = 90;
// The allocator keeps smaller blocks by itself.
constexpr qint64 kMinRecycledPixels = 256 * 1024;
constexpr qint64 kMaxPixels = 1 << 30;

EImageError CannotLoad(const QString& fileName, const QString& reason) {
    return EImageError(QStringLiteral("Cannot open the image \"%1\": %2").arg(fileName, reason));
}

}  // namespace

QImage LoadImage(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) throw CannotLoad(fileName, file.errorString());
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage image = reader.read().convertToFormat(kImageFormat);
    if (image.isNull()) throw CannotLoad(fileName, reader.errorString());
    // A name that ends in "@2x" would halve the size.
    image.setDevicePixelRatio(1);
    return image;
}

void SaveImage(const QString& fileName, const QImage& image) {
    QBuffer buffer;
    QImageWriter writer(&buffer, LowerExtension(fileName).mid(1).toLatin1());
    if (writer.format() == "jpg" || writer.format() == "jpeg") writer.setQuality(kJpegQuality);
    if (!writer.write(image))
        throw EImageError(QStringLiteral("Cannot save the image \"%1\": %2").arg(fileName, writer.errorString()));
    try {
        ReplaceFile(fileName, buffer.data());
    } catch (const EFileError& error) {
        throw EImageError(MessageOf(error));
    }
}

QImage ScaleImage(const QImage& image, QSize size) {
    if (image.isNull() || size.isEmpty()) return {};
    QImage source = image.convertToFormat(kImageFormat);
    if (size == source.size()) return source;
    QImage result = TransparentImage(size);
    const TMatrix scale = TMatrix::Scale(double(size.width()) / image.width(), double(size.height()) / image.height());
    DrawResampled(result, result.rect(), source, {.Source = source.rect(), .Matrix = scale});
    return result;
}

QImage UninitializedImage(QSize size, QImage::Format format) {
    const qint64 pixels = size.isEmpty() ? 0 : qint64{size.width()} * size.height();
    if (pixels > kMaxPixels) throw std::bad_alloc();
    if (pixels >= kMinRecycledPixels) return RecycledImage(size, format);
    QImage image(size, format);
    if (image.isNull() && !size.isEmpty()) throw std::bad_alloc();
    return image;
}

QImage TransparentImage(QSize size) {
    QImage image = UninitializedImage(size);
    image.fill(0);
    return image;
}

QImage SubImage(const QImage& image, const QRect& part) {
    if (part.isEmpty()) return {};
    if (part == image.rect()) return image;
    auto owner = std::make_unique<QImage>(image);
    const uchar* bits = owner->constScanLine(part.y()) + part.x() * owner->depth() / 8;
    const qsizetype stride = owner->bytesPerLine();
    const auto release = [](void* kept) { std::unique_ptr<QImage>(static_cast<QImage*>(kept)).reset(); };
    return {bits, part.width(), part.height(), stride, image.format(), release, owner.release()};
}
