/*
 * Converts rotations between quaternions, Euler angles, axis-angle pairs and basis vectors, and
 * interpolates between them. Most constructors normalise their input and fall back to Identity
 * when a direction or norm is zero. LookRotation goes through FromBasis to FromMatrix, or through
 * FromToRotation when up gives no usable side axis. The interpolators meet in SlerpUnclamped and
 * LerpUnclamped, and RotateTowards turns a step in degrees into a fraction for the former.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Wraps degrees into [0, 360).
float WrapDegrees(double deg) {
    double wrapped = std::fmod(deg, 360.0);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    // A tiny negative angle such as -1e-9 wraps to just under 360 in double and rounds up to 360
    // as a float; mapping it to 0 keeps the range half-open.
    return result >= 360.0f ? 0.0f : result;
}

Quaternion FromMatrix(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
                      double m21, double m22) {
    // Take the square root of the largest diagonal combination to stay well conditioned.
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // In each branch s is four times the component it solves first, and the others divide by s. A
    // half turn about X has diagonal (1, -1, -1) and trace -1, so the second branch runs with s =
    // 4 and qx = 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    // Normalising absorbs rounding and slight non-orthogonality in the input basis.
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw))
        .Normalized();
}

} // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    // The rightmost factor acts first. EulerAngles relies on this exact order, so the two must
    // change together.
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Work in double on the normalised quaternion so the gimbal test and atan2 inputs stay exact enough.
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n == 0.0) return Vector3::Zero();
    const double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // Entries of R = Ry * Rx * Rz that isolate each angle.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // m10 and m11 are cos x times sin z and cos z, so this is |cos x|. It confines x to -90..90
    // before wrapping: Euler(100, 0, 0) reads back as about (80, 180, 180), the same rotation.
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    const double ax = std::atan2(-m12, cosX);
    double ay, az;
    if (cosX > 1e-6) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Gimbal lock: y and z turn about the same axis, so fold everything into y.
        ay = std::atan2(-m20, m00);
        // For example, x = 90, y = 30, z = 10 reads back as y = 20, z = 0.
        az = 0.0;
    }
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ax * toDeg), WrapDegrees(ay * toDeg), WrapDegrees(az * toDeg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) return Identity();
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = Normalized();
    Vector3 v(q.x, q.y, q.z);
    float sinHalf = v.Magnitude();
    // With almost no vector part the axis is undefined and dividing by sinHalf would blow up. This
    // also catches w near -1, which is reported as 0 degrees, not 360.
    if (sinHalf < 1e-7f) {
        angleDeg = 0.0f;
        axis = Vector3::Right();
        return;
    }
    // Keeping the sign of w lets angles exceed 180: w = -0.707 gives a half angle of 135 and a
    // result of 270.
    angleDeg = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    axis = v / sinHalf;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 right = Vector3::Cross(up, f);
    float rightMag = right.Magnitude();
    // up is not normalised, so this length also scales with up; a zero up takes this path too.
    if (rightMag < 1e-6f) return FromToRotation(Vector3::Forward(), f);
    right = right / rightMag;
    // f and right are perpendicular unit vectors, so their cross product is already unit length.
    // Swapping the operands would turn up upside down.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    float d = Vector3::Dot(a, b);
    // Near 180 degrees both the cross product and 1 + d shrink to zero, leaving the construction
    // below nothing to normalise.
    if (d < -0.999999f) {
        // Opposite directions: half turn about any axis orthogonal to a.
        Vector3 axis = Vector3::Cross(a, Vector3::Right());
        // The first cross product vanishes when a lies along X; Up is then certain to be
        // perpendicular enough.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::Up());
        return AngleAxis(180.0f, axis);
    }
    // Half-angle construction: (a x b, 1 + a.b) normalised is the rotation by the angle between them.
    Vector3 c = Vector3::Cross(a, b);
    return Quaternion(c.x, c.y, c.z, 1.0f + d).Normalized();
}

Quaternion Quaternion::FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // The basis vectors become the matrix columns, while FromMatrix takes its arguments row by
    // row.
    return FromMatrix(right.x, up.x, forward.x, right.y, up.y, forward.y, right.z, up.z, forward.z);
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float sqr = Dot(q, q);
    if (sqr == 0.0f) return Identity();
    // Dividing by the squared norm keeps this correct for non-unit input: (0, 0, 0, 2) gives (0,
    // 0, 0, 0.5).
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    Quaternion r = (Inverse(a) * b).Normalized();
    float sinHalf = Vector3(r.x, r.y, r.z).Magnitude();
    // r and -r are the same rotation, so the absolute value folds a 270 degree turn to 90.
    return 2.0f * std::atan2(sinHalf, Mathf::Abs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    float d = Dot(a, b);
    // Negating b keeps its rotation but moves it to the nearer side, giving the shorter arc.
    if (d < 0.0f) {
        b = Quaternion(-b.x, -b.y, -b.z, -b.w);
        d = -d;
    }
    // sin(theta) nears zero for close inputs, so the weights below would lose precision; over so
    // small an arc the linear blend is nearly identical.
    if (d > 0.9995f) return LerpUnclamped(a, b, t);
    const float theta = std::acos(Mathf::Min(d, 1.0f));
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Needed here as well, since Lerp arrives without the sign flip done in SlerpUnclamped.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Returns to exactly instead of overshooting, and keeps a zero angle out of the division
    // below.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    // With 90 degrees between them and a step of 30, t is 1/3. A negative step gives a negative t,
    // which the clamped Slerp would turn into no movement.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Normalized() const {
    float n = std::sqrt(Dot(*this, *this));
    if (n < 1e-12f) return Identity();
    return {x / n, y / n, z / n, w / n};
}

} // namespace engine
