// The font of a control, colour included, and the measuring of text in it.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include "platform/drawing/UColor.h"
#include "platform/text/UFonts.h"

struct TControlFont {
    QString Name = kDefaultFontFamily;
    /// The character height in pixels, without the leading.
    int Size = 11;
    TColor Color = kBlack;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    static TControlFont Icons(int size, TColor color = kBlack) { return {kIconFontFamily, size, color}; }
    [[nodiscard]] TControlFont WithColor(TColor color) const;
    /// At the size that makes a whole line `height` pixels high.
    [[nodiscard]] TControlFont WithLineHeight(int height) const;

    QFont ToQt() const;
    /// With the leading.
    int LineHeight() const;
    int TextWidth(const QString& text) const;
    /// Of a single line.
    QSize TextSize(const QString& text) const { return {TextWidth(text), LineHeight()}; }

    bool operator==(const TControlFont&) const = default;
};

/// The `Size` of a font given in points.
constexpr int FontSizeOfPoints(int points) {
    return (points * 96 + 36) / 72;
}
