/*
 * Turns a world-to-clip matrix into six inward-facing planes of unit normal, then rejects a box or
 * point as soon as one plane has it wholly outside.
 */
#include "engine/render/Frustum.h"

namespace engine {

namespace {

Plane FromRow(Vector4 row) {
    const Vector3 normal(row.x, row.y, row.z);
    const float length = normal.Magnitude();
    Plane plane;
    if (length <= 0.f) {
        // A degenerate projection: a plane everything is inside of.
        plane.normal = Vector3::Up();
        plane.distance = Mathf::Infinity;
        return plane;
    }
    plane.normal = normal / length;
    plane.distance = row.w / length;
    return plane;
}

}  // namespace

Frustum Frustum::FromMatrix(const Matrix4x4& m) {
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    Frustum f;
    // A point is inside on the left when x >= -w in clip space, that is (r3 + r0) . p >= 0; x <= w
    // gives r3 - r0 for the right. The y and z rows work alike.
    f.planes[kLeft] = FromRow(r3 + r0);
    f.planes[kRight] = FromRow(r3 - r0);
    f.planes[kBottom] = FromRow(r3 + r1);
    f.planes[kTop] = FromRow(r3 - r1);
    f.planes[kNear] = FromRow(r3 + r2);
    f.planes[kFar] = FromRow(r3 - r2);
    return f;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Plane& p : planes) {
        // Half the box's size along the plane normal: extents (1, 2, 3) and normal (0, 1, 0) give
        // 2, so a centre 1.5 outside still passes.
        const float reach = bounds.extents.x * Mathf::Abs(p.normal.x) + bounds.extents.y * Mathf::Abs(p.normal.y) +
                            bounds.extents.z * Mathf::Abs(p.normal.z);
        if (p.GetDistanceToPoint(bounds.center) + reach < 0.f) return false;
    }
    return true;
}

bool Frustum::Contains(Vector3 point) const {
    for (const Plane& p : planes)
        if (p.GetDistanceToPoint(point) < 0.f) return false;
    return true;
}

}  // namespace engine
