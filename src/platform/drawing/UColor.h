// Colours as files and panels hold them (0xBBGGRR), and as drawing needs them.
#pragma once

#include <QColor>
#include <cstdint>

using TColor = std::int32_t;

constexpr TColor kNoColor = 0x1FFFFFFF;
constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kGray = 0x808080;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kMaroon = 0x000080;
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kGreen = 0x008000;
constexpr TColor kTeal = 0x808000;

// The application style is the same on every desktop, so its colours are constants too.
constexpr TColor kHighlightColor = 0xD77800;
constexpr TColor kButtonFaceColor = 0xF0F0F0;

constexpr int RedOf(TColor color) {
    return color & 0xFF;
}

constexpr int GreenOf(TColor color) {
    return color >> 8 & 0xFF;
}

constexpr int BlueOf(TColor color) {
    return color >> 16 & 0xFF;
}

/// Keeps the low eight bits of each channel.
constexpr TColor MakeColor(int red, int green, int blue) {
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

/// Channels from 0 to 1, not premultiplied.
struct TColorF {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    /// Channels outside 0..1 are clamped.
    QColor ToQt() const;
    bool operator==(const TColorF&) const = default;
};

constexpr TColorF kTransparent{0, 0, 0, 0};

/// `kNoColor` is transparent whatever the opacity.
TColorF ToColorF(TColor color, float opacity = 1);
QColor ToQColor(TColor color, float opacity = 1);
TColor FromQColor(const QColor& color);

/// Lighter for a positive `amount`, darker for a negative one: the luminance moves on an integer scale of 0 to 240.
TColor AdjustLuma(TColor color, int amount);
