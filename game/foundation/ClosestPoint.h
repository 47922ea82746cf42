#pragma once
// Closest points of boxes, lines and segments to a point.

#include "game/foundation/Engine.h"

namespace game {

class ClosestPoint {
public:
    // The point of the axis-aligned box nearest to P (P itself when inside).
    static Vector3 PointBounds(const Vector3& P, const Bounds& B);
    // Where the segment from B's centre to P leaves the box, or P itself when inside; B's centre
    // for P at the centre.
    static Vector3 PointBoundsCenter(const Vector3& P, const Bounds& B);
    // Foot of the perpendicular from P on the full line through RayO along RayD (any length; the
    // parameter is not clamped, so points behind the origin count). RayO for a zero RayD.
    static Vector3 PointRay(const Vector3& P, const Vector3& RayO, const Vector3& RayD);
    // The point of the segment S0..S1 nearest to P.
    static Vector3 PointSegment(const Vector3& P, const Vector3& S0, const Vector3& S1);
};

}  // namespace game
