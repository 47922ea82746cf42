/*
 * The throw solver rests on position = source + velocity t + gravity t^2 / 2, with gravity cached
 * on first use. ComputeMinSpeed and ComputeVelocity treat the squared flight time as the unknown
 * of one quadratic and must keep the same coefficients. ComputeTrajectory samples the curve
 * through GeneratePoints, and ClipTrajectoryToFirstHit then shortens the resulting polyline.
 */
#include "game/combat/Throw.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/Physics.h"
#include "game/combat/HitDetection.h"
#include "game/core/ObjectLayer.h"
#include "game/foundation/Roots.h"
#include "game/foundation/SquareDistance.h"

namespace game {
namespace {
constexpr int kSubdivisionDepthLimit = 24;  // guards against a NaN input looping for ever
}

Vector3 Throw::Gravity() {
    if (!s_GravityRead) {
        m_Gravity = engine::Physics::Gravity();
        s_GravityRead = true;
    }
    return m_Gravity;
}

Vector3 Throw::Cross(Vector3 A, Vector3 B) {
    return Vector3(A.y * B.z - A.z * B.y, A.z * B.x - A.x * B.z, A.x * B.y - A.y * B.x);
}

float Throw::Dot(Vector3 A, Vector3 B) {
    return A.x * B.x + A.y * B.y + A.z * B.z;
}

Vector3 Throw::ComputePosition(Vector3 SrcPos, Vector3 Velocity, float ElapsedTime) {
    return SrcPos + Velocity * ElapsedTime + Gravity() * (0.5f * ElapsedTime * ElapsedTime);
}

float Throw::ComputeMinSpeed(Vector3 SrcPos, Vector3 DstPos) {
    const Vector3 g = Gravity();
    const Vector3 d = DstPos - SrcPos;
    const float gd = 2.f * std::sqrt(0.25f * Dot(g, g) * Dot(d, d));
    // The speed at which the discriminant in ComputeVelocity is zero, plus the margin. With
    // gravity 10 and a level distance of 10 m it is sqrt(100) + 0.001 = 10.001.
    return std::sqrt(std::max(0.f, gd - 0.5f * Dot(g, d))) + 0.001f;
}

bool Throw::ComputeVelocity(Vector3 SrcPos, Vector3 DstPos, float Speed, Vector3& Velocity) {
    const Vector3 g = Gravity();
    const Vector3 d = DstPos - SrcPos;
    std::array<float, 2> roots{};
    // The unknown T is the flight time squared. In the same example at speed 10 the equation is 25
    // T^2 - 100 T + 100 = 0, so T is 2, t about 1.41 s, and the velocity 7.07 m/s forward and 7.07
    // up.
    const int count = Roots::Compute(0.25f * Dot(g, g), -(Speed * Speed + 0.5f * Dot(g, d)), Dot(d, d), roots);
    if (count == 0) return false;
    const float T = roots[0];
    // Source and destination that almost coincide give a T near 0; dividing by its root would blow
    // up, so the answer is a zero velocity and still a success.
    if (T > 0.00001f) {
        const float t = std::sqrt(T);
        Velocity = d / t - g * (t / 2.f);
    } else {
        Velocity = Vector3::Zero();
    }
    return true;
}

float Throw::ComputeDuration(Vector3 SrcPos, Vector3 DstPos, Vector3 Velocity) {
    const Vector3 g = Gravity();
    const Vector3 c = Cross(g, Velocity);
    float t = 0.f;
    // The cross product vanishes when the velocity is zero or parallel to gravity. There is then
    // no sideways motion to time, so the height equation is solved instead and any sideways offset
    // of DstPos is ignored.
    if (Dot(c, c) < 0.00001f) {
        const Vector3 n = -g;
        std::array<float, 2> roots{};
        const int count = Roots::Compute(0.5f * Dot(n, g), Dot(n, Velocity), Dot(n, SrcPos - DstPos), roots);
        if (count == 0) return -1.f;
        t = count == 2 ? std::max(roots[0], roots[1]) : roots[0];
    } else {
        // m is at right angles to gravity within the plane of flight. Gravity adds nothing along
        // it, so the time is plain distance over speed: 10 m at 7.07 m/s gives 1.41 s.
        const Vector3 m = Cross(g, c);
        const float across = Dot(m, Velocity);
        if (across == 0.f) return -1.f;
        t = -Dot(m, SrcPos - DstPos) / across;
    }
    // A negative time means the destination lies behind the launch.
    return t >= 0.f ? t : -1.f;
}

void Throw::ComputeTrajectory(Vector3 SrcPos, Vector3 Velocity, float Duration, float MaxError,
                              std::vector<Vector3>& Trajectory) {
    Trajectory.clear();
    // Written as a negation so that a NaN duration is turned away too.
    if (!(Duration > 0.f)) return;
    const Vector3 end = ComputePosition(SrcPos, Velocity, Duration);
    Trajectory.push_back(SrcPos);
    GeneratePoints(SrcPos, Velocity, MaxError * MaxError, 0.f, Duration, SrcPos, end, Trajectory);
    Trajectory.push_back(end);
}

void Throw::GeneratePoints(Vector3 SrcPos, Vector3 Velocity, float SqrMaxError, float T0, float T1, Vector3 P0,
                           Vector3 P1, std::vector<Vector3>& Trajectory) {
    // Recursion on the first half, a loop on the second; the depth bounds both for inputs that
    // never converge (a NaN velocity or time).
    struct Step {
        static void Run(Vector3 src, Vector3 vel, float sqrErr, float t0, float t1, Vector3 p0, Vector3 p1,
                        std::vector<Vector3>& out, int depth) {
            for (; depth < kSubdivisionDepthLimit; ++depth) {
                const float tm = (t0 + t1) / 2.f;
                const Vector3 pm = ComputePosition(src, vel, tm);
                // For constant gravity the curve's middle is g dt^2 / 8 from the chord's middle,
                // so each halving of the time quarters the gap. With gravity 10, a level 4 s
                // flight starts at 20 m and needs four halvings to get below 0.1 m.
                if (SquareDistance::PointRay(pm, p0, p1 - p0) <= sqrErr) return;
                // The first half is finished before its end point pm is added, which keeps the
                // output in time order.
                Run(src, vel, sqrErr, t0, tm, p0, pm, out, depth + 1);
                out.push_back(pm);
                t0 = tm;
                p0 = pm;
            }
        }
    };
    Step::Run(SrcPos, Velocity, SqrMaxError, T0, T1, P0, P1, Trajectory, 0);
}

bool Throw::ClipTrajectoryToFirstHit(std::vector<Vector3>& Trajectory) {
    const int mask = ~ObjectLayerMask::IgnoreRaycast;
    // Adding to i instead of subtracting from size() keeps an empty path from wrapping round.
    for (size_t i = 0; i + 1 < Trajectory.size(); ++i) {
        const Vector3 segment = Trajectory[i + 1] - Trajectory[i];
        const float length = segment.Magnitude();
        if (length <= 0.f) continue;
        // HitDetection gives its contacts nearest first.
        for (const HitInfo& hit : HitDetection::RayCast(Trajectory[i], segment / length, length, mask)) {
            const Collider* collider = hit.data.GetCollider();
            if (collider != nullptr && collider->IsTrigger()) continue;
            const Vector3 point = hit.data.point;
            // The start of the struck segment goes as well: with points A, B, C, D and a hit
            // between B and C, the result is A and the contact. A hit on the first segment leaves
            // one point.
            Trajectory.erase(Trajectory.begin() + static_cast<std::ptrdiff_t>(i), Trajectory.end());
            Trajectory.push_back(point);
            return true;
        }
    }
    return false;
}

}  // namespace game
