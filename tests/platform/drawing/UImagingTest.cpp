#include "platform/drawing/UImaging.h"

#include <QRandomGenerator>

#include "platform/base/UFiles.h"
#include "support/UTestDrawing.h"
#include "support/UTestSupport.h"

namespace {

QImage Noise(QSize size) {
    QRandomGenerator random(7);
    QImage image(size, kImageFormat);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qPremultiply(random.generate()));
    return image;
}

/// Every `period`th column is white, the others are black.
QImage Stripes(QSize size, int period) {
    QImage image = SolidImage(size, Qt::black);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); x += period) image.setPixelColor(x, y, Qt::white);
    return image;
}

QImage Drawn(QSize size, const QImage& image, const TRectF& destination, const TImageOptions& options,
             const TMatrix& transform = {}) {
    return Painted(size, [&](TDeviceContext& context) {
        context.SetTransform(transform);
        context.DrawImage(image, destination, options);
    });
}

constexpr TInterpolation kInterpolations[] = {TInterpolation::Nearest, TInterpolation::Linear, TInterpolation::Cubic};

}  // namespace

TEST(DrawImage, UnscaledAndMirroredImagesKeepEveryPixel) {
    const QImage noise = Noise({37, 21});
    for (const TInterpolation interpolation : kInterpolations) {
        const TImageOptions options{.Interpolation = interpolation};
        EXPECT_EQ(Drawn(noise.size(), noise, {0, 0, 37, 21}, options), noise);
        EXPECT_EQ(Drawn(noise.size(), noise, {-37, -21, 0, 0}, options, TMatrix::Scale(-1, -1)),
                  noise.mirrored(true, true));
    }
}

TEST(DrawImage, EachInterpolationEnlargesAnEdgeInItsOwnWay) {
    QImage edge = SolidImage({8, 1}, QColor(64, 64, 64));
    for (int x = 4; x < 8; ++x) edge.setPixelColor(x, 0, QColor(192, 192, 192));
    const std::vector<int> expected[] = {{64, 64, 192, 192}, {64, 96, 160, 192}, {55, 90, 166, 201}};
    for (int i = 0; i < 3; ++i) {
        const QImage image = Drawn({16, 2}, edge, {0, 0, 16, 2}, {.Interpolation = kInterpolations[i]});
        std::vector<int> levels;
        for (int x = 6; x < 10; ++x) levels.push_back(qRed(image.pixel(x, 1)));
        EXPECT_EQ(levels, expected[i]);
    }
}

TEST(DrawImage, ASourceRectangleShowsNothingAroundItAndFractionalEdgesAreSoft) {
    QImage image = SolidImage({12, 12}, Qt::red);
    QPainter(&image).fillRect(4, 4, 4, 4, Qt::blue);
    const TImageOptions options{.Interpolation = TInterpolation::Cubic, .Source = TRectF{4, 4, 8, 8}};
    const QImage drawn = Drawn({40, 40}, image, {5.5f, 5, 30, 30}, options);
    EXPECT_EQ(drawn.pixel(29, 5), qRgb(0, 0, 255));
    EXPECT_NEAR(qAlpha(drawn.pixel(5, 10)), 128, 1);
    EXPECT_NEAR(InkedArea(drawn), 24.5 * 25, 0.2);
    EXPECT_NEAR(InkedArea(Drawn({40, 40}, image, {5, 5, 25, 25}, {.Opacity = 0.25f})), 100, 1);
}

TEST(DrawImage, AReductionTakesInEveryPixelAlsoWhenTurned) {
    const QImage stripes = Stripes({400, 400}, 5);
    for (const TInterpolation interpolation : {TInterpolation::Linear, TInterpolation::Cubic}) {
        for (const double degrees : {0, 30}) {
            const QImage image = Drawn({40, 40}, stripes, {0, 0, 40, 40}, {.Interpolation = interpolation},
                                       TMatrix::Rotation(degrees, {20, 20}));
            for (int x = 10; x < 30; ++x) EXPECT_THAT(ColorAt(image, x, 20), ColorNear(0x333333, 3)) << degrees;
        }
    }
}

