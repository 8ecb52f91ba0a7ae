// Outlines to fill, stroke, mask with and hit-test, and the ways to paint them.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <span>
#include <variant>

#include "platform/drawing/UColor.h"
#include "platform/drawing/UGeometry.h"

enum class TLineCap { Flat, Square, Round };
enum class TLineJoin { Miter, Bevel, Round };
enum class TDashStyle { Solid, Dash, Dot, DashDot, DashDotDot };

struct TStroke {
    /// A width of 0 or less draws nothing.
    float Width = 1;
    TLineCap Cap = TLineCap::Flat;
    TLineJoin Join = TLineJoin::Miter;
    /// Dashes have square caps and lengths in multiples of the width.
    TDashStyle Dash = TDashStyle::Solid;
    float MiterLimit = 10;

    bool operator==(const TStroke&) const = default;
};

/// Interpolates colour and alpha apart, and keeps its end colours beyond the two points.
struct TLinearGradient {
    TPointF Start;
    TPointF End;
    TColorF StartColor;
    TColorF EndColor;
};

/// An image repeated in both directions from the origin.
struct TTiledImage {
    QImage Image;
};

using TPaint = std::variant<TColorF, TLinearGradient, TTiledImage>;

struct TTriangle {
    TPointF A, B, C;
};

enum class TSweep { Clockwise, CounterClockwise };
enum class TArcSize { Small, Large };

/// Any number of open or closed figures, filled by the even-odd rule unless told otherwise.
class TShape {
public:
    TShape() = default;
    explicit TShape(const QPainterPath& path) : FPath(path) {}
    TShape(const TRectF& rect);
    TShape(const TRoundedRect& rect);
    TShape(const TEllipse& ellipse);

    TShape& MoveTo(TPointF point);
    TShape& LineTo(TPointF point);
    TShape& QuadraticTo(TPointF control, TPointF end);
    /// An elliptical arc from the current point. Radii too small to reach `end` grow until they do.
    TShape& ArcTo(TPointF end, TSizeF radii, TSweep sweep, TArcSize size);
    TShape& Close();
    /// Appends the figures of `shape`; where they overlap these, the fill has a hole.
    TShape& Add(const TShape& shape);
    /// Fills by the non-zero rule: an outline that crosses itself leaves no hole.
    TShape& UseWindingFill();

    [[nodiscard]] TShape Transformed(const TMatrix& matrix) const;
    /// One outline around both, its curves as smooth as those it was made from.
    [[nodiscard]] TShape United(const TShape& shape) const;
    [[nodiscard]] TShape Subtracted(const TShape& shape) const;
    /// The area that `stroke` covers.
    [[nodiscard]] TShape Widened(const TStroke& stroke) const;

    bool IsEmpty() const { return FPath.isEmpty(); }
    TRectF Bounds() const;
    bool FillContains(TPointF point) const;
    bool StrokeContains(TPointF point, const TStroke& stroke) const;
    bool Intersects(const TShape& shape) const;

    const QPainterPath& Path() const { return FPath; }

private:
    QPainterPath FPath;
};
