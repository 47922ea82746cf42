/*
 * Steps an object through a list of successive looks as it takes damage. Each version has its own
 * health and a set of alternative objects, one of which is drawn at random and shown. Both hit
 * handlers lead to DealDamage, which spends the current version's health and moves to the next
 * when it is gone. The last version takes no damage and stays until Reset returns to the first;
 * Reset leaves everything hidden, and Enable then shows the current version.
 */
#include "game/core/DamageVersions.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/RecordType.h"

#include "game/characters/AgentHuman.h"
#include "game/combat/Projectile.h"
#include "game/core/GameZone.h"

namespace game {
namespace {

const auto s_version = engine::RecordType<DamageVersions::Version>("DamageVersions.Version")
                           .Field("Alternatives", &DamageVersions::Version::Alternatives)
                           .Field("Audio", &DamageVersions::Version::Audio)
                           .Field("MaxHealth", &DamageVersions::Version::MaxHealth);
const auto s_type = ComponentType<DamageVersions>("DamageVersions")
                        .Field("Versions", &DamageVersions::Versions)
                        .Method("Enable", &DamageVersions::Enable)
                        .Method("Reset", &DamageVersions::Reset);

constexpr float kZombieProjectileFactor = 2.f;

}  // namespace

void DamageVersions::Version::Activate() {
    // Set before the empty test, so a version without alternatives still has health to spend.
    Health = MaxHealth;
    if (Alternatives.empty()) return;
    // The result is used as an index, so this relies on the upper bound being left out: three
    // alternatives give 0, 1 or 2.
    const int pick = Random::Range(0, static_cast<int>(Alternatives.size()));
    Shown = Alternatives[static_cast<size_t>(pick)];
    if (SceneObject* object = Shown.Get()) object->SetActive(true);
}

void DamageVersions::Version::DeActivate() {
    if (SceneObject* object = Shown.Get()) object->SetActive(false);
    Shown = nullptr;
}

void DamageVersions::Awake() {
    m_Audio = Owner().GetComponent<engine::AudioSource>();
    if (GameZone* zone = Owner().GetComponentInParent<GameZone>(true))
        zone->RegisterControlledProp(static_cast<IGameZoneControledObject&>(*this));
    // Everything starts hidden, whatever the level data had switched on, so the one drawn by
    // Activate is the only one seen.
    for (Version& version : Versions)
        for (const Ref<SceneObject>& ref : version.Alternatives)
            if (SceneObject* object = ref.Get()) object->SetActive(false);
}

bool DamageVersions::OnLastVersion() const {
    // Of three versions, 0 and 1 can be damaged and 2 is the last. An empty list counts as last
    // too, which keeps DealDamage from indexing it.
    return Versions.empty() || CurrentVersion >= static_cast<int>(Versions.size()) - 1;
}

void DamageVersions::OnHitZoneProjectileHit(HitZone& /*zone*/, Projectile& projectile) {
    if (OnLastVersion()) return;
    const AgentHuman* shooter = projectile.Agent().Get();
    // A projectile of damage 5 counts as 10 from an agent other than the player, and as 5 from the
    // player or when it has no shooter.
    const bool zombie = shooter != nullptr && !shooter->IsPlayer();
    DealDamage(projectile.Damage() * (zombie ? kZombieProjectileFactor : 1.f));
}

void DamageVersions::OnHitZoneRangeDamage(HitZone& /*zone*/, Agent* /*attacker*/, float damage,
                                          const Vector3& /*impulse*/, E_WeaponID /*weaponID*/,
                                          E_WeaponType /*weaponType*/) {
    if (OnLastVersion()) return;
    DealDamage(damage);
}

void DamageVersions::DealDamage(float damage) {
    if (OnLastVersion()) return;
    Version& current = Versions[static_cast<size_t>(CurrentVersion)];
    // Surplus damage is not carried over: a version with 3 left that takes 10 is replaced by the
    // next one at its full MaxHealth.
    current.Health -= damage;
    if (current.Health > 0.f) return;
    if (current.Audio != nullptr)
        if (engine::AudioSource* audio = m_Audio.Get()) audio->PlayOneShot(current.Audio);
    current.DeActivate();
    ++CurrentVersion;
    Versions[static_cast<size_t>(CurrentVersion)].Activate();
}

void DamageVersions::Enable() {
    if (CurrentVersion < 0 || CurrentVersion >= static_cast<int>(Versions.size())) return;
    Version& current = Versions[static_cast<size_t>(CurrentVersion)];
    if (current.Shown.IsNull()) current.Activate();  // shown once, not drawn again
}

// Disabling does not hide the object; the current version stays in view, or is shown if it was not
// yet.
void DamageVersions::Disable() {
    Enable();
}

// Health is not refilled here: DeActivate empties Shown, so the next Enable draws an alternative
// again and fills the health in Activate.
void DamageVersions::Reset() {
    for (Version& version : Versions) {
        version.DeActivate();
        for (const Ref<SceneObject>& ref : version.Alternatives)
            if (SceneObject* object = ref.Get()) object->SetActive(false);
    }
    CurrentVersion = 0;
}

}  // namespace game
