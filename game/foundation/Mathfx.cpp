/*
 * Computes easing curves, closest points on lines, a walk along a path, spline points and Euler
 * angles to and from a matrix, keeping no state between calls. The Vector3 easings run the scalar
 * version on each component. Both spline functions get their section from SectionAt and pass it to
 * BezInterp or BezDirection. Matrix_GetEulerAngles reads back the element layout that
 * Matrix_SetEulerAngles writes, so the two must change together. Only GetBestPositionFromPath
 * draws a random number.
 */
#include "game/foundation/Mathfx.h"

#include <algorithm>
#include <cassert>

#include "game/foundation/MathUtils.h"

namespace game {

namespace {
constexpr float kPi = 3.1415927f;
}  // namespace

float Mathfx::Lerp(float start, float end, float value) {
    return (1.0f - value) * start + value * end;
}

float Mathfx::Hermite(float start, float end, float value) {
    // The weight is flat at both ends: Hermite(0, 10, 0.25) has weight 0.0625 * 2.5 = 0.15625 and
    // gives 1.5625.
    return Mathf::Lerp(start, end, value * value * (3.0f - 2.0f * value));
}

Vector3 Mathfx::Hermite(const Vector3& start, const Vector3& end, float value) {
    return {Hermite(start.x, end.x, value), Hermite(start.y, end.y, value), Hermite(start.z, end.z, value)};
}

float Mathfx::Sinerp(float start, float end, float value) {
    // The sine falls again past value 1, so the result turns back instead of holding the end:
    // Sinerp(0, 10, 1.5) is about 7.07.
    return Mathf::Lerp(start, end, Mathf::Sin(value * kPi * 0.5f));
}

Vector3 Mathfx::Sinerp(const Vector3& start, const Vector3& end, float value) {
    return {Sinerp(start.x, end.x, value), Sinerp(start.y, end.y, value), Sinerp(start.z, end.z, value)};
}

float Mathfx::Coserp(float start, float end, float value) {
    // Halfway, the weight is 1 - 0.707, so Coserp(0, 10, 0.5) is about 2.93. Cosine is even, so
    // -0.5 gives the same.
    return Mathf::Lerp(start, end, 1.0f - Mathf::Cos(value * kPi * 0.5f));
}

Vector3 Mathfx::Coserp(const Vector3& start, const Vector3& end, float value) {
    return {Coserp(start.x, end.x, value), Coserp(start.y, end.y, value), Coserp(start.z, end.z, value)};
}

float Mathfx::Berp(float start, float end, float value) {
    // Without the clamp, a value above 1 would give Pow a negative base with a fractional
    // exponent, which is NaN.
    float v = Mathf::Clamp01(value);
    // The sine term swings faster as v grows and fades with (1 - v)^2.2, so v = 0 gives exactly 0
    // and v = 1 exactly 1. In between it can pass the end: v = 0.5 gives about 1.05.
    v = (Mathf::Sin(v * kPi * (0.2f + 2.5f * v * v * v)) * Mathf::Pow(1.0f - v, 2.2f) + v) *
        (1.0f + 1.2f * (1.0f - v));
    return start + (end - start) * v;
}

float Mathfx::SmoothStep(float x, float min, float max) {
    // An empty or reversed range becomes a hard step at max, which also keeps the division below
    // from a zero divisor.
    if (!(max > min)) return x >= max ? 1.0f : 0.0f;
    const float v = (Mathf::Clamp(x, min, max) - min) / (max - min);
    return v * v * (3.0f - 2.0f * v);
}

float Mathfx::Clerp(float start, float end, float value) {
    const float diff = end - start;
    // From 350 to 10 the difference is -340, so the way up is 360 - 350 + 10 = 20 degrees and
    // value 0.5 gives 360. Only one full turn is corrected, so the inputs should lie within 360
    // degrees of each other.
    if (diff < -180.0f) return start + (360.0f - start + end) * value;
    if (diff > 180.0f) return start - (360.0f - end + start) * value;
    return start + diff * value;
}

float Mathfx::Bounce(float x) {
    // (x + 1)^2 runs from 1 to 4, about three sine periods that get shorter, which Abs folds into
    // six arches. The factor 1 - x lowers them to 0 at x = 1.
    const float s = Mathf::Sin(6.28f * (x + 1.0f) * (x + 1.0f));
    return Mathf::Abs(s * (1.0f - x));
}

bool Mathfx::Approx(float val, float about, float range) {
    return Mathf::Abs(val - about) < range;
}

bool Mathfx::Approx(const Vector3& val, const Vector3& about, float range) {
    // Comparing squares avoids a square root. Both overloads are strict, so a range of 0 does not
    // match even equal values.
    return (val - about).SqrMagnitude() < range * range;
}

Vector3 Mathfx::NearestPoint(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    const Vector3 d = (lineEnd - lineStart).Normalized();
    const float dd = Vector3::Dot(d, d);
    // A line of two equal points has no direction; its only point is the start.
    if (dd == 0.0f) return lineStart;
    // Dividing by dd makes up for d not being of exactly unit length after rounding. For a line
    // from (0, 0, 0) to (10, 0, 0), point (3, 4, 0) gives (3, 0, 0).
    return lineStart + d * (Vector3::Dot(point - lineStart, d) / dd);
}

float Mathfx::DistanceFromPointToVector(const Vector3& lineStart, const Vector3& lineEnd,
                                        const Vector3& point) {
    return (point - NearestPoint(lineStart, lineEnd, point)).Magnitude();
}

Vector3 Mathfx::NearestPointStrict(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    const Vector3 full = lineEnd - lineStart;
    const Vector3 d = full.Normalized();
    const float dd = Vector3::Dot(d, d);
    if (dd == 0.0f) return lineStart;
    const float along = Vector3::Dot(point - lineStart, d) / dd;
    // d has unit length, so along is a distance and its limit is the segment's length: 12 along a
    // segment of length 10 becomes 10.
    return lineStart + d * Mathf::Clamp(along, 0.0f, full.Magnitude());
}

Vector3 Mathfx::GetBestPositionFromPath(const Vector3& start, std::span<const Vector3> path,
                                        int numberofCheckpoint, float /*minDistance*/, float maxDistance) {
    assert(numberofCheckpoint <= static_cast<int>(path.size()));
    // Keeps the loop inside path when asserts are compiled out; a negative count skips the loop
    // and returns start.
    const int count = std::min(numberofCheckpoint, static_cast<int>(path.size()));
    Vector3 p = start;
    float walked = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Vector3 leg = path[static_cast<size_t>(i)] - p;
        const float length = leg.Magnitude();
        walked += length;
        if (walked > maxDistance) {
            // walked already includes this leg, so its excess over maxDistance is taken off the
            // leg. With two legs of 4 and maxDistance 6, walked is 8 and reach is 4 - 2 = 2.
            const float reach = length - (walked - maxDistance);
            return p + leg.Normalized() * Random::Range(0.0f, reach);
        }
        p = path[static_cast<size_t>(i)];
    }
    return p;
}

