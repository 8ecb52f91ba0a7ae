#include "foundation/math/UUtilsTrigonometry.h"

#include <cmath>

#include "platform/base/UNumbers.h"

namespace {

/// In double precision.
QPointF Between(TPointF from, TPointF to) {
    return to.ToQt() - from.ToQt();
}

double RadiansOf(const QPointF& vector) {
    return std::atan2(vector.y(), vector.x());
}

}  // namespace

float PointDistance(TPointF p1, TPointF p2) {
    const QPointF vector = Between(p1, p2);
    return static_cast<float>(std::hypot(vector.x(), vector.y()));
}

TPointF PointMiddle(TPointF p1, TPointF p2) {
    return TPointF::From((p1.ToQt() + p2.ToQt()) / 2);
}

TPointF PointAtAngle(TPointF center, float distance, float angleDeg) {
    const double radians = static_cast<float>(DegToRad(angleDeg));
    return TPointF::From(center.ToQt() + distance * QPointF(std::cos(radians), std::sin(radians)));
}

float PointAngle(TPointF p1, TPointF p2) {
    return NormalizeAngle(static_cast<float>(RadToDeg(RadiansOf(Between(p1, p2)))));
}

float NormalizeAngle(float deg) {
    if (deg < 0) deg += 360;
    return deg > 360 ? deg - 360 : deg;
}

bool IsPointInCircle(TPointF center, float radius, TPointF p) {
    return radius >= PointDistance(center, p);
}

bool IsPointOnRing(TPointF center, float radius, TPointF p, float tolerance) {
    const double distance = PointDistance(center, p);
    return distance + tolerance >= radius && radius >= distance - tolerance;
}

bool IsPointOnSegment(TPointF p, TPointF a, TPointF b, float tolerance) {
    if (tolerance < 0) tolerance = 1;
    const double angle = RadiansOf(Between(a, b));
    const QPointF direction(std::cos(angle), std::sin(angle));
    const auto project = [a](TPointF point, const QPointF& axis) {
        return static_cast<float>(QPointF::dotProduct(Between(a, point), axis));
    };
    const float along = project(p, direction);
    const float across = project(p, {-direction.y(), direction.x()});
    return std::abs(across) < tolerance && -tolerance < along && along < project(b, direction) + tolerance;
}
