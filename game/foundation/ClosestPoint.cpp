#include "game/foundation/ClosestPoint.h"

namespace game {

Vector3 ClosestPoint::PointBounds(const Vector3& P, const Bounds& B) {
    Vector3 result = P;
    for (int i = 0; i < 3; ++i) {
        const float d = P[i] - B.center[i];
        result[i] = P[i] - Mathf::Sign(d) * Mathf::Max(0.0f, Mathf::Abs(d) - B.extents[i]);
    }
    return result;
}

Vector3 ClosestPoint::PointBoundsCenter(const Vector3& P, const Bounds& B) {
    const Vector3 d = P - B.center;
    // The fraction of d that stays inside, per axis; an axis along which P does not move away
    // from the centre sets no limit.
    float inside = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        const float ad = Mathf::Abs(d[i]);
        if (ad > 0.0f) inside = Mathf::Min(inside, B.extents[i] / ad);
    }
    return P - d * Mathf::Max(0.0f, 1.0f - inside);
}

Vector3 ClosestPoint::PointRay(const Vector3& P, const Vector3& RayO, const Vector3& RayD) {
    const float dd = RayD.SqrMagnitude();
    if (dd == 0.0f) return RayO;
    return RayO + RayD * (Vector3::Dot(RayD, P - RayO) / dd);
}

Vector3 ClosestPoint::PointSegment(const Vector3& P, const Vector3& S0, const Vector3& S1) {
    const Vector3 v = S1 - S0;
    const float k = Vector3::Dot(P - S0, v);
    if (k <= 0.0f) return S0;
    const float vv = v.SqrMagnitude();
    if (k < vv) return S0 + v * (k / vv);
    return S1;
}

}  // namespace game
