/*
 * Decides whether a world point is inside a collider by bringing the point into the local space of
 * a transform and comparing it there with the collider's own numbers. The overloads without a
 * transform pass on the collider's own, so each shape has its test in one place.
 */
#include "game/foundation/ColliderUtils.h"

#include "game/foundation/SquareDistance.h"

namespace game {

namespace {
Vector3 LocalPoint(const Vector3& point, const Transform& transform) {
    return transform.WorldToLocalMatrix().MultiplyPoint3x4(point);
}
}  // namespace

bool ColliderUtils::PointInCollider(const Vector3& Point, const BoxCollider& Box) {
    return PointInCollider(Point, Box, Box.GetTransform());
}

bool ColliderUtils::PointInCollider(const Vector3& Point, const BoxCollider& Box,
                                    const Transform& BoxTransform) {
    // With the offset taken from the centre, one comparison per axis covers both faces: a size of
    // 2 accepts offsets from -1 to 1.
    const Vector3 q = LocalPoint(Point, BoxTransform) - Box.Center();
    const Vector3 e = Box.Size() * 0.5f;
    return Mathf::Abs(q.x) <= e.x && Mathf::Abs(q.y) <= e.y && Mathf::Abs(q.z) <= e.z;
}

bool ColliderUtils::PointInCollider(const Vector3& Point, const CapsuleCollider& Capsule) {
    return PointInCollider(Point, Capsule, Capsule.GetTransform());
}

bool ColliderUtils::PointInCollider(const Vector3& Point, const CapsuleCollider& Capsule,
                                    const Transform& CapsuleTransform) {
    const float radius = Capsule.Radius();
    // Half the straight part: the height includes a cap of the radius at each end.
    const float h = Mathf::Max(0.0f, Capsule.Height() * 0.5f - radius);
    Vector3 axis = Vector3::Zero();
    // The clamp keeps the direction a valid index. Height 2 and radius 0.5 give h = 0.5, so the
    // segment ends lie 0.5 from the centre and the caps reach 1.
    axis[Mathf::Clamp(Capsule.Direction(), 0, 2)] = h;
    const Vector3 c = Capsule.Center();
    return SquareDistance::PointSegment(LocalPoint(Point, CapsuleTransform), c - axis, c + axis) <=
           radius * radius;
}

bool ColliderUtils::PointInCollider(const Vector3& Point, const SphereCollider& Sphere) {
    return PointInCollider(Point, Sphere, Sphere.GetTransform());
}

bool ColliderUtils::PointInCollider(const Vector3& Point, const SphereCollider& Sphere,
                                    const Transform& SphereTransform) {
    const float r = Sphere.Radius();
    // Comparing squares avoids a square root.
    return (LocalPoint(Point, SphereTransform) - Sphere.Center()).SqrMagnitude() <= r * r;
}

}  // namespace game
