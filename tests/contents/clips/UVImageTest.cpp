#include "contents/clips/UVImage.h"

#include "platform/drawing/UImaging.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

namespace {

/// 40 by 20: red and green above, yellow and black below.
TVImage& AddQuarters(TVGroup& group) {
    QImage picture(40, 20, kImageFormat);
    const TColor colors[2][2] = {{kRed, kGreen}, {kYellow, kBlack}};
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) picture.setPixelColor(x, y, ToQColor(colors[y / 10][x / 20]));
    }
    SaveImage(ScratchPath("Quarters.png"), picture);
    TVImage& image = group.Add<TVImage>();
    EXPECT_TRUE(image.Load(ScratchPath("Quarters.png")));
    return image;
}

}  // namespace

TEST(Image, CropsTheFlippedPicture) {
    TVGroup root;
    TVImage& image = AddQuarters(root);
    EXPECT_EQ(image.CropRect(), (TRectF{0, 0, 40, 20}));
    image.SetCropRect({0, 0, 30, 16});

    const struct {
        bool flipH, flipV;
        TColor topLeft, bottomRight;
    } cases[] = {{false, false, kRed, kBlack},
                 {true, false, kGreen, kYellow},
                 {false, true, kYellow, kGreen},
                 {true, true, kBlack, kRed}};
    for (const auto& [flipH, flipV, topLeft, bottomRight] : cases) {
        image.FlipH = flipH;
        image.FlipV = flipV;
        const QImage painted = PaintGroup(root, {30, 16});
        EXPECT_EQ(ColorAt(painted, 19, 9), topLeft) << flipH << flipV;
        EXPECT_EQ(ColorAt(painted, 20, 10), bottomRight) << flipH << flipV;
    }
}

TEST(Image, StaysSharpBetweenPixelsUnlessItIsScaled) {
    TVGroup root;
    TVImage& image = AddQuarters(root);
    image.Basic().TranslateX = 0.4f;
    EXPECT_EQ(ColorAt(PaintGroup(root, {40, 20}), 20, 5), kGreen);

    image.Basic().Scale = 1.01f;
    EXPECT_THAT(ColorAt(PaintGroup(root, {40, 20}), 20, 5), ColorNear(MakeColor(102, 77, 0), 8));
}

TEST(Image, ACopySharesThePictureAndOutlivesItsSource) {
    TVGroup root;
    TVImage& image = AddQuarters(root);
    EXPECT_EQ(static_cast<TVImage&>(image.Duplicate()).ResourceImage(), image.ResourceImage());
    root.Delete(image);
    EXPECT_EQ(ColorAt(PaintGroup(root, {40, 20}), 0, 0), kRed);
}
