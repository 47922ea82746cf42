#pragma once
// Angles of a direction relative to a reference frame and back, random directions inside a cone,
// and wrapping of angles. Angles in radians unless a name says degrees.

#include "game/foundation/Engine.h"

namespace game {

class MathUtils {
public:
    // normalize(cos V cos H * F + cos V sin H * R + sin V * U) with F = RefForward, U = RefUp and
    // R = U x F (the frame's right). AngleH turns towards R, AngleV towards U.
    static Vector3 AnglesToVector(const Vector3& RefForward, const Vector3& RefUp, float AngleH,
                                  float AngleV);
    // The inverse of AnglesToVector for a unit RefForward perpendicular to a unit RefUp and a unit
    // Vec: AngleV in [-pi/2, pi/2], AngleH in [-pi, pi] (0 when Vec is along RefUp).
    static void VectorToAngles(const Vector3& RefForward, const Vector3& RefUp, const Vector3& Vec,
                               float& AngleH, float& AngleV);
    // Min <= Val <= Max.
    static bool InRange(float Val, float Min, float Max);
    // A random unit direction at most ConeAngle degrees from ConeAxis, from the shared random
    // source. The deflection angle is uniform, so directions crowd towards the axis. A zero axis
    // counts as +Z.
    static Vector3 RandomVectorInsideCone(const Vector3& ConeAxis, float ConeAngle);
    static Vector3 RandomVectorInsideCone(const Vector3& ConeAxis, float ConeAngle, RandomGenerator& random);
    // One wrap into about [0, 360): +360 below -0.0001, -360 above 359.9999.
    static float SanitizeDegrees(float Angle);
    // One wrap into about [0, 2*pi): +2*pi below -0.0001, -2*pi above 2*pi - 0.0001.
    static float SanitizeRadians(float Angle);
};

}  // namespace game
