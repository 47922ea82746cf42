/*
 * Gives two-component float arithmetic as a small value type that is passed and returned by copy.
 * The static functions return new vectors, while Normalize and the compound operators write to
 * their operand. Lengths, angles and reflection rest on Dot, SqrMagnitude and the 2D cross term
 * from.x * to.y - from.y * to.x. This header and Vector3.h include each other: Vector2 is defined
 * here first, and the include at the end brings in the body of ToVector3, which needs the complete
 * Vector3.
 */
#pragma once
// 2D vector; with Rect it serves screen and UI coordinates (x right, y up).

#include <cassert>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // index 0 = x, 1 = y.
    constexpr float& operator[](int index) {
        // With NDEBUG defined the assert is gone, and an index other than 0 then refers to y.
        assert(index >= 0 && index < 2);
        return index == 0 ? x : y;
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 2);
        return index == 0 ? x : y;
    }

    // Defined in Vector3.h.
    constexpr Vector3 ToVector3(float z = 0.0f) const;

    float Magnitude() const { return Mathf::Sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Unit vector, or zero when the magnitude is <= 1e-5.
    Vector2 Normalized() const {
        float mag = Magnitude();
        // Dividing by a tiny length would blow up rounding noise, hence the cut-off. (3, 4) has
        // length 5 and gives (0.6, 0.8); a NaN length fails the test and gives zero.
        return mag > 1e-5f ? Vector2(x / mag, y / mag) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Moves at most maxDistanceDelta towards target without passing it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 delta(target.x - current.x, target.y - current.y);
        float sqr = delta.SqrMagnitude();
        // The sign test is needed because squaring hides a negative step. From (0, 0) to (3, 4)
        // with step 2, 25 > 4, so scale is 2 / 5 = 0.4 and the result (1.2, 1.6); step -2 gives
        // (-1.2, -1.6), away from target.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
        float scale = maxDistanceDelta / Mathf::Sqrt(sqr);
        return {current.x + delta.x * scale, current.y + delta.y * scale};
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sqr = v.SqrMagnitude();
        // A zero vector leaves here, so the division below does not meet a zero length.
        if (sqr <= maxLength * maxLength) return v;
        float scale = maxLength / Mathf::Sqrt(sqr);
        return {v.x * scale, v.y * scale};
    }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to) {
        if (from.SqrMagnitude() == 0.0f || to.SqrMagnitude() == 0.0f) return 0.0f;
        // Both arguments grow with the product of the two lengths, so the inputs need not be unit
        // vectors.
        return Mathf::Atan2(Mathf::Abs(from.x * to.y - from.y * to.x), Dot(from, to)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, [-180, 180], positive counter-clockwise (from x towards y).
    static float SignedAngle(Vector2 from, Vector2 to) {
        // From (0, 1) to (1, 0) the cross term is 0 * 0 - 1 * 1 = -1, so 90 degrees become -90, a
        // clockwise turn.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    // Mirrors direction about the line with unit normal normal.
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        // (1, -1) against normal (0, 1): the dot is -1, k is 2 and the result (1, 1). The normal's
        // length enters twice, here and in the next line, which is why it must be 1.
        float k = -2.0f * Dot(normal, direction);
        return {direction.x + k * normal.x, direction.y + k * normal.y};
    }
    // Per-component tolerance check for tests and asserts.
    static constexpr bool Approximately(Vector2 a, Vector2 b, float tolerance = 1e-5f) {
        return Mathf::Abs(a.x - b.x) <= tolerance && Mathf::Abs(a.y - b.y) <= tolerance;
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& v, float s) { return v = v * s; }
constexpr Vector2& operator/=(Vector2& v, float s) { return v = v / s; }
// Exact comparison; use Approximately for computed values.
constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

} // namespace engine

// Completes Vector2::ToVector3 for every includer.
#include "engine/math/Vector3.h"
