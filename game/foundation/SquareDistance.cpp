/*
 * Subtracts the closest point that ClosestPoint finds and returns SqrMagnitude of the difference,
 * so no square root is taken here.
 */
#include "game/foundation/SquareDistance.h"

#include "game/foundation/ClosestPoint.h"

namespace game {

float SquareDistance::PointRay(const Vector3& P, const Vector3& RayO, const Vector3& RayD) {
    return (P - ClosestPoint::PointRay(P, RayO, RayD)).SqrMagnitude();
}

float SquareDistance::PointSegment(const Vector3& P, const Vector3& S0, const Vector3& S1) {
    return (P - ClosestPoint::PointSegment(P, S0, S1)).SqrMagnitude();
}

}  // namespace game
