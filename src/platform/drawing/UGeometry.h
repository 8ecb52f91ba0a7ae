// Points, sizes, rectangles and affine transforms. x grows to the right and y downwards.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <optional>

struct TPointF {
    float X = 0;
    float Y = 0;

    static TPointF From(const QPointF& point) { return {static_cast<float>(point.x()), static_cast<float>(point.y())}; }
    QPointF ToQt() const { return {X, Y}; }

    friend constexpr TPointF operator+(TPointF a, TPointF b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr TPointF operator-(TPointF a, TPointF b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr TPointF operator-(TPointF point) { return {-point.X, -point.Y}; }
    friend constexpr TPointF operator*(TPointF point, float factor) { return {point.X * factor, point.Y * factor}; }
    bool operator==(const TPointF&) const = default;
};

struct TSizeF {
    float Width = 0;
    float Height = 0;

    bool operator==(const TSizeF&) const = default;
};

/// The left and top edges lie inside, the right and bottom edges outside. Comparisons are exact.
struct TRectF {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    /// The empty rectangle at `point`.
    static constexpr TRectF At(TPointF point) { return {point.X, point.Y, point.X, point.Y}; }
    static constexpr TRectF FromSize(TPointF topLeft, TSizeF size) {
        return {topLeft.X, topLeft.Y, topLeft.X + size.Width, topLeft.Y + size.Height};
    }
    static constexpr TRectF Around(TPointF center, float radiusX, float radiusY) {
        return {center.X - radiusX, center.Y - radiusY, center.X + radiusX, center.Y + radiusY};
    }
    static TRectF From(const QRectF& rect);
    QRectF ToQt() const { return {QPointF(Left, Top), QPointF(Right, Bottom)}; }

    constexpr float Width() const { return Right - Left; }
    constexpr float Height() const { return Bottom - Top; }
    constexpr TSizeF Size() const { return {Width(), Height()}; }
    constexpr TPointF TopLeft() const { return {Left, Top}; }
    constexpr TPointF TopRight() const { return {Right, Top}; }
    constexpr TPointF BottomLeft() const { return {Left, Bottom}; }
    constexpr TPointF BottomRight() const { return {Right, Bottom}; }
    TPointF CenterPoint() const;

    constexpr bool IsEmpty() const { return Left >= Right || Top >= Bottom; }
    constexpr bool Contains(TPointF point) const { return Contains(point.X, point.Y); }
    constexpr bool Contains(float x, float y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
    /// `rect` may touch every edge.
    bool Contains(const TRectF& rect) const;
    /// Rectangles that only touch do not intersect.
    bool IntersectsWith(const TRectF& rect) const;
    bool operator==(const TRectF&) const = default;

    void SetWidth(float width) { Right = Left + width; }
    void SetHeight(float height) { Bottom = Top + height; }
    void SetTopLeft(TPointF point) { *this = {point.X, point.Y, Right, Bottom}; }
    void SetBottomRight(TPointF point) { *this = {Left, Top, point.X, point.Y}; }

    /// Swaps reversed edges.
    void Normalize();
    /// Moves each edge outwards; negative values shrink.
    void Inflate(float dx, float dy) { Inflate(dx, dy, dx, dy); }
    void Inflate(float left, float top, float right, float bottom);
    void Offset(float dx, float dy) { *this = Shifted(dx, dy); }
    void Intersect(const TRectF& rect) { *this = Intersect(*this, rect); }

    [[nodiscard]] constexpr TRectF Inflated(float dx, float dy) const {
        return {Left - dx, Top - dy, Right + dx, Bottom + dy};
    }
    [[nodiscard]] constexpr TRectF Shifted(float dx, float dy) const {
        return {Left + dx, Top + dy, Right + dx, Bottom + dy};
    }
    /// Edge by edge; `progress` is not clamped.
    [[nodiscard]] TRectF Interpolate(const TRectF& target, float progress) const;
    /// The overlap, or all zeros when there is none.
    [[nodiscard]] static TRectF Intersect(const TRectF& a, const TRectF& b);
    /// The smallest rectangle around both; an empty one does not count.
    [[nodiscard]] static TRectF Union(const TRectF& a, const TRectF& b);
};

struct TRoundedRect {
    TRectF Rect;
    float RadiusX = 0;
    float RadiusY = 0;
};

struct TEllipse {
    TPointF Center;
    float RadiusX = 0;
    float RadiusY = 0;

    constexpr TRectF Bounds() const { return TRectF::Around(Center, RadiusX, RadiusY); }
};

/// An affine transform of row vectors: `a * b` applies `a` first. The default is the identity.
struct TMatrix {
    double M11 = 1, M12 = 0;
    double M21 = 0, M22 = 1;
    double Dx = 0, Dy = 0;

    static constexpr TMatrix Translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static constexpr TMatrix Translation(TPointF offset) { return Translation(offset.X, offset.Y); }
    static TMatrix Scale(double x, double y, TPointF center = {});
    /// Positive degrees turn clockwise on screen. Quarter turns are exact.
    static TMatrix Rotation(double degrees, TPointF center = {});
    QTransform ToQt() const { return {M11, M12, M21, M22, Dx, Dy}; }

    TPointF Map(TPointF point) const;
    /// Without the translation.
    TPointF MapVector(TPointF vector) const;
    /// The smallest rectangle around the mapped corners.
    TRectF MapBounds(const TRectF& rect) const;

    constexpr double Determinant() const { return M11 * M22 - M12 * M21; }
    /// Nothing for a transform that flattens the plane or is not finite.
    std::optional<TMatrix> Inverted() const;
    constexpr bool IsAxisAligned() const { return M12 == 0 && M21 == 0; }

    friend TMatrix operator*(const TMatrix& a, const TMatrix& b);
    bool operator==(const TMatrix&) const = default;
};
