#include "editor/export/gif/UGifWriter.h"

#include <array>
#include <limits>
#include <thread>

#include <gif_lib.h>

#include "editor/export/gif/UMedianCut.h"
#include "platform/base/UFiles.h"
#include "platform/base/UHandle.h"

namespace {

constexpr int kMaxSide = std::numeric_limits<std::uint16_t>::max();
constexpr int kBitsPerChannel = 8;
constexpr char kTrailer = ';';

void CloseGif(GifFileType* gif) {
    EGifCloseFile(gif, nullptr);
}

/// A GIF in memory. The pieces of a file do not depend on each other, so each is cut from an encoder of its own.
class TGifEncoder {
public:
    explicit TGifEncoder(QSize size) : FGif(EGifOpen(&FBytes, Append, nullptr)) {
        Check(FGif != nullptr);
        EGifSetGifVersion(FGif.get(), true);
        Check(EGifPutScreenDesc(FGif.get(), size.width(), size.height(), kBitsPerChannel, 0, nullptr));
    }

    /// What was encoded since the last call.
    QByteArray TakeBytes() { return std::exchange(FBytes, {}); }

    void PutEndlessLoop() {
        constexpr std::string_view kApplication = "NETSCAPE2.0";
        constexpr std::array<GifByteType, 3> kRepeatForEver = {1, 0, 0};
        Check(EGifPutExtensionLeader(FGif.get(), APPLICATION_EXT_FUNC_CODE) &&
              EGifPutExtensionBlock(FGif.get(), kApplication.size(), kApplication.data()) &&
              EGifPutExtensionBlock(FGif.get(), kRepeatForEver.size(), kRepeatForEver.data()) &&
              EGifPutExtensionTrailer(FGif.get()));
    }

    void PutDelay(int delay) {
        const GraphicsControlBlock control{.DelayTime = delay, .TransparentColor = NO_TRANSPARENT_COLOR};
        std::array<GifByteType, 4> block;
        EGifGCBToExtension(&control, block.data());
        Check(EGifPutExtension(FGif.get(), GRAPHICS_EXT_FUNC_CODE, block.size(), block.data()));
    }

    void PutImage(QImage indexed) {
        std::array<GifColorType, 256> colors{};
        std::ranges::transform(indexed.colorTable(), colors.begin(), [](QRgb color) {
            return GifColorType{GifByteType(qRed(color)), GifByteType(qGreen(color)), GifByteType(qBlue(color))};
        });
        const int bits = GifBitSize(indexed.colorCount());
        const ColorMapObject palette{.ColorCount = 1 << bits, .BitsPerPixel = bits, .Colors = colors.data()};
        Check(EGifPutImageDesc(FGif.get(), 0, 0, indexed.width(), indexed.height(), false, &palette));
        for (int y = 0; y < indexed.height(); ++y) Check(EGifPutLine(FGif.get(), indexed.scanLine(y), indexed.width()));
    }

private:
    static int Append(GifFileType* gif, const GifByteType* bytes, int size) {
        static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), size);
        return size;
    }

    static void Check(bool succeeded) {
        if (!succeeded) throw EError("Cannot encode the animated GIF.");
    }

    QByteArray FBytes;
    THandle<GifFileType, CloseGif> FGif;
};

QByteArray EncodeFrame(const QImage& frame, int delay) {
    TGifEncoder encoder(frame.size());
    encoder.TakeBytes();  // The file already has its header.
    encoder.PutDelay(delay);
    encoder.PutImage(ReduceColors(frame));
    return encoder.TakeBytes();
}

}  // namespace

TGifWriter::TGifWriter(const QString& fileName, QSize size, int delay) : FFile(fileName), FDelay(delay) {
    if (size.isEmpty() || size.width() > kMaxSide || size.height() > kMaxSide) {
        throw EError(QString("An animated GIF cannot be %1 x %2 pixels.").arg(size.width()).arg(size.height()));
    }
    // Unbuffered, so that a full disk fails the write that meets it, which then gives the reason.
    Require(FFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    TGifEncoder header(size);
    header.PutEndlessLoop();
    Write(header.TakeBytes());
}

void TGifWriter::WriteFrame(QImage frame) {
    if (FFrames.size() > std::thread::hardware_concurrency()) WriteOldestFrame();
    FFrames.push_back(std::async(std::launch::async, EncodeFrame, std::move(frame), FDelay));
}

void TGifWriter::Finish() {
    while (!FFrames.empty()) WriteOldestFrame();
    Write({1, kTrailer});
    Require(FFile.flush());
    FFile.close();
    Require(FFile.error() == QFileDevice::NoError);
}

void TGifWriter::WriteOldestFrame() {
    std::future<QByteArray> frame = std::move(FFrames.front());
    FFrames.pop_front();
    Write(frame.get());
}

void TGifWriter::Write(const QByteArray& bytes) {
    Require(WriteWhole(FFile, bytes));
}

void TGifWriter::Require(bool isWritten) const {
    if (!isWritten)
        throw EFileError(QString("Cannot write file \"%1\". %2").arg(FFile.fileName(), FFile.errorString()));
}
