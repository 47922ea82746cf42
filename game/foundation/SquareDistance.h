#pragma once
// Squared distances of a point to lines and segments.

#include "game/foundation/Engine.h"

namespace game {

class SquareDistance {
public:
    // To the full line through RayO along RayD (see ClosestPoint::PointRay).
    static float PointRay(const Vector3& P, const Vector3& RayO, const Vector3& RayD);
    // To the segment S0..S1.
    static float PointSegment(const Vector3& P, const Vector3& S0, const Vector3& S1);
};

}  // namespace game
