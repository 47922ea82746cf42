#pragma once
// Unit quaternion rotation. Positive angles turn clockwise looking along the axis (left-handed):
// +90 degrees about Up turns Forward into Right. Angles are degrees.

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation by z degrees about Forward, then x about Right, then y about Up (q = qY * qX * qZ).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 eulerDeg) { return Euler(eulerDeg.x, eulerDeg.y, eulerDeg.z); }
    // Inverse of Euler: each angle in [0, 360). At x = +-90 (gimbal lock) z is reported as 0.
    Vector3 EulerAngles() const;

    // Identity for a zero axis; the axis need not be unit length.
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // angleDeg in [0, 360]; axis is unit length, Right for (near) identity.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;
    // Rotation whose Forward maps to forward and whose Up lies as close to up as possible. Identity for a
    // zero forward; when up is parallel to forward, the shortest turn from Forward is used.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Shortest rotation turning direction from into direction to (any lengths).
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Rotation from orthonormal basis vectors (the images of Right, Up and Forward).
    static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Conjugate divided by the squared norm.
    static Quaternion Inverse(Quaternion q);
    // Angle in degrees, [0, 180], of the rotation taking a to b.
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta (negative turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Unit quaternion; Identity when the norm is (near) zero.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }

    // True when a and b are the same rotation within toleranceDeg (q and -q are the same rotation).
    static bool Approximately(Quaternion a, Quaternion b, float toleranceDeg = 1e-3f) {
        return Angle(a, b) <= toleranceDeg;
    }
};

// Composition: (a * b) * v == a * (b * v).
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v (q assumed unit length).
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

// Exact comparison; use Approximately for computed rotations.
constexpr bool operator==(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

} // namespace engine
