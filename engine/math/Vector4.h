/*
 * Gives four-component float arithmetic as a value type passed by copy, with w treated like the
 * other three components throughout. Lengths, distances, steps and angles are therefore truly
 * four-dimensional, not those of the xyz part. Normalized, Distance, MoveTowards and
 * ClampMagnitude build on the magnitude functions, and Angle and Reflect on Dot. Conversion to and
 * from Vector3 is explicit: a constructor takes the missing w, and ToVector3 discards it.
 */
#pragma once
// 4D vector: homogeneous coordinates and matrix rows/columns.

#include <cassert>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // In homogeneous coordinates wValue 1 makes a point, which a translation matrix moves, and 0 a
    // direction, which it leaves alone.
    constexpr Vector4(const Vector3& v, float wValue) : x(v.x), y(v.y), z(v.z), w(wValue) {}

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // index 0 = x ... 3 = w.
    constexpr float& operator[](int index) {
        // With NDEBUG defined the check disappears, and an index outside 0..3 then falls through
        // to w.
        assert(index >= 0 && index < 4);
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 4);
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }

    // Drops w (no perspective divide).
    constexpr Vector3 ToVector3() const { return {x, y, z}; }

    // (1, 2, 2, 4) gives 1 + 4 + 4 + 16 = 25 and so length 5. For a point with w = 1 the result is
    // not its distance from the origin.
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Unit vector, or zero when the magnitude is <= 1e-5.
    Vector4 Normalized() const {
        float mag = Magnitude();
        // w is divided as well, so (1, 2, 2, 4) becomes (0.2, 0.4, 0.4, 0.8). A NaN length fails
        // the comparison and gives zero.
        return mag > 1e-5f ? Vector4(x / mag, y / mag, z / mag, w / mag) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).Magnitude();
    }
    // t outside [0, 1] extrapolates: from x = 0 to x = 10, t = 1.5 gives x = 15. Lerp clamps t
    // first and so stays between the ends.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        Vector4 delta(target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w);
        float sqr = delta.SqrMagnitude();
        // The first test prevents a division by zero when already at target. A negative step skips
        // the distance comparison, since its square would look like a positive reach, and then
        // moves away from target.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
        float scale = maxDistanceDelta / Mathf::Sqrt(sqr);
        return {current.x + delta.x * scale, current.y + delta.y * scale, current.z + delta.z * scale,
                current.w + delta.w * scale};
    }
    static Vector4 ClampMagnitude(Vector4 v, float maxLength) {
        float sqr = v.SqrMagnitude();
        if (sqr <= maxLength * maxLength) return v;
        // Reached when v is longer than the limit: length 5 with maxLength 2 scales all four
        // components by 0.4, keeping the direction.
        float scale = maxLength / Mathf::Sqrt(sqr);
        return {v.x * scale, v.y * scale, v.z * scale, v.w * scale};
    }
    // Works per component, so the result can differ from both inputs: x = 1, y = 5 against x = 3,
    // y = 2 gives x = 1, y = 2.
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
    static float Angle(Vector4 from, Vector4 to) {
        // One square root of the product equals the product of the two lengths. Very small vectors
        // can underflow to 0 here and then count as zero vectors.
        float denom = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom == 0.0f) return 0.0f;
        // Rounding can push the ratio for parallel vectors just past 1, where the arc cosine is
        // NaN; the clamp prevents that.
        return Mathf::Acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static constexpr Vector4 Reflect(Vector4 direction, Vector4 normal) {
        // normal must be unit length over all four components, because its length enters both here
        // and in the sum below.
        float k = -2.0f * Dot(normal, direction);
        return {direction.x + k * normal.x, direction.y + k * normal.y, direction.z + k * normal.z,
                direction.w + k * normal.w};
    }
    // Per-component tolerance check for tests and asserts.
    static constexpr bool Approximately(Vector4 a, Vector4 b, float tolerance = 1e-5f) {
        return Mathf::Abs(a.x - b.x) <= tolerance && Mathf::Abs(a.y - b.y) <= tolerance &&
               Mathf::Abs(a.z - b.z) <= tolerance && Mathf::Abs(a.w - b.w) <= tolerance;
    }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
// Divides without a zero check, unlike Normalized; s = 0 gives infinities or NaN under IEEE
// floats.
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& v, float s) { return v = v * s; }
constexpr Vector4& operator/=(Vector4& v, float s) { return v = v / s; }
// Exact comparison; use Approximately for computed values.
constexpr bool operator==(Vector4 a, Vector4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
// Being the negation of ==, it is true for a vector with a NaN component compared with itself.
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

} // namespace engine