TEST(DrawImage, AVisiblePartEqualsThatPartOfTheWholeAndStaysPremultiplied) {
    const QImage noise = Noise({300, 200});
    const QImage whole = ScaleImage(noise, {690, 460});
    const QImage part = Drawn({50, 40}, noise, {-300, -200, 390, 260}, {.Interpolation = TInterpolation::Cubic});
    EXPECT_LE(LargestDifference(part, whole.copy(300, 200, 50, 40)), 1);
    const auto* pixels = reinterpret_cast<const QRgb*>(whole.constBits());
    EXPECT_TRUE(std::all_of(pixels, pixels + 690 * 460, [](QRgb pixel) {
        return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) <= qAlpha(pixel);
    }));
}

TEST(DrawImage, AScaledPictureDrawnAgainIsTheSameAndAChangedOneShowsItsChange) {
    QImage noise = Noise({120, 80});
    const TRectF place{3.5f, 2, 80, 54};
    constexpr TColorF kWhiteGround{1, 1, 1, 1}, kBlackGround{0, 0, 0, 1};
    const auto over = [&](const QImage& image, const TColorF& ground, float opacity) {
        return Painted({90, 60}, [&](TDeviceContext& context) {
            context.FillRectangle({0, 0, 90, 60}, ground);
            context.DrawImage(image, place,
                              {.Opacity = opacity, .Interpolation = TInterpolation::Cubic, .Repeats = true});
        });
    };
    const QImage first = over(noise, kWhiteGround, 0.5f);
    EXPECT_EQ(over(noise, kWhiteGround, 0.5f), first);
    // The same scaled pixels are laid over another ground as they are over the first.
    EXPECT_NE(over(noise, kBlackGround, 0.5f), first);
    EXPECT_NE(over(noise, kWhiteGround, 1), first);
    noise.fill(Qt::red);
    EXPECT_THAT(ColorAt(over(noise, kWhiteGround, 1), 40, 30), ColorNear(0x0000FF, 0));
}

TEST(Imaging, LargeImagesReuseMemoryButNeverShareIt) {
    QImage first = TransparentImage({1000, 1000});
    first.fill(Qt::red);
    const uchar* memory = first.constBits();
    QImage part = SubImage(first, {10, 10, 5, 5});
    first = {};
    const QImage second = TransparentImage({1000, 1000});
    EXPECT_EQ(part.pixelColor(0, 0), Qt::red);

    part = {};
    const QImage third = TransparentImage({1010, 1000});
    EXPECT_EQ(third.constBits(), memory);
    EXPECT_EQ(InkedArea(third), 0);
}

TEST(Imaging, AnImageIsReadByItsContentAtItsFullSize) {
    const QImage image = Stripes({6, 4}, 2);
    SaveImage(ScratchPath("a.PNG"), image);
    ASSERT_TRUE(QFile::rename(ScratchPath("a.PNG"), ScratchPath("a@2x.jpg")));
    const QImage loaded = LoadImage(ScratchPath("a@2x.jpg"));
    EXPECT_EQ(loaded, image);
    EXPECT_EQ(loaded.devicePixelRatio(), 1);
}

TEST(Imaging, FailuresAreReportedAndLeaveTheOldFile) {
    const QString fileName = ScratchPath("old.png");
    ReplaceFile(fileName, "not an image");
    EXPECT_THROW(LoadImage(fileName), EImageError);
    EXPECT_THROW(LoadImage(ScratchPath("missing.png")), EImageError);
    EXPECT_THROW(SaveImage(fileName, QImage()), EImageError);
    EXPECT_THROW(SaveImage(ScratchPath("a.unknown"), Noise({2, 2})), EImageError);
    EXPECT_THROW(SaveImage(fileName + "/inside.png", Noise({2, 2})), EImageError);
    EXPECT_EQ(ReadFile(fileName), "not an image");
}
