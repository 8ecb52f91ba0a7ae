#include "foundation/canvas/UD2DUtils.h"

#include <cstring>

#include "platform/base/UNumbers.h"
#include "platform/drawing/UImaging.h"

namespace {

constexpr double kPointsPerInch = 72;

TPointF PointOnCircle(TPointF center, float radius, double degrees) {
    return center + TMatrix::Rotation(degrees).Map({radius, 0});
}

}  // namespace

QImage CreateBitmapFromBits(int width, int height, const void* bits) {
    QImage bitmap(width, height, kImageFormat);
    if (bitmap.isNull()) return {};
    if (bits)
        std::memcpy(bitmap.bits(), bits, bitmap.sizeInBytes());
    else
        bitmap.fill(0);
    return bitmap;
}

TShape CreatePolygonGeometry(const std::vector<TPointF>& points) {
    return CreatePolylineGeometry(points).Close();
}

TShape CreatePolylineGeometry(const std::vector<TPointF>& points) {
    TShape shape;
    if (points.empty()) return shape;
    shape.MoveTo(points.front());
    for (const TPointF point : std::span(points).subspan(1)) shape.LineTo(point);
    return shape;
}

TShape CreateArcGeometry(float startAngle, float endAngle, TPointF center, float radius) {
    const double span = std::abs(double{endAngle} - startAngle);
    // The ends of a whole turn coincide, and so do not tell which circle joins them.
    if (span == 360) return TEllipse{center, radius, radius};

    const TSweep sweep = startAngle == 360.0 - endAngle ? TSweep::CounterClockwise : TSweep::Clockwise;
    const TSizeF radii{radius, radius};
    TShape arc;
    arc.MoveTo(PointOnCircle(center, radius, startAngle));
    // Nearly coinciding ends place the circle badly too, so a long arc goes by way of its middle.
    if (span > 180 && span < 360 && endAngle > startAngle && sweep == TSweep::Clockwise) {
        arc.ArcTo(PointOnCircle(center, radius, startAngle + span / 2), radii, sweep, TArcSize::Small);
        return arc.ArcTo(PointOnCircle(center, radius, endAngle), radii, sweep, TArcSize::Small);
    }
    return arc.ArcTo(PointOnCircle(center, radius, endAngle), radii, sweep,
                     span > 180 ? TArcSize::Large : TArcSize::Small);
}

TColorF ColorToD2DColor(TColor color) {
    return ToColorF(color);
}

TColor D2DColorToColor(const TColorF& color) {
    return MakeColor(Round(color.R * 255.0), Round(color.G * 255.0), Round(color.B * 255.0));
}

float PointsToPixels(float size, float dpi) {
    return static_cast<float>(Round(size / kPointsPerInch * dpi));
}

float PixelsToPoints(float pixels, float dpi) {
    return static_cast<float>(Round(pixels * kPointsPerInch / dpi));
}
