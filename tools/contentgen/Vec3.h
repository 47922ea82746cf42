#pragma once
// The small amount of vector and rotation maths the generator needs. glTF's frame: +Y up, the
// character faces +Z, so its left side is +X and its right side -X.

#include <array>
#include <cmath>

namespace contentgen {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.f;

struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(const Vec3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
};

// Unit quaternion (x, y, z, w), glTF's order.
struct Quat {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 1.f;

    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
};

inline Quat Conjugate(const Quat& q) {
    return {-q.x, -q.y, -q.z, q.w};
}

inline float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(const Vec3& v) {
    return std::sqrt(Dot(v, v));
}

inline Vec3 Normalised(const Vec3& v) {
    const float length = Length(v);
    return length > 0.f ? v * (1.f / length) : Vec3{0.f, 1.f, 0.f};
}

inline Vec3 Rotate(const Quat& q, const Vec3& v) {
    const Quat p = q * Quat{v.x, v.y, v.z, 0.f} * Conjugate(q);
    return {p.x, p.y, p.z};
}

// The shortest rotation taking unit vector `from` to unit vector `to`.
inline Quat FromTo(const Vec3& from, const Vec3& to) {
    const float d = Dot(from, to);
    if (d < -0.9999f) return {1.f, 0.f, 0.f, 0.f};  // opposite: half a turn about X
    const Vec3 c = Cross(from, to);
    const float w = 1.f + d;
    const float n = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z + w * w);
    return {c.x / n, c.y / n, c.z / n, w / n};
}

inline Quat AxisAngle(const Vec3& axis, float degrees) {
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

// Euler angles in degrees applied Z first, then X, then Y (yaw last), about the parent's axes.
// Pitch about X: a positive angle tips +Y towards +Z (a spine leans forward, a hanging limb swings
// back). Yaw about Y: a positive angle turns the front (+Z) to the left (+X).
inline Quat FromEuler(const Vec3& degrees) {
    return AxisAngle({0.f, 1.f, 0.f}, degrees.y) * AxisAngle({1.f, 0.f, 0.f}, degrees.x) *
           AxisAngle({0.f, 0.f, 1.f}, degrees.z);
}

// Rounds to a multiple of 2^-16 so that tiny differences between maths libraries or optimisation
// levels do not change the written files.
inline float Quantise(float v) {
    constexpr float kStep = 65536.f;
    return std::round(v * kStep) / kStep;
}

}  // namespace contentgen