E_Direction Mathfx::GetDirectionToVector(const Transform& transform, const Vector3& dir) {
    const float f = Vector3::Dot(transform.Forward(), dir);
    // The forward axis is tested first and wins on diagonals: a unit dir 45 degrees to the right
    // has dot 0.707 and counts as Forward.
    if (f > 0.5f) return E_Direction::Forward;
    if (f < -0.5f) return E_Direction::Backward;
    const float r = Vector3::Dot(transform.Right(), dir);
    if (r > 0.5f) return E_Direction::Right;
    // Whatever passes no test ends here, including a zero dir or one straight up.
    return E_Direction::Left;
}

Vector3 Mathfx::BezInterp(const Vector3& st, const Vector3& en, const Vector3& ctrl, float t) {
    const float u = 1.0f - t;
    return st * (u * u) + ctrl * (2.0f * u * t) + en * (t * t);
}

Vector3 Mathfx::BezDirection(const Vector3& st, const Vector3& en, const Vector3& ctrl, float t) {
    // Equals 2 * (ctrl - st) at t = 0 and 2 * (en - ctrl) at t = 1, so the curve leaves and
    // arrives along the lines to ctrl.
    return (st * 2.0f - ctrl * 4.0f + en * 2.0f) * t + ctrl * 2.0f - st * 2.0f;
}

namespace {

struct BezierSection {
    Vector3 start;
    Vector3 end;
    Vector3 ctrl;
    float t;
};

// The quadratic section of the curve through `pts` (at least three points) at pm, with its own
// parameter.
BezierSection SectionAt(std::span<const Vector3> pts, float pm) {
    const int sections = static_cast<int>(pts.size()) - 2;
    const float scaled = Mathf::Clamp01(pm) * static_cast<float>(sections);
    // pm = 1 would index one past the last section; the min keeps the last one, with t = 1. With
    // four points, pm = 0.75 scales to 1.5: section 1, t = 0.5.
    const int index = std::min(static_cast<int>(scaled), sections - 1);
    const size_t i = static_cast<size_t>(index);
    BezierSection section;
    section.ctrl = pts[i + 1];
    // Neighbouring sections share this midpoint, and both have the derivative pts[i + 1] - pts[i]
    // there, so the curve joins without a kink.
    section.start = index == 0 ? pts[0] : (pts[i] + pts[i + 1]) * 0.5f;
    section.end = index == sections - 1 ? pts[i + 2] : (pts[i + 1] + pts[i + 2]) * 0.5f;
    section.t = scaled - static_cast<float>(index);
    return section;
}

}  // namespace

