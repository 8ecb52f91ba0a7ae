// Point and angle geometry for hit tests and handles. Angles are degrees: 0 points right and 90 down.
#pragma once

#include "platform/drawing/UGeometry.h"

float PointDistance(TPointF p1, TPointF p2);
TPointF PointMiddle(TPointF p1, TPointF p2);
TPointF PointAtAngle(TPointF center, float distance, float angleDeg);
/// The direction from `p1` to `p2`, from 0 to 360.
float PointAngle(TPointF p1, TPointF p2);
/// Corrects by one turn each way at most; 360 stays 360.
float NormalizeAngle(float deg);

/// The edge is inside.
bool IsPointInCircle(TPointF center, float radius, TPointF p);
/// Both edges of the ring are inside.
bool IsPointOnRing(TPointF center, float radius, TPointF p, float tolerance);
/// Strictly within `tolerance` across the segment and beyond its ends. A negative tolerance counts as 1.
bool IsPointOnSegment(TPointF p, TPointF a, TPointF b, float tolerance);
