#include "platform/drawing/UGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/UNumbers.h"

namespace {

float Mix(double from, double to, double progress) {
    return static_cast<float>(from + (to - from) * progress);
}

TMatrix About(TPointF center, const TMatrix& transform) {
    return TMatrix::Translation(-center) * transform * TMatrix::Translation(center);
}

}  // namespace

TRectF TRectF::From(const QRectF& rect) {
    const TPointF topLeft = TPointF::From(rect.topLeft());
    const TPointF bottomRight = TPointF::From(rect.bottomRight());
    return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

TPointF TRectF::CenterPoint() const {
    return {Mix(Left, Right, 0.5), Mix(Top, Bottom, 0.5)};
}

bool TRectF::Contains(const TRectF& rect) const {
    return rect.Left >= Left && rect.Right <= Right && rect.Top >= Top && rect.Bottom <= Bottom;
}

bool TRectF::IntersectsWith(const TRectF& rect) const {
    return rect.Right > Left && Right > rect.Left && rect.Bottom > Top && Bottom > rect.Top;
}

void TRectF::Normalize() {
    if (Top > Bottom) std::swap(Top, Bottom);
    if (Left > Right) std::swap(Left, Right);
}

void TRectF::Inflate(float left, float top, float right, float bottom) {
    *this = {Left - left, Top - top, Right + right, Bottom + bottom};
}

TRectF TRectF::Interpolate(const TRectF& target, float progress) const {
    return {Mix(Left, target.Left, progress), Mix(Top, target.Top, progress), Mix(Right, target.Right, progress),
            Mix(Bottom, target.Bottom, progress)};
}

TRectF TRectF::Intersect(const TRectF& a, const TRectF& b) {
    const TRectF overlap{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                         std::min(a.Bottom, b.Bottom)};
    return overlap.IsEmpty() ? TRectF{} : overlap;
}

TRectF TRectF::Union(const TRectF& a, const TRectF& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

TMatrix TMatrix::Scale(double x, double y, TPointF center) {
    return About(center, {x, 0, 0, y, 0, 0});
}

TMatrix TMatrix::Rotation(double degrees, TPointF center) {
    double sine = std::sin(DegToRad(degrees));
    double cosine = std::cos(DegToRad(degrees));
    if (std::fmod(degrees, 90) == 0) {
        sine = std::round(sine);
        cosine = std::round(cosine);
    }
    return About(center, {cosine, sine, -sine, cosine, 0, 0});
}

TPointF TMatrix::Map(TPointF point) const {
    return TPointF::From({point.X * M11 + point.Y * M21 + Dx, point.X * M12 + point.Y * M22 + Dy});
}

TPointF TMatrix::MapVector(TPointF vector) const {
    return TMatrix{M11, M12, M21, M22, 0, 0}.Map(vector);
}

TRectF TMatrix::MapBounds(const TRectF& rect) const {
    const TPointF a = Map(rect.TopLeft()), b = Map(rect.TopRight());
    const TPointF c = Map(rect.BottomLeft()), d = Map(rect.BottomRight());
    const auto [left, right] = std::minmax({a.X, b.X, c.X, d.X});
    const auto [top, bottom] = std::minmax({a.Y, b.Y, c.Y, d.Y});
    return {left, top, right, bottom};
}

std::optional<TMatrix> TMatrix::Inverted() const {
    const double determinant = Determinant();
    if (!std::isnormal(determinant) || !std::isfinite(Dx) || !std::isfinite(Dy)) return std::nullopt;
    return Translation(-Dx, -Dy) *
           TMatrix{M22 / determinant, -M12 / determinant, -M21 / determinant, M11 / determinant, 0, 0};
}

TMatrix operator*(const TMatrix& a, const TMatrix& b) {
    return {a.M11 * b.M11 + a.M12 * b.M21, a.M11 * b.M12 + a.M12 * b.M22,      a.M21 * b.M11 + a.M22 * b.M21,
            a.M21 * b.M12 + a.M22 * b.M22, a.Dx * b.M11 + a.Dy * b.M21 + b.Dx, a.Dx * b.M12 + a.Dy * b.M22 + b.Dy};
}
