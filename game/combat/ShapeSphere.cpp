/*
 * Ray and swept-sphere casts share one quadratic solver, CastSphere. The two callers differ in the
 * radius they pass and in the setup callback that turns a time into a contact.
 */
#include "game/combat/ShapeSphere.h"

#include <cmath>

namespace game {
namespace {

constexpr float kGrazeDiscriminant = 1e-5f;  // m^2: below it the ray touches the sphere in one point

// Contacts of a unit ray with a sphere of `radius` about `center`, as times along the ray.
template <class Setup>
int CastSphere(Vector3 Origin, Vector3 Direction, Vector3 center, float radius, Shape::HitInfo* Hits,
               Setup setup) {
    const Vector3 v = Origin - center;
    const float b = Vector3::Dot(v, Direction);
    // With a unit direction the contact times are -b - sqrt(disc) and -b + sqrt(disc). From 5 m
    // before the centre of a 1 m sphere, b is -5 and disc is 25 - 24 = 1, giving 4 and 6. A
    // direction of another length would make these times wrong.
    const float disc = b * b - (Vector3::Dot(v, v) - radius * radius);
    if (disc < 0.f) return 0;
    if (disc < kGrazeDiscriminant) {
        // The point of touch is at time -b, so here it lies at or behind the origin.
        if (b >= 0.f) return 0;
        setup(-b, Hits[0]);
        return 1;
    }
    const float s = std::sqrt(disc);
    int count = 0;
    // Tested apart so that an origin inside drops the negative entry and keeps the exit.
    if (-b - s > 0.f) setup(-b - s, Hits[count++]);
    if (s - b > 0.f) setup(s - b, Hits[count++]);
    return count;
}

}  // namespace

int ShapeSphere::RayCast(Vector3 Origin, Vector3 Direction, HitInfo* Hits) {
    return CastSphere(Origin, Direction, m_Center, m_Radius, Hits,
                      [&](float time, HitInfo& hit) { SetupRayHit(Origin, Direction, time, hit); });
}

int ShapeSphere::SphereCast(Vector3 Origin, Vector3 Direction, float Radius, HitInfo* Hits) {
    return CastSphere(Origin, Direction, m_Center, m_Radius + Radius, Hits,
                      [&](float time, HitInfo& hit) { SetupSphereHit(Origin, Direction, time, hit); });
}

void ShapeSphere::SetupRayHit(Vector3 Origin, Vector3 Direction, float Time, HitInfo& Hit) const {
    Hit.m_Point = Origin + Direction * Time;
    Hit.m_Normal = (Hit.m_Point - m_Center).Normalized();
    Hit.m_Time = Time;
}

void ShapeSphere::SetupSphereHit(Vector3 Origin, Vector3 Direction, float Time, HitInfo& Hit) const {
    // The time gives the swept sphere's centre, so the contact is found by going m_Radius from
    // m_Center towards it. With radii 1 and 0.5 and a start 5 m away, head on, the time is 3.5 but
    // the contact lies 4 m from the start.
    Hit.m_Normal = (Origin + Direction * Time - m_Center).Normalized();
    Hit.m_Point = m_Center + Hit.m_Normal * m_Radius;
    Hit.m_Time = Time;
}

}  // namespace game
