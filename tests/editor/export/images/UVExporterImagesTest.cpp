#include "editor/export/images/UVExporterImages.h"

#include <QImageReader>

#include "contents/clips/UVImage.h"
#include "editor/export/UTestExport.h"
#include "editor/export/images/UVExporterAnimatedGif.h"
#include "model/transitions/UVTransition.h"
#include "platform/base/UFiles.h"
#include "support/UTestFilesBeside.h"
#include "support/UTestFullDisk.h"
#include "support/UTestItems.h"
#include "support/UTestMedia.h"

namespace {

constexpr TColor kBackground = 0x5E4934;

/// A second of a red box that moves right across a picture of many colours, on a canvas of 160 x 90.
struct ImagesExport : ExportTest {
    ImagesExport() {
        Movie.SetWidth(160);
        Movie.SetHeight(90);
        QImage gradient(120, 60, QImage::Format_RGB32);
        for (int y = 0; y < gradient.height(); ++y) {
            for (int x = 0; x < gradient.width(); ++x) gradient.setPixel(x, y, qRgb(2 * x, 4 * y, 255 - 2 * x));
        }
        gradient.save(ScratchPath("Gradient.png"));
        TVImage& picture = Root.Add<TVImage>();
        EXPECT_TRUE(picture.Load(ScratchPath("Gradient.png")));
        picture.SetSpan(0, 1000);
        picture.TransitionIn().Duration = picture.TransitionOut().Duration = 0;
        TTestBox& box = AddBox(Root, 0, 1000);
        box.SetWidth(20);
        box.SetHeight(20);
        AddMove(box, 0, 1000, {50, 0});
    }
};

}  // namespace

TEST(AnimatedGif, RoundsTheFrameIntervalToHundredthsOfASecond) {
    const struct {
        float frameRate;
        int delay;
    } cases[] = {{10, 10}, {15, 7}, {25, 4}, {30, 3}, {8, 12}, {60, 2}};
    for (const auto& [frameRate, delay] : cases)
        EXPECT_EQ(TVExporterAnimatedGif::DelayOf(frameRate), delay) << frameRate;
}

TEST_F(ImagesExport, AGifLoopsForEverWithItsFramesInRealTimeAndItsPage) {
    const struct {
        float frameRate;
        int frames, delayMs;
    } cases[] = {{10, 11, 100}, {30, 34, 30}};
    for (const auto& [frameRate, frames, delayMs] : cases) {
        SCOPED_TRACE(frameRate);
        Movie.Formats().GIF().FrameRate = frameRate;
        const std::unique_ptr<TVExporter> exporter = Export(testGIF);

        ASSERT_EQ(Result, exportCompleted) << exporter->LastError();
        const QString file = Output("GIF", "Demo.gif");
        EXPECT_EQ(exporter->CreatedFiles(), QStringList({file, Output("GIF", "Demo.html")}));
        const TDocument stream = ProbeStream(file, "video");
        EXPECT_EQ(stream["codec_name"], TValue("gif"));
        EXPECT_EQ(stream["width"], TValue(160));
        EXPECT_EQ(stream["height"], TValue(90));
        EXPECT_EQ(stream["nb_read_packets"], TValue(QString::number(frames)));

        QImageReader reader(file);
        EXPECT_EQ(reader.loopCount(), -1);
        std::vector<QImage> images;
        for (QImage image; reader.read(&image);) {
            EXPECT_EQ(reader.nextImageDelay(), delayMs);
            images.push_back(image.convertToFormat(QImage::Format_RGB32));
        }
        ASSERT_EQ(std::ssize(images), frames);
        KeepShot("gif-middle", images[frames / 2]);
        // The box moves by its step each frame; its colour and the background stay true. B, where the items end,
        // shows only the background.
        for (int i = 0; i < frames; ++i) {
            const int ms = i * delayMs;
            if (ms < 1000) {
                EXPECT_THAT(ColorAt(images[i], 80 + ms / 20, 45), ColorNear(kRed, 0)) << i;
            }
            EXPECT_THAT(ColorAt(images[i], 3, 3), ColorNear(kBackground, 4)) << i;
        }
        if ((frames - 1) * delayMs == 1000) {
            EXPECT_THAT(ColorAt(images.back(), 80, 45), ColorNear(kBackground, 4));
        }
        // Far from the box the gradient keeps its shades.
        EXPECT_THAT(ColorAt(images[0], 30, 20), ColorNear(ColorAt(QImage(ScratchPath("Gradient.png")), 10, 5), 12));

        const QByteArray page = ReadFile(Output("GIF", "Demo.html"));
        EXPECT_TRUE(page.contains(R"(<img src="Demo.gif" width="160" height="90" alt="Demo">)")) << page.toStdString();
        EXPECT_TRUE(page.contains("<title>Demo</title>"));
    }
}

