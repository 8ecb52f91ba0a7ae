// What a canvas draws with: a pen, a solid brush, a gradient and a font. All four are plain settings.
#pragma once

#include <QString>

#include "platform/base/UEnumSet.h"
#include "platform/drawing/UShape.h"

/// A clear brush fills nothing.
enum class TBrushStyle { Solid, Clear };
using TPenStyle = TDashStyle;

enum class TFontFlag { Bold, Italic, Underline, StrikeOut };
using TFontStyles = TEnumSet<TFontFlag>;

struct TD2DBrush {
    TColor Color = kWhite;
    float Opacity = 1;
    TBrushStyle Style = TBrushStyle::Solid;

    TColorF Handle() const { return ToColorF(Color, Opacity); }
};

struct TD2DGradientBrush {
    TColor StartColor = kWhite;
    float StartOpacity = 1;
    TColor EndColor = kBlack;
    float EndOpacity = 1;
    TPointF StartPoint;
    TPointF EndPoint;

    TLinearGradient Handle() const;
};

struct TD2DPen {
    TColor Color = kBlack;
    float Opacity = 1;
    TPenStyle Style = TPenStyle::Solid;
    float Width = 1;

    TColorF Handle() const { return ToColorF(Color, Opacity); }
    /// Flat ends and mitred joins.
    TStroke StrokeStyle() const;
};

struct TD2DFont {
    TColor Color = kBlack;
    float Opacity = 1;
    QString Name = QStringLiteral("Segoe UI");
    /// The character height in pixels, written negative.
    int Height = -11;
    TFontStyles Style;

    TColorF Ink() const { return ToColorF(Color, Opacity); }
    /// In points.
    int Size() const;
    void SetSize(int size);
    /// The height that text is set in: `Height`, by way of whole points.
    int PixelSize() const;
};
