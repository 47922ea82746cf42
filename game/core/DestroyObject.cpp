/*
 * Takes damage from projectiles and explosions through TakeHit, which lowers Health and calls
 * Break once it falls below 0. Active guards that path: Break clears it and Reset sets it again
 * together with the health noted in Start. Breaking leaves the scene object active, whereas Enable
 * and Disable switch the whole object and leave health and Active alone.
 */
#include "game/core/DestroyObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

#include "game/combat/Projectile.h"

namespace game {
namespace {

const auto s_type = ComponentType<DestroyObject>("DestroyObject")
                        .Field("Health", &DestroyObject::Health)
                        .Field("Sound", &DestroyObject::Sound)
                        .Method("OnProjectileHit", &DestroyObject::OnProjectileHit)
                        .Method("Break", &DestroyObject::Break)
                        .Method("Reset", &DestroyObject::Reset)
                        .Method("Enable", &DestroyObject::Enable)
                        .Method("Disable", &DestroyObject::Disable);

}  // namespace

void DestroyObject::Awake() {
    Active = true;
}

void DestroyObject::Start() {
    // Reset restores this value, so it relies on Start having run; until then DefaultHealth is 0.
    DefaultHealth = Health;
}

void DestroyObject::OnProjectileHit(Projectile* projectile) {
    if (projectile != nullptr) TakeHit(projectile->Damage());
}

void DestroyObject::OnReceiveRangeDamage(Agent* /*attacker*/, float damage, const Vector3& /*impulse*/,
                                         E_WeaponType /*weaponType*/) {
    TakeHit(damage);
}

void DestroyObject::TakeHit(float damage) {
    if (!Active) return;
    Health -= damage;
    // With Health 30, a hit of 30 leaves the prop standing and any further damage breaks it.
    if (Health < 0.f) Break();
}

void DestroyObject::Break() {
    Active = false;
    if (engine::AudioSource* sound = Sound.Get()) sound->Play();
    SetPartsEnabled(false);
}

void DestroyObject::Reset() {
    Active = true;
    Health = DefaultHealth;
    SetPartsEnabled(true);
}

void DestroyObject::SetPartsEnabled(bool enabled) {
    // Either part may be absent; the other is still switched.
    if (auto* renderer = Owner().GetComponent<engine::Renderer>()) renderer->SetEnabled(enabled);
    if (auto* collider = Owner().GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void DestroyObject::Enable() {
    Owner().SetActive(true);
}

void DestroyObject::Disable() {
    Owner().SetActive(false);
}

}  // namespace game
