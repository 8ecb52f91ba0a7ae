#include "platform/drawing/UImageEffects.h"

#include "support/UTestDrawing.h"
#include "support/UTestSupport.h"

namespace {

TPicture Block(const QRect& pixels, const QColor& color = Qt::white, double pixelRatio = 1) {
    return {SolidImage(pixels.size(), color), pixels.topLeft(), pixelRatio};
}

QColor ColorOn(const TPicture& picture, int x, int y) {
    const QPoint point(x, y);
    return picture.Pixels().contains(point) ? picture.Image.pixelColor(point - picture.Origin) : Qt::transparent;
}

/// The alpha, `distance` outside a blurred edge.
double GaussianEdge(double distance, double deviation) {
    return 255 * std::erfc(distance / deviation / std::numbers::sqrt2) / 2;
}

constexpr TRectF kEverywhere{-1000, -1000, 1000, 1000};

}  // namespace

TEST(Blur, FollowsTheGaussianAndLosesNothing) {
    for (const auto& [deviation, ratio] : {std::pair{1.5f, 1.0}, {4.0f, 1.0}, {4.0f, 2.0}, {20.0f, 1.0}}) {
        const TPicture blurred = GaussianBlur(Block({100, 50, 203, 201}, Qt::white, ratio), deviation);
        EXPECT_NEAR(InkedArea(blurred.Image), 203 * 201, 30);
        EXPECT_EQ(ColorOn(blurred, 200, 150), Qt::white);
        for (int i = -30; i < 30; ++i) {
            const double expected = GaussianEdge(i + 0.5, deviation * ratio);
            EXPECT_NEAR(ColorOn(blurred, 99 - i, 150).alpha(), expected, 4) << deviation << " " << i;
            EXPECT_NEAR(ColorOn(blurred, 200, 251 + i).alpha(), expected, 4) << deviation << " " << i;
        }
    }
}

TEST(Blur, ADirectionalOneSpreadsAlongItsAxisOnlyAndFadesInSmoothly) {
    const TPicture block = Block({0, 0, 30, 30});
    const QRect across = DirectionalBlur(block, 5, TBlurAxis::Horizontal).Pixels();
    EXPECT_EQ(across, QRect(-15, 0, 60, 30));
    EXPECT_EQ(DirectionalBlur(block, 5, TBlurAxis::Vertical).Pixels(), QRect(0, -15, 30, 60));

    int previous = 0;
    for (int tenths = 0; tenths < 30; ++tenths) {
        const int alpha = ColorOn(DirectionalBlur(block, tenths / 10.0f, TBlurAxis::Horizontal), -1, 5).alpha();
        EXPECT_THAT(alpha - previous, testing::AllOf(testing::Ge(0), testing::Le(14))) << tenths;
        previous = alpha;
    }
}

TEST(DropShadow, LiesTintedAndShiftedUnderThePicture) {
    const TPicture sharp = DropShadow(Block({10, 10, 20, 20}, Qt::white, 2), {1, 0, 0, 0.5f}, 0, {2.25f, -2});
    EXPECT_EQ(ColorOn(sharp, 20, 20), Qt::white);
    EXPECT_EQ(ColorOn(sharp, 33, 6), QColor(255, 0, 0, 128));
    EXPECT_EQ(ColorOn(sharp, 34, 6).alpha(), 64);
    EXPECT_EQ(ColorOn(sharp, 33, 5).alpha(), 0);
    EXPECT_EQ(ColorOn(sharp, 33, 26).alpha(), 0);

    const TPicture soft = Shadow(Block({0, 0, 70, 70}), {}, 3, {10, 0});
    for (int x = 0; x < 20; ++x) EXPECT_NEAR(ColorOn(soft, x, 35).alpha(), GaussianEdge(9.5 - x, 3), 4);
}

