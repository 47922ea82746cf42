/*
 * Handles one shot's contacts for the kinds that derive from it. Strike first delivers the
 * contact, then reads the flag a receiver may have set during that delivery, and plays effects and
 * hides the renderer only if the shot was not waved through. CountShot later reports whether a
 * receiver applied the hit, so it has to run before the next ProjectileInit clears that flag.
 */
#include "game/combat/Projectile.h"

#include "engine/physics/Collider.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/HitInfo.h"
#include "game/combat/HitZone.h"
#include "game/core/Game.h"
#include "game/core/ObjectLayer.h"
#include "game/effects/FluidSurface.h"
#include "game/effects/SemanticMaterialManager.h"

namespace game {
namespace {

constexpr float kDropletA = 0.3f;  // the two values a struck fluid surface takes with its droplet
constexpr float kDropletB = 0.15f;

}  // namespace

void Projectile::ProjectileInit(Vector3 pos, Vector3 dir, const ProjectileInitSettings& inSettings) {
    Transform& node = GetTransform();
    node.SetPosition(pos);
    // A zero direction has no facing to build a rotation from, so the previous rotation is kept.
    if (dir.SqrMagnitude() > 0.f) node.SetRotation(Quaternion::LookRotation(dir));
    Settings = inSettings;
    hitProcessed = false;
    ignoreThisHit = false;
}

int Projectile::ShotLayersMask() {
    return ~(ObjectLayerMask::IgnoreRaycast | ObjectLayerMask::IgnoreBullets);
}

bool Projectile::IsIgnored(const HitInfo& hit) const {
    const Transform* ignore = Settings.IgnoreTransform.Get();
    if (ignore == nullptr) return false;
    const Collider* collider = hit.data.GetCollider();
    return (collider != nullptr && &collider->GetTransform() == ignore) || hit.data.GetTransform() == ignore;
}

void Projectile::DeliverHit(const HitInfo& hit) {
    // A hit zone takes the contact alone; without this return the struck object would be told as
    // well and could apply the hit twice.
    if (HitZone* zone = hit.hitZone.Get()) {
        zone->OnProjectileHit(*this);
        return;
    }
    if (SceneObject* struck = hit.data.GetSceneObject()) {
        struck->SendMessage("OnProjectileHit", static_cast<Projectile*>(this),
                            engine::SendOptions::DontRequireReceiver);
    }
}

bool Projectile::Strike(const HitInfo& hit) {
    DeliverHit(hit);
    if (TakeIgnoreThisHit()) return false;  // a friend of the shooter: pass on, no impact
    PlayContactEffects(hit);
    const Collider* collider = hit.data.GetCollider();
    if (collider == nullptr || collider->IsTrigger()) return false;
    ShowRenderer(false);
    return true;
}

bool Projectile::TakeIgnoreThisHit() {
    const bool ignore = ignoreThisHit;
    // Cleared on reading, so a pass granted for one contact does not carry over to the next.
    ignoreThisHit = false;
    return ignore;
}

void Projectile::PlayContactEffects(const HitInfo& hit) {
    const Collider* collider = hit.data.GetCollider();
    FluidSurface* fluid = collider != nullptr ? collider->GetComponent<FluidSurface>() : nullptr;
    if (fluid != nullptr) fluid->AddDropletAtWorldPos(hit.data.point, kDropletA, kDropletB);
    const bool solid = collider != nullptr && !collider->IsTrigger();
    // A fluid surface gets its impact even when its collider is a trigger, though Strike still
    // lets the projectile fly on through it.
    if (solid || fluid != nullptr) SpawnImpactEffect(hit);
}

void Projectile::SpawnImpactEffect(const HitInfo& hit) {
    // The impact particle and sound of the surface struck, from the level's surface materials.
    if (SemanticMaterialManager* surfaces = SemanticMaterialManager::Instance())
        surfaces->SpawnProjectileImpactEffect(ProjectileType, hit);
}

void Projectile::CountShot() const {
    const AgentHuman* agent = Settings.Agent.Get();
    if (agent == nullptr || !agent->IsPlayer()) return;
    if (Game* game = Game::Instance()) game->MissionResultData.RegisterShot(hitProcessed);
}

void Projectile::ShowRenderer(bool show) {
    if (Renderer* renderer = GetComponent<Renderer>()) renderer->SetEnabled(show);
}

float Projectile::TravelledFrom(Vector3 start) const {
    // A projectile 10 m from its start has travelled 9.45 m by this measure; within the first 0.55
    // m the result is negative.
    return Vector3::Distance(start, GetTransform().Position()) - kShotStartBehind;
}

}  // namespace game
