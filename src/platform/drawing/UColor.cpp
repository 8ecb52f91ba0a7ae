#include "platform/drawing/UColor.h"

#include <algorithm>

#include "platform/base/UNumbers.h"

namespace {

constexpr int kHlsMax = 240;
constexpr int kRgbMax = 255;
constexpr int kHueSector = kHlsMax / 6;

struct THls {
    int Hue = 0;
    int Luminance = 0;
    int Saturation = 0;
};

constexpr int DivideRounded(int dividend, int divisor) {
    return (dividend + divisor / 2) / divisor;
}

THls ToHls(TColor color) {
    const int red = RedOf(color), green = GreenOf(color), blue = BlueOf(color);
    const auto [low, high] = std::minmax({red, green, blue});
    const int sum = high + low, spread = high - low;
    const int luminance = DivideRounded(sum * kHlsMax, 2 * kRgbMax);
    if (spread == 0) return {.Luminance = luminance};

    const int saturation = DivideRounded(spread * kHlsMax, luminance <= kHlsMax / 2 ? sum : 2 * kRgbMax - sum);
    const auto lack = [&, high = high](int channel) { return DivideRounded((high - channel) * kHueSector, spread); };
    const int hue = red == high     ? lack(blue) - lack(green)
                    : green == high ? 2 * kHueSector + lack(red) - lack(blue)
                                    : 4 * kHueSector + lack(green) - lack(red);
    return {(hue + kHlsMax) % kHlsMax, luminance, saturation};
}

/// One channel on the HLS scale: a trapezoid over the hue circle between `low` and `high`.
int ChannelAt(int hue, int low, int high) {
    hue = (hue + kHlsMax) % kHlsMax;
    if (hue < kHueSector) return low + DivideRounded((high - low) * hue, kHueSector);
    if (hue < 3 * kHueSector) return high;
    if (hue < 4 * kHueSector) return low + DivideRounded((high - low) * (4 * kHueSector - hue), kHueSector);
    return low;
}

TColor FromHls(const THls& hls) {
    const auto [hue, luminance, saturation] = hls;
    if (saturation == 0) {
        const int gray = luminance * kRgbMax / kHlsMax;
        return MakeColor(gray, gray, gray);
    }
    const int high = luminance <= kHlsMax / 2 ? DivideRounded(luminance * (kHlsMax + saturation), kHlsMax)
                                              : luminance + saturation - DivideRounded(luminance * saturation, kHlsMax);
    const int low = 2 * luminance - high;
    const auto channel = [&](int at) { return DivideRounded(ChannelAt(at, low, high) * kRgbMax, kHlsMax); };
    return MakeColor(channel(hue + 2 * kHueSector), channel(hue), channel(hue - 2 * kHueSector));
}

/// NaN counts as 0.
float ToUnit(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

}  // namespace

QColor TColorF::ToQt() const {
    return QColor::fromRgbF(ToUnit(R), ToUnit(G), ToUnit(B), ToUnit(A));
}

TColorF ToColorF(TColor color, float opacity) {
    return {RedOf(color) / 255.0f, GreenOf(color) / 255.0f, BlueOf(color) / 255.0f, color == kNoColor ? 0 : opacity};
}

QColor ToQColor(TColor color, float opacity) {
    QColor result(RedOf(color), GreenOf(color), BlueOf(color));
    result.setAlphaF(color == kNoColor ? 0 : ToUnit(opacity));
    return result;
}

TColor FromQColor(const QColor& color) {
    return MakeColor(color.red(), color.green(), color.blue());
}

TColor AdjustLuma(TColor color, int amount) {
    if (amount == 0) return color;
    THls hls = ToHls(color);
    hls.Luminance = Clamp(hls.Luminance + amount, 0, kHlsMax);
    return FromHls(hls);
}
