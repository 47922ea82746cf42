#pragma once
// Ballistic maths under the physics scene's constant gravity, for everything thrown or spat: the
// launch speed and velocity that carry a body from a source to a destination, the flight time to
// a point, the position at a time, and a polyline of the flight with bounded error, cut at the
// first solid obstacle. Callers that want a launch velocity pass ComputeMinSpeed's speed to
// ComputeVelocity: that gives the throw of least launch speed. Main thread only.

#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class Throw {
public:
    // sqrt(|g||d| - (g.d)/2) + 0.001, d = DstPos - SrcPos: the least launch speed that reaches the
    // destination (the 0.001 keeps ComputeVelocity's discriminant positive against rounding).
    static float ComputeMinSpeed(Vector3 SrcPos, Vector3 DstPos);
    // A launch velocity that reaches DstPos exactly, the shorter flight when two exist; false (and
    // Velocity untouched) when `Speed` is too small. Its length is in general not `Speed`.
    static bool ComputeVelocity(Vector3 SrcPos, Vector3 DstPos, float Speed, Vector3& Velocity);
    // Seconds until the body launched with `Velocity` reaches DstPos across gravity (for a vertical
    // or zero velocity: the later crossing of DstPos's height); -1 when it never does.
    static float ComputeDuration(Vector3 SrcPos, Vector3 DstPos, Vector3 Velocity);
    // SrcPos + t Velocity + t^2 g / 2.
    static Vector3 ComputePosition(Vector3 SrcPos, Vector3 Velocity, float ElapsedTime);
    // The flight as points in time order from SrcPos to the position at Duration, the middle of
    // every segment within MaxError of its chord; empty for Duration <= 0.
    static void ComputeTrajectory(Vector3 SrcPos, Vector3 Velocity, float Duration, float MaxError,
                                  std::vector<Vector3>& Trajectory);
    // The subdivision step of ComputeTrajectory between times T0 and T1 (positions P0 and P1):
    // appends the inner points.
    static void GeneratePoints(Vector3 SrcPos, Vector3 Velocity, float SqrMaxError, float T0, float T1, Vector3 P0,
                               Vector3 P1, std::vector<Vector3>& Trajectory);
    // Cuts the path at the first solid contact (every layer but "Ignore Raycast"; trigger volumes
    // do not stop it): the points from that segment's start on are replaced by the contact point.
    // False, with the path unchanged, when nothing is struck.
    static bool ClipTrajectoryToFirstHit(std::vector<Vector3>& Trajectory);

    static Vector3 Cross(Vector3 A, Vector3 B);
    static float Dot(Vector3 A, Vector3 B);

    // The physics scene's gravity, read on first use.
    static Vector3 Gravity();
    // Forgets the gravity read, so the next use reads the physics scene's again (a test or a
    // project with another gravity).
    static void ResetGravity() { s_GravityRead = false; }

private:
    static inline Vector3 m_Gravity;
    static inline bool s_GravityRead = false;
};

}  // namespace game
