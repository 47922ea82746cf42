/*
 * Resolves a whole shot in one physics step. ProjectileInit resets the state, ProjectileUpdate
 * casts the ray and walks its contacts, and Processed then marks the bullet finished. Damage
 * depends on where the projectile stands at the moment it is asked, so the walk and the damage are
 * tied together.
 */
#include "game/combat/ProjectileBullet.h"

#include <algorithm>
#include <vector>

#include "game/combat/HitDetection.h"
#include "game/combat/ProjectileTrail.h"

namespace game {
namespace {

const auto s_type = ComponentType<ProjectileBullet>("ProjectileBullet")
                        .Field("m_ProjectileTrail", &ProjectileBullet::m_ProjectileTrail)
                        .Field("m_ScaleProjectile", &ProjectileBullet::m_ScaleProjectile);

}  // namespace

float ProjectileBullet::Damage() const {
    const float d = TravelledFrom(StartPos);
    if (d <= Settings.EffectiveRange) return Settings.Damage;
    if (d >= Settings.MaxRange) return Settings.MaxRangeDamage;
    const float t =
        Mathf::Clamp01((d - Settings.EffectiveRange) / (Settings.MaxRange - Settings.EffectiveRange));
    // The returns above leave only distances strictly between the two ranges, so the divisor is
    // above zero. With damage 20 falling to 10 between 10 m and 30 m, a distance of 15 m gives t =
    // 0.25 and damage 17.5.
    return t * Settings.MaxRangeDamage + (1.f - t) * Settings.Damage;
}

void ProjectileBullet::ProjectileInit(Vector3 pos, Vector3 dir, const ProjectileInitSettings& inSettings) {
    Projectile::ProjectileInit(pos, dir, inSettings);
    if (m_ScaleProjectile) GetTransform().SetLocalScale({1.f, 1.f, 0.f});
    StartPos = pos;
    Timer = 0.f;
    // Without this reset a reused bullet would count as finished and never cast its ray.
    Processed = false;
    Hit = false;
    if (ProjectileTrail* trail = m_ProjectileTrail.Get()) trail->Owner().SetActive(false);
    ShowRenderer(true);
}

void ProjectileBullet::ProjectileUpdate(float deltaTime) {
    Timer += deltaTime;
    if (Processed) return;

    Transform& node = GetTransform();
    Vector3 scale = node.LocalScale();
    if (scale.z != 1.f) {
        scale.z = std::min(1.f, scale.z + deltaTime * kStretchPerSecond);
        node.SetLocalScale(scale);
    }

    const Vector3 origin = node.Position();
    const Vector3 forward = node.Forward();
    Vector3 end = origin + forward * ShotCollisionDist;
    HitDetection::RayCast(origin, forward, ShotCollisionDist, ShotLayersMask(), m_Hits);
    for (const HitInfo& hit : m_Hits) {
        if (IsIgnored(hit)) continue;
        // The move comes before Strike so that Damage measures the distance to this contact, not
        // to the muzzle or the previous one.
        node.SetPosition(hit.data.point);
        // A false result lets the bullet go on to the next contact.
        if (!Strike(hit)) continue;
        end = hit.data.point;
        Hit = true;
        break;
    }
    CountShot();
    Processed = true;
    // Contacts passed through have moved the node, so it is set once more: to the stopping
    // contact, or to the ray's far end if nothing stopped it.
    node.SetPosition(end);
}

}  // namespace game
