#include "controls/images/UVWICImage.h"

#include "platform/drawing/UImaging.h"
#include "support/UTestSupport.h"

TEST(WICImage, KeepsItsImageWhenALoadFailsAndDrawsItScaled) {
    QImage red(4, 2, kImageFormat);
    red.fill(Qt::red);
    SaveImage(ScratchPath("red.png"), red);
    QFile::copy(ScratchPath("red.png"), ScratchPath("cut.png"));
    QFile::resize(ScratchPath("cut.png"), 40);

    TVWICImage image;
    ASSERT_TRUE(image.LoadFromFile(ScratchPath("red.png")));
    EXPECT_FALSE(image.LoadFromFile(ScratchPath("missing.png")));
    EXPECT_FALSE(image.LoadFromFile(ScratchPath("cut.png")));
    EXPECT_EQ(QSize(image.Width(), image.Height()), red.size());

    QImage target(20, 20, kImageFormat);
    target.fill(Qt::white);
    QPainter painter(&target);
    image.Draw(painter, {5, 5, 10, 10});
    EXPECT_EQ(ColorAt(target, 14, 14), kRed);
    EXPECT_EQ(ColorAt(target, 15, 14), kWhite);
}
