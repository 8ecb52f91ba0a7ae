#include "controls/gauges/UVMeter.h"
#include "controls/gauges/UVProgressCircle.h"
#include "foundation/math/UUtilsTrigonometry.h"
#include "support/widgets/UTestWindow.h"

namespace {

using Gauges = TWindowTest;

TColor ColorOnCircle(QWidget& gauge, TPointF center, float radius, float degrees) {
    return ColorAt(gauge, (PointAtAngle(center, radius, degrees).ToQt() - QPointF(0.5, 0.5)).toPoint());
}

TEST_F(Gauges, MeterLeavesAGapBehindItsNeedle) {
    auto& meter = Add<TVMeter>();
    EXPECT_EQ(meter.size(), QSize(80, 48));
    meter.SetValue(150);
    EXPECT_EQ(meter.Value(), 100);

    meter.SetValue(50);
    const std::pair<int, TColor> cases[] = {{200, kSilver}, {255, kWhite}, {270, kBlack}, {300, kSilver}};
    for (const auto& [degrees, color] : cases) {
        EXPECT_THAT(ColorOnCircle(meter, {40, 40}, 34, degrees), ColorNear(color, 25)) << degrees;
    }
}

TEST_F(Gauges, ProgressCircleWritesItsPercentage) {
    auto& circle = Add<TVProgressCircle>();
    const struct {
        float Position;
        int Max, Digits;
        const char* Text;
    } cases[] = {{50, 100, 1, "50.0%"},    {33.5f, 100, 0, "34%"}, {32.5f, 100, 0, "32%"},
                 {500, 200, 2, "100.00%"}, {NAN, 100, 0, "0%"},    {5, 0, 0, "0%"}};
    for (const auto& [position, max, digits, text] : cases) {
        circle.SetMax(max);
        circle.SetDigits(digits);
        circle.SetPosition(position);
        EXPECT_EQ(circle.Text(), text);
    }
}

TEST_F(Gauges, ProgressCircleFillsClockwiseFromTheTop) {
    auto& circle = Add<TVProgressCircle>();
    circle.SetArcColor(kRed);
    circle.SetCircleColor(kGray);
    const std::pair<int, TColor> cases[] = {{265, kGray}, {275, kRed}, {85, kRed}, {95, kGray}};
    for (const auto& [degrees, color] : cases)
        EXPECT_EQ(ColorOnCircle(circle, {60, 60}, 48, degrees), color) << degrees;
}

}  // namespace
