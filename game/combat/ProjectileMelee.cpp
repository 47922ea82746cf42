/*
 * Carries out a swing as one sphere sweep: ProjectileInit records the start and clears the flags,
 * the first ProjectileUpdate finds and strikes the contacts, and Processed then reports the blow
 * as finished so that the manager collects it.
 */
#include "game/combat/ProjectileMelee.h"

#include <algorithm>

#include "game/ai/ComponentEnemy.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/HitDetection.h"
#include "game/combat/HitZone.h"
#include "game/combat/IHitZoneOwner.h"

namespace game {
namespace {

const auto s_type = ComponentType<ProjectileMelee>("ProjectileMelee");

constexpr float kNoDamage = 1e-5f;  // below this a contact lies beyond the reach

}  // namespace

float ProjectileMelee::Damage() const {
    return TravelledFrom(StartPos) <= Settings.EffectiveRange ? Settings.Damage : 0.f;
}

void ProjectileMelee::ProjectileInit(Vector3 pos, Vector3 dir, const ProjectileInitSettings& inSettings) {
    Projectile::ProjectileInit(pos, dir, inSettings);
    StartPos = pos;
    Timer = 0.f;
    Hit = false;
    Processed = false;
    ShowRenderer(true);
}

void ProjectileMelee::ProjectileUpdate(float deltaTime) {
    Timer += deltaTime;
    if (Processed) return;

    Transform& node = GetTransform();
    const Vector3 origin = node.Position();
    const Vector3 forward = node.Forward();
    Vector3 end = origin + forward * ShotCollisionDist;
    const float radius = Settings.Weapon == E_WeaponID::Propeller ? kPropellerRadius : kRadius;
    const std::vector<HitInfo> hits =
        HitDetection::SphereCast(origin, radius, forward, ShotCollisionDist, ShotLayersMask());
    m_Struck.clear();
    for (const HitInfo& hit : hits) {
        if (IsIgnored(hit)) continue;
        // Damage() measures from the node's present position, so the node has to sit on the
        // contact first. With Settings.Damage 30 and EffectiveRange 2, a TravelledFrom of 1.8
        // gives 30 and one of 2.1 gives 0, which skips the contact.
        node.SetPosition(hit.data.point);
        if (std::abs(Damage()) < kNoDamage) continue;  // beyond the reach
        if (HitZone* zone = hit.hitZone.Get()) {
            // This comes after the reach check, so a zone out of reach does not use up the enemy's
            // one blow.
            if (auto* enemy = dynamic_cast<ComponentEnemy*>(zone->HitZoneOwner())) {
                const auto struck =
                    std::find_if(m_Struck.begin(), m_Struck.end(),
                                 [enemy](const Ref<ComponentEnemy>& e) { return e.Get() == enemy; });
                if (struck != m_Struck.end()) continue;  // this zombie had its blow already
                m_Struck.emplace_back(enemy);
            }
        }
        if (!Strike(hit)) continue;
        // The last solid contact struck decides where the node ends; with none it ends the full 3
        // m ahead.
        end = hit.data.point;  // a blow goes on past a solid contact
        Hit = true;
    }
    m_Struck.clear();
    CountShot();
    Processed = true;
    node.SetPosition(end);
}

}  // namespace game
