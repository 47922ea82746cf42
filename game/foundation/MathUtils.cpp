/*
 * Converts between directions and angle pairs, draws random directions in a cone and wraps angles.
 */
#include "game/foundation/MathUtils.h"

namespace game {

Vector3 MathUtils::AnglesToVector(const Vector3& RefForward, const Vector3& RefUp, float AngleH,
                                  float AngleV) {
    const Vector3 right = Vector3::Cross(RefUp, RefForward);
    const float cv = Mathf::Cos(AngleV);
    const Vector3 v = RefForward * (cv * Mathf::Cos(AngleH)) + right * (cv * Mathf::Sin(AngleH)) +
                      RefUp * Mathf::Sin(AngleV);
    return v.Normalized();
}

void MathUtils::VectorToAngles(const Vector3& RefForward, const Vector3& RefUp, const Vector3& Vec,
                               float& AngleH, float& AngleV) {
    const float s = Vector3::Dot(Vec, RefUp);
    // Rounding can push the dot product just past 1, where the arcsine has no value.
    AngleV = Mathf::Asin(Mathf::Clamp(s, -1.0f, 1.0f));
    Vector3 h = Vec - RefUp * s;
    // Within about 0.6 degrees of RefUp or its opposite, the remainder is too short to give a
    // heading.
    if (h.SqrMagnitude() < 0.0001f) {
        AngleH = 0.0f;
        return;
    }
    h.Normalize();
    AngleH = Mathf::Acos(Mathf::Clamp(Vector3::Dot(h, RefForward), -1.0f, 1.0f));
    // The arccosine gives no side. For h along the frame's right, this product is -1 and the angle
    // stays positive; on the left it is +1 and the sign flips.
    if (Vector3::Dot(Vector3::Cross(h, RefForward), RefUp) > 0.0f) AngleH = -AngleH;
}

bool MathUtils::InRange(float Val, float Min, float Max) {
    return Min <= Val && Val <= Max;
}

Vector3 MathUtils::RandomVectorInsideCone(const Vector3& ConeAxis, float ConeAngle) {
    return RandomVectorInsideCone(ConeAxis, ConeAngle, Random::Shared());
}

Vector3 MathUtils::RandomVectorInsideCone(const Vector3& ConeAxis, float ConeAngle, RandomGenerator& random) {
    const float a = random.Range(0.0f, 6.283185f);
    const float b = random.Range(0.0f, ConeAngle * 0.01745329f);
    const float sb = Mathf::Sin(b);
    // A unit vector at angle b from +Z, turned about it by a; the rotation below carries +Z onto
    // the cone's axis.
    const Vector3 v(sb * Mathf::Sin(a), sb * Mathf::Cos(a), Mathf::Cos(b));
    // LookRotation keeps the world up as up and, for a vertical axis, takes the shortest turn
    // from +Z; a zero axis gives the identity.
    return Quaternion::LookRotation(ConeAxis, Vector3::Up()) * v;
}

float MathUtils::SanitizeDegrees(float Angle) {
    // A single turn is added or removed: 725 becomes 365, while -0.00005 is returned unchanged.
    if (Angle < -0.0001f) return Angle + 360.0f;
    if (Angle > 359.9999f) return Angle - 360.0f;
    return Angle;
}

float MathUtils::SanitizeRadians(float Angle) {
    if (Angle < -0.0001f) return Angle + 6.283185f;
    if (Angle > 6.283085f) return Angle - 6.283185f;
    return Angle;
}

}  // namespace game
