#include "editor/export/gif/UGifWriter.h"

#include <QImageReader>

#include "editor/export/gif/UMedianCut.h"
#include "platform/base/UFiles.h"
#include "support/UTestFullDisk.h"
#include "support/UTestSupport.h"

namespace {

QImage Picture(QSize size, const std::function<QRgb(int x, int y)>& colorAt) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, colorAt(x, y));
    }
    return picture;
}

/// `count` colours so close together that only an exact palette tells them apart.
QImage CloseColors(int count) {
    return Picture({37, 9}, [count](int x, int y) {
        const int n = (y * 37 + x) % count;
        return qRgb(100 + n % 16, 50 + n / 16, count);
    });
}

}  // namespace

TEST(GifWriter, FramesOfFewColorsComeBackExactlyAndInOrder) {
    const QString fileName = ScratchPath("Demo.gif");
    std::vector<QImage> frames;
    for (int count = 1; count <= 256; count += count < 5 ? 1 : count == 5 ? 11 : 16)
        frames.push_back(CloseColors(count));

    TGifWriter writer(fileName, frames[0].size(), 7);
    for (const QImage& frame : frames) writer.WriteFrame(frame);
    writer.Finish();

    QImageReader reader(fileName);
    EXPECT_EQ(reader.imageCount(), std::ssize(frames));
    EXPECT_EQ(reader.loopCount(), -1);
    for (const QImage& frame : frames) {
        EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), frame);
        EXPECT_EQ(reader.nextImageDelay(), 70);
    }
}

TEST(GifWriter, AFullDiskIsAnErrorThatSaysWhy) {
    const QString fileName = ScratchPath("Demo.gif");
    const TFullDisk fullDisk(100);
    TGifWriter writer(fileName, {37, 9}, 10);
    writer.WriteFrame(CloseColors(256));

    // The frame's write is cut short at the limit, which gives no reason by itself.
    try {
        writer.Finish();
        ADD_FAILURE() << "finished";
    } catch (const EFileError& error) {
        EXPECT_EQ(MessageOf(error), QString("Cannot write file \"%1\". File too large").arg(fileName));
    }
}

TEST(ReduceColors, ManyColorsStayCloseAndAFlatBackgroundStaysTrue) {
    constexpr QRgb kBackground = qRgb(251, 250, 249);
    const QImage picture =
        Picture({512, 256}, [](int x, int y) { return x < 256 ? qRgb(x, y, 255 - x) : kBackground; });

    const QImage reduced = ReduceColors(picture);

    KeepShot("reduced", reduced);
    EXPECT_EQ(reduced.colorCount(), 256);
    EXPECT_EQ(reduced.pixel(400, 100), kBackground);
    for (int i = 0; i < 256 * 256; i += 37) {
        ASSERT_THAT(ColorAt(reduced, i % 256, i / 256), ColorNear(ColorAt(picture, i % 256, i / 256), 16)) << i;
    }
}
