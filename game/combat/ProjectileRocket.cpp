/*
 * Steers, sweeps and bursts a rocket: ProjectileUpdate turns the node towards the target, casts a
 * sphere over the distance of the step, and moves the node to the step's end or the first solid
 * contact. The sweep and the physics collision callback both end in HitReaction, and the Hit flag
 * it sets makes later steps and collisions return at once.
 */
#include "game/combat/ProjectileRocket.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/combat/ExplosionCache.h"
#include "game/combat/HitDetection.h"
#include "game/combat/HitInfo.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"

namespace game {
namespace {

const auto s_type = ComponentType<ProjectileRocket>("ProjectileRocket")
                        .Field("m_Explosion", &ProjectileRocket::m_Explosion)
                        .Field("m_ExplosionOffset", &ProjectileRocket::m_ExplosionOffset)
                        .Field("m_AngularSpeed", &ProjectileRocket::m_AngularSpeed);

}  // namespace

game::Agent* ProjectileRocket::Target() const {
    return m_Target.Get();
}

void ProjectileRocket::SetTarget(game::Agent* target) {
    m_Target = target;
}

void ProjectileRocket::ProjectileInit(Vector3 pos, Vector3 dir, const ProjectileInitSettings& inSettings) {
    Projectile::ProjectileInit(pos, dir, inSettings);
    Hit = false;
    // The target of an earlier flight is dropped, so a SetTarget call has to come after init to
    // last. The base init runs first because Settings.Agent is read here.
    m_Target = nullptr;
    if (Settings.Agent.Get() == nullptr)
        if (ComponentPlayer* player = Player::Instance()) m_Target = player->Owner();
}

void ProjectileRocket::ProjectileDeinit() {
    m_Target = nullptr;
}

Quaternion ProjectileRocket::RotateToward(Quaternion inFrom, Quaternion inTo, float inRotSpeed, float inTime) {
    const float angle = Quaternion::Angle(inFrom, inTo);
    if (angle <= 0.f) return inFrom;
    // The whole turn takes angle / inRotSpeed seconds, and inTime's share of that is the Slerp
    // fraction. For 90 degrees at 90 degrees per second, a 0.02 s step gives 0.02, a turn of 1.8
    // degrees; with 1 degree left the ratio is 1.8 and is cut to 1, so it does not overshoot.
    return Quaternion::Slerp(inFrom, inTo, std::min(1.f, inTime / (angle / inRotSpeed)));
}

void ProjectileRocket::ProjectileUpdate(float deltaTime) {
    if (Hit) return;
    Transform& transform = GetTransform();
    if (const game::Agent* target = m_Target.Get()) {
        const Vector3 to = target->ChestPosition() - transform.Position();
        if (to.SqrMagnitude() > 1e-8f)
            transform.SetRotation(
                RotateToward(transform.Rotation(), Quaternion::LookRotation(to), m_AngularSpeed, deltaTime));
    }
    const Vector3 start = transform.Position();
    const Vector3 forward = transform.Forward();
    const float step = Settings.Speed * deltaTime;
    Vector3 end = start + forward * step;
    std::vector<HitInfo> hits = HitDetection::SphereCast(start, kSweepRadius, forward, step, ShotLayersMask());
    // Order matters because the loop stops at the first solid contact: triggers sorted before it
    // are told, those after it are not.
    std::sort(hits.begin(), hits.end(),
              [](const HitInfo& a, const HitInfo& b) { return HitDetection::CompareHits(a, b) < 0; });
    for (const HitInfo& hit : hits) {
        if (IsIgnored(hit)) continue;
        const Collider* collider = hit.data.GetCollider();
        if (collider == nullptr) continue;
        // SpawnExplosion reads the node's position, so the node is moved to the contact before
        // HitReaction; after a mere trigger the move below the loop carries it on to the step's
        // end.
        transform.SetPosition(hit.data.point);
        if (!collider->IsTrigger()) {
            end = hit.data.point;
            HitReaction();
            break;
        }
        collider->Owner().SendMessage("OnProjectileHit", static_cast<Projectile*>(this), engine::SendOptions::DontRequireReceiver);
    }
    transform.SetPosition(end);
}

void ProjectileRocket::OnCollisionEnter(const engine::Collision& collision) {
    if (Hit) return;
    if (!collision.contacts.empty()) GetTransform().SetPosition(collision.contacts.front().point);
    HitReaction();
}

void ProjectileRocket::HitReaction() {
    Hit = true;
    SpawnExplosion();
}

void ProjectileRocket::SpawnExplosion() {
    Mission* mission = Mission::Instance();
    // Without a prefab or a mission there is no burst, but HitReaction has already set Hit, so the
    // rocket still finishes.
    if (m_Explosion == nullptr || mission == nullptr) return;
    const Transform& transform = GetTransform();
    if (Explosion* explosion =
            mission->Explosions().Get(m_Explosion, transform.Position() + m_ExplosionOffset, transform.Rotation())) {
        explosion->causer = Settings.Agent.Get();
        explosion->damage = Damage();
    }
}

game::Agent* ProjectileRocket::FindBestTarget(float inMaxAngle) const {
    Mission* mission = Mission::Instance();
    GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr;
    if (zone == nullptr) return nullptr;
    const Transform& transform = GetTransform();
    game::Agent* best = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<game::Agent>& ref : zone->Enemies()) {
        game::Agent* enemy = ref.Get();
        if (enemy == nullptr || !enemy->IsAlive()) continue;
        const Vector3 to = enemy->ChestPosition() - transform.Position();
        // The angle counts to each side of the axis. With a limit of 30, an enemy 8 m off at 50
        // degrees loses to one 12 m off at 10 degrees.
        if (Vector3::Angle(transform.Forward(), to) > inMaxAngle) continue;
        if (const float distance = to.Magnitude(); distance < nearest) {
            nearest = distance;
            best = enemy;
        }
    }
    return best;
}

}  // namespace game