Vector3 Mathfx::BezierSpline(std::span<const Vector3> pts, float pm) {
    // SectionAt needs at least three points, so shorter lists are settled first.
    if (pts.empty()) return Vector3::Zero();
    if (pts.size() == 1) return pts[0];
    if (pts.size() == 2) return Vector3::Lerp(pts[0], pts[1], pm);
    const BezierSection p = SectionAt(pts, pm);
    return BezInterp(p.start, p.end, p.ctrl, p.t);
}

Vector3 Mathfx::SmoothCurveDirection(std::span<const Vector3> pts, float pm) {
    if (pts.size() < 2) return Vector3::Zero();
    if (pts.size() == 2) return pts[1] - pts[0];
    const BezierSection p = SectionAt(pts, pm);
    return BezDirection(p.start, p.end, p.ctrl, p.t);
}

Vector3 Mathfx::InterpolateCatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                      const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The tangent is (p2 - p0) / 2 at p1 and (p3 - p1) / 2 at p2, so spans chained over successive
    // points join smoothly.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

void Mathfx::Matrix_SetEulerAngles(Matrix4x4& inoutMatrix, const Vector3& inEulerAngles) {
    const float cx = Mathf::Cos(inEulerAngles.x), sx = Mathf::Sin(inEulerAngles.x);
    const float cy = Mathf::Cos(inEulerAngles.y), sy = Mathf::Sin(inEulerAngles.y);
    const float cz = Mathf::Cos(inEulerAngles.z), sz = Mathf::Sin(inEulerAngles.z);
    Matrix4x4& m = inoutMatrix;
    m(0, 0) = cy * cz + sx * sy * sz;
    m(1, 0) = sy * sx * cz - cy * sz;
    m(2, 0) = cx * sy;
    m(0, 1) = cx * sz;
    m(1, 1) = cx * cz;
    m(2, 1) = -sx;
    m(0, 2) = sx * cy * sz - sy * cz;
    m(1, 2) = sx * cy * cz + sy * sz;
    m(2, 2) = cx * cy;
}

Vector3 Mathfx::Matrix_GetEulerAngles(const Matrix4x4& inMatrix) {
    const Matrix4x4& m = inMatrix;
    const float m21 = m(2, 1);
    Vector3 angles;
    // Away from the poles cos(X) is not near zero and cancels out of both Atan2 ratios. Asin
    // limits X to a quarter turn either way, so X = 3 comes back as about 0.14 with Y and Z half a
    // turn further on.
    if (m21 > -0.999f && m21 < 0.999f) {
        angles.x = Mathf::Asin(-m21);
        angles.y = Mathf::Atan2(m(2, 0), m(2, 2));
        angles.z = Mathf::Atan2(m(0, 1), m(1, 1));
    } else if (m21 <= -0.999f) {
        angles.x = 1.570796f;
        // With sin(X) = 1 these elements are the sine and cosine of Y - Z, so only the difference
        // can be recovered: Y = 0.5, Z = 0.2 gives Y = 0.3.
        angles.y = Mathf::Atan2(m(1, 0), m(0, 0));
        angles.z = 0.0f;
    } else {
        angles.x = 4.712389f;
        // With sin(X) = -1 the elements are -sin(Y + Z) and cos(Y + Z), hence the minus sign.
        angles.y = Mathf::Atan2(-m(1, 0), m(0, 0));
        angles.z = 0.0f;
    }
    // Asin and Atan2 can return negative angles; -0.1 becomes about 6.18.
    SanitizeEuler(angles);
    return angles;
}

Vector3 Mathfx::Matrix_GetPos(const Matrix4x4& inMatrix) {
    return {inMatrix(0, 3), inMatrix(1, 3), inMatrix(2, 3)};
}

void Mathfx::Matrix_SetPos(Matrix4x4& inoutMatrix, const Vector3& inPos) {
    inoutMatrix(0, 3) = inPos.x;
    inoutMatrix(1, 3) = inPos.y;
    inoutMatrix(2, 3) = inPos.z;
}

void Mathfx::SanitizeEuler(Vector3& euler) {
    euler.x = MathUtils::SanitizeRadians(euler.x);
    euler.y = MathUtils::SanitizeRadians(euler.y);
    euler.z = MathUtils::SanitizeRadians(euler.z);
}

}  // namespace game
