/*
 * Holds the Vector3 operations that are too long for the header: stepping, clamping, angles,
 * projection, turning and damping. Slerp and RotateTowards split a vector into direction and
 * length, turn the direction with TurnAxis and RotateAbout, and multiply the new length back in.
 * Angle returns degrees, so both convert to radians first. Nothing is stored between calls;
 * SmoothDamp keeps its progress in the caller's velocity.
 */
#include "engine/math/Vector3.h"

namespace engine {

namespace {

// Rodrigues rotation of v about unitAxis by rad radians, positive clockwise looking along the axis.
Vector3 RotateAbout(Vector3 v, Vector3 unitAxis, float rad) {
    const float c = Mathf::Cos(rad);
    const float s = Mathf::Sin(rad);
    // Turning Forward about Up by a quarter turn: c is 0, s is 1, the dot is 0, and Cross(Up,
    // Forward) leaves Right.
    return v * c + Vector3::Cross(unitAxis, v) * s + unitAxis * (Vector3::Dot(unitAxis, v) * (1.0f - c));
}

// Any unit vector orthogonal to the unit vector v.
Vector3 AnyOrthogonal(Vector3 unitV) {
    Vector3 axis = Vector3::Cross(unitV, Vector3::Right());
    // The cross product is almost zero when unitV lies along the x axis; Up is then far from
    // parallel and gives a usable result.
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(unitV, Vector3::Up());
    return axis.Normalized();
}

// Unit axis that turns unit a towards unit b; an arbitrary orthogonal axis when they are (anti)parallel.
Vector3 TurnAxis(Vector3 a, Vector3 b) {
    Vector3 axis = Vector3::Cross(a, b);
    float mag = axis.Magnitude();
    // For unit inputs mag is the sine of the angle between them, so near 0 or 180 degrees the
    // cross product is mostly rounding noise.
    return mag > 1e-6f ? axis / mag : AnyOrthogonal(a);
}

} // namespace

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float sqr = delta.SqrMagnitude();
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + delta * (maxDistanceDelta / Mathf::Sqrt(sqr));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / Mathf::Sqrt(sqr));
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    if (from.SqrMagnitude() == 0.0f || to.SqrMagnitude() == 0.0f) return 0.0f;
    // atan2 keeps precision for tiny and near-180 angles where acos of the dot does not.
    return Mathf::Atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Just the sign of the dot is used, so axis may have any nonzero length.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqr = onNormal.SqrMagnitude();
    if (sqr < 1e-30f) return Zero();
    // Dividing by the squared length makes up for onNormal not being unit: (3, 4, 0) onto (2, 0,
    // 0) is 6 / 4 = 1.5 times onNormal, or (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float magA = a.Magnitude();
    float magB = b.Magnitude();
    // A vector this short has no dependable direction to turn, so the blend is a straight line.
    if (magA < 1e-5f || magB < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / magA;
    Vector3 dirB = b / magB;
    float rad = Angle(dirA, dirB) * Mathf::Deg2Rad;
    // Halfway from (2, 0, 0) to (0, 4, 0) the direction has turned 45 degrees and the length is 3,
    // giving about (2.12, 2.12, 0).
    Vector3 dir = RotateAbout(dirA, TurnAxis(dirA, dirB), rad * t);
    return dir * Mathf::LerpUnclamped(magA, magB, t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float magCurrent = current.Magnitude();
    float magTarget = target.Magnitude();
    if (magCurrent < 1e-5f || magTarget < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dirCurrent = current / magCurrent;
    Vector3 dirTarget = target / magTarget;
    float rad = Angle(dirCurrent, dirTarget) * Mathf::Deg2Rad;
    float magnitude = Mathf::MoveTowards(magCurrent, magTarget, maxMagnitudeDelta);
    if (maxRadiansDelta >= rad) return dirTarget * magnitude;
    // Turning away stops once current points opposite to target.
    float step = Mathf::Max(maxRadiansDelta, rad - Mathf::PI);
    // With 2.5 radians between the directions and a delta of -1, step is 2.5 - PI, about -0.64,
    // which ends exactly opposite to target.
    return RotateAbout(dirCurrent, TurnAxis(dirCurrent, dirTarget), step) * magnitude;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame cannot make
    // the spring blow up. For x = 1 it is 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    // Capping the lag caps the speed: with maxSpeed 10 and smoothTime 0.5 the spring sees at most
    // 5 units.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Stop at the target instead of passing it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // Leftover velocity would carry the next call past the target.
        velocity = Zero();
    }
    return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = normal.Normalized();
    // The exact comparison works because Normalized returns exactly Zero for a vector that is too
    // short. normal must be settled before tangent is projected against it.
    if (normal == Zero()) normal = Forward();
    tangent = ProjectOnPlane(tangent, normal).Normalized();
    if (tangent == Zero()) tangent = AnyOrthogonal(normal);
}

} // namespace engine
