#pragma once
// Infinite plane: the points p with Dot(normal, p) + distance == 0; normal is unit length and points
// to the positive side.

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.0f;

    constexpr Plane() = default;
    // Plane through point; normal is normalised.
    Plane(Vector3 normalValue, Vector3 point)
        : normal(normalValue.Normalized()), distance(-Vector3::Dot(normal, point)) {}
    // normal is normalised; distanceValue is used as given.
    Plane(Vector3 normalValue, float distanceValue) : normal(normalValue.Normalized()), distance(distanceValue) {}
    // Through three points; seen from the positive side they run clockwise (left-handed), i.e.
    // normal = Normalize(Cross(b - a, c - a)).
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a)) {}

    // Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    // True on the positive side (strictly).
    constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    // True when both points are on the positive side, or both are not.
    constexpr bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    constexpr Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    // Same plane facing the other way.
    constexpr Plane Flipped() const {
        Plane flipped;
        flipped.normal = -normal;
        flipped.distance = -distance;
        return flipped;
    }

    // Distance along the ray to the plane in enter. Returns false when the ray is parallel (enter = 0)
    // or the plane lies behind the origin (enter negative).
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (Mathf::Approximately(along, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

} // namespace engine