TEST(ColorEffects, GiveTheirFormulasWhateverTheAlpha) {
    const struct {
        TPicture (*effect)(const TPicture&, float);
        float amount;
        TColor expected;
    } cases[] = {
        {AdjustBrightness, 0.3f, MakeColor(219, 148, 105)}, {AdjustBrightness, -0.2f, MakeColor(191, 64, 0)},
        {AdjustContrast, 1, MakeColor(255, 77, 0)},         {AdjustContrast, -0.5f, MakeColor(166, 115, 84)},
        {AdjustSaturation, 0, MakeColor(119, 119, 119)},    {AdjustSaturation, 0.5f, MakeColor(204, 102, 40)},
        {AdjustSaturation, 1, MakeColor(255, 85, 0)},
    };
    for (const int alpha : {255, 160}) {
        for (const auto& [effect, amount, expected] : cases) {
            const QColor color = ColorOn(effect(Block({5, 5, 19, 2}, QColor(204, 102, 40, alpha)), amount), 6, 6);
            EXPECT_THAT(FromQColor(color), ColorNear(expected, alpha == 255 ? 1 : 3)) << amount;
            EXPECT_EQ(color.alpha(), alpha);
        }
    }
}

TEST(ChromaKey, RemovesOnlyWhatIsNearTheKey) {
    const struct {
        QColor color;
        float tolerance;
        bool removed;
    } cases[] = {{{0, 255, 0}, 0, true},     {{0, 255, 0, 90}, 0, true},  {{0, 250, 0}, 0, false},
                 {{0, 177, 64}, 0.5f, true}, {{70, 90, 70}, 0.5f, false}, {{230, 180, 150}, 0.5f, false}};
    for (const auto& [color, tolerance, removed] : cases)
        EXPECT_EQ(ColorOn(ChromaKey(Block({0, 0, 9, 1}, color), 0x00FF00, tolerance), 0, 0).alpha(),
                  removed ? 0 : color.alpha());
}

TEST(AffineTransform, WorksInLogicalPixelsAndOnlyWhereItShows) {
    const TPicture block = Block({20, 20, 40, 20}, Qt::white, 2);
    EXPECT_EQ(AffineTransform(block, TMatrix::Translation(5, -3), kEverywhere).Pixels(), QRect(30, 14, 40, 20));
    EXPECT_EQ(AffineTransform(block, TMatrix::Scale(500, 500, {20, 15}), {0, 0, 50, 40}).Pixels(),
              QRect(0, 0, 100, 80));
    EXPECT_EQ(Crop(block, {0, 0, 15, 100}).Pixels(), QRect(20, 20, 10, 20));

    const TPicture turned = AffineTransform(block, TMatrix::Rotation(90, {20, 15}), kEverywhere);
    EXPECT_EQ(turned.Pixels(), QRect(30, 10, 20, 40));
    EXPECT_NEAR(InkedArea(turned.Image), 800, 1);
    EXPECT_NEAR(ColorOn(AffineTransform(block, TMatrix::Translation(0.25, 0), kEverywhere), 60, 25).alpha(), 128, 1);
}

TEST(ImageEffects, SurviveEmptyPicturesAndAbsurdSettings) {
    for (const TPicture& picture : {TPicture{}, Block({0, 0, 3, 2})}) {
        for (const float value : {-1e30f, NAN, INFINITY}) {
            const TPicture results[] = {
                DirectionalBlur(picture, value, TBlurAxis::Vertical),
                DropShadow(picture, {value, 0, 0, 1}, 1, {value, 0}),
                AdjustSaturation(AdjustContrast(AdjustBrightness(picture, value), value), value),
                ChromaKey(picture, kRed, value),
                AffineTransform(picture, TMatrix::Translation(value, 0), kEverywhere),
                AffineTransform(picture, TMatrix::Scale(value, 1), kEverywhere),
                Crop(picture, {0, 0, value, value}),
            };
            for (const TPicture& result : results) EXPECT_LT(result.Image.sizeInBytes(), 1 << 20);
        }
    }
}