TEST_F(ImagesExport, AStillIsOnePngAtThePlayheadWithoutAPage) {
    // Of another aspect than the canvas: the canvas is fitted whole, with bands of its colour.
    Movie.Custom() = {.Enabled = true, .Width = 160, .Height = 160};

    const std::unique_ptr<TVExporter> exporter = Export(testPNG, 500);

    ASSERT_EQ(Result, exportCompleted) << exporter->LastError();
    const QString file = Output("PNG", "Demo.png");
    EXPECT_EQ(exporter->CreatedFiles(), QStringList{file});
    EXPECT_FALSE(FileExists(Output("PNG", "Demo.html")));
    const TDocument stream = ProbeStream(file, "video");
    EXPECT_EQ(stream["codec_name"], TValue("png"));
    EXPECT_EQ(stream["width"], TValue(160));
    EXPECT_EQ(stream["height"], TValue(160));
    EXPECT_EQ(stream["pix_fmt"], TValue("rgb24"));

    const QImage still(file);
    KeepShot("still", still);
    EXPECT_THAT(ColorAt(still, 80 + 25, 80), ColorNear(kRed, 0));
    EXPECT_THAT(ColorAt(still, 80 - 25, 80), ColorNear(ColorAt(QImage(ScratchPath("Gradient.png")), 35, 30), 0));
    for (const int y : {3, 156}) EXPECT_THAT(ColorAt(still, 80, y), ColorNear(kBackground, 0)) << y;
    EXPECT_EQ(Root.Playhead, 0);
}

TEST_F(ExportTest, AStillOfAFlatFrameIsSmallAndLossless) {
    Export(testPNG);

    ASSERT_EQ(Result, exportCompleted);
    const QString file = Output("PNG", "Demo.png");
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(QColor(0x34, 0x49, 0x5E));
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), frame);
    // Stored raw, the frame takes 2.7 MB.
    EXPECT_LT(QFileInfo(file).size(), 20'000);
}

TEST_F(ExportTest, AStillKeepsTheUsersFilesBesideIt) {
    Export(testPNG);
    ASSERT_EQ(Result, exportCompleted);
    const TFilesBeside beside(Output("PNG", "Demo.png"));

    Export(testPNG);

    ASSERT_EQ(Result, exportCompleted);
    beside.ExpectKeptAndTidied();
}

TEST_F(ImagesExport, AGifStillTakesTheOldOnesPlaceOnlyWhole) {
    const QString file = Output("PNG", "Demo.gif");
    QString error;
    const auto still = [&] {
        TVExporterImages exporter(Movie, Root);
        exporter.SetOutput(file);
        exporter.SetA(500);
        exporter.SetB(500);
        const TVExportErrorCode result = Run(exporter);
        error = exporter.LastError();
        return result;
    };
    ASSERT_EQ(still(), exportCompleted);
    EXPECT_EQ(ProbeStream(file, "video")["codec_name"], TValue("gif"));
    const QByteArray old = ReadFile(file);
    const TFilesBeside beside(file);

    {
        const TFullDisk fullDisk(64);
        EXPECT_EQ(still(), exportFailed);
    }
    // The writer made its file in a hidden folder that is gone now, so the error is about the still asked for.
    EXPECT_EQ(error, QString("Cannot write file \"%1\". File too large").arg(file));
    EXPECT_TRUE(ReadFile(file) == old) << "The earlier still is lost.";
    ASSERT_EQ(still(), exportCompleted);
    beside.ExpectKeptAndTidied();
    EXPECT_THAT(QFileInfo(file).dir().entryList({"*.wrenfold-tmp"}, QDir::AllEntries | QDir::Hidden),
                testing::IsEmpty());
}
