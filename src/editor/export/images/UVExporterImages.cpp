#include "editor/export/images/UVExporterImages.h"

#include <QBuffer>
#include <QImageWriter>

#include "editor/export/gif/UGifWriter.h"
#include "platform/base/UFiles.h"

namespace {

// Case matters, as it does for the file names that the program makes itself.
const char* QtFormatOf(const QString& extension) {
    if (extension == ".png") return "png";
    if (extension == ".bmp") return "bmp";
    if (extension == ".jpg") return "jpg";
    return nullptr;
}

QByteArray Encode(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, format);
    // The finest JPEG; PNG stays lossless at any setting, where a quality of 100 would mean no compression at all.
    if (qstrcmp(format, "jpg") == 0) writer.setQuality(100);
    if (!writer.write(picture)) throw EError("Cannot encode the picture. " + writer.errorString());
    return bytes;
}

}  // namespace

TVExporterImages::TVExporterImages(TVMovie& movie, TVGroup& group) : TVExporterWic(movie, group) {
    SetFileExtension(".png");
}

TVExporterImages::~TVExporterImages() {
    Join();
}

QString TVExporterImages::Output() const {
    return FileDir() + FileName() + (FCount > 0 ? QString::number(FCount) : QString()) + FileExtension();
}

void TVExporterImages::Validate() const {
    TVExporterWic::Validate();
    if (!QtFormatOf(FileExtension()) && FileExtension() != ".gif") {
        throw EError(QString("Pictures cannot be exported as \"%1\" files.").arg(FileExtension()));
    }
}

void TVExporterImages::Initialize() {
    TVExporterWic::Initialize();
    FCount = 0;
}

void TVExporterImages::WriteFrame() {
    const QString fileName = Output();
    // The frame is opaque, so the file needs no alpha channel.
    const QImage picture = Bitmap().convertToFormat(QImage::Format_RGB32);
    if (const char* format = QtFormatOf(FileExtension())) {
        ReplaceFile(fileName, Encode(picture, format));
    } else {
        // The writer makes its file itself, so that it is written beside the old one as every file is.
        TReplacingWorkFile work(fileName);
        const auto check = [&](bool isDone) {
            if (!isDone) throw EFileError(QString("Cannot create file \"%1\". %2").arg(fileName, work.ErrorString()));
        };
        check(work.Open());
        try {
            TGifWriter gif(work.FileName(), picture.size(), 0);
            gif.WriteFrame(picture);
            gif.Finish();
        } catch (const EError& error) {
            throw EFileError(work.Reported(MessageOf(error)));
        }
        check(work.Commit());
    }
    AddCreatedFile(fileName);
    ++FCount;
}
