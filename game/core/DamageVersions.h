#pragma once
// A prop (a sign, a car door) that swaps to its next look each time a look's health is used up
// (at 0 or below), each look drawn at random among its alternatives. Zombies' projectiles deal
// double damage; the zone's modifier is not applied. Once the last look is on show it takes no
// more damage. Its game zone enables it (showing the current look) and resets it. Versions
// without alternatives are skipped when shown.
//
// Level data: {"type": "DamageVersions", "fields": {"Versions": [{"Alternatives": [{"ref":
// "Sign/Whole"}], "MaxHealth": 30, "Audio": {"resource": ...}}, ...]}}, an AudioSource beside it.

#include <memory>
#include <vector>

#include "game/combat/IHitZoneOwner.h"
#include "game/core/IGameZoneChild.h"
#include "game/foundation/Engine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class DamageVersions : public Component, public IGameZoneControledObject, public IHitZoneOwner {
public:
    struct Version {
        std::vector<Ref<SceneObject>> Alternatives;
        std::shared_ptr<engine::AudioClip> Audio;  // played when this look is used up
        float MaxHealth = 0.f;

        float Health = 0.f;
        Ref<SceneObject> Shown;  // the alternative on show, or none

        // Full health and one alternative drawn at random, shown.
        void Activate();
        void DeActivate();
    };

    void Awake() override;

    void OnHitZoneProjectileHit(HitZone& zone, Projectile& projectile) override;
    void OnHitZoneRangeDamage(HitZone& zone, Agent* attacker, float damage, const Vector3& impulse, E_WeaponID weaponID,
                              E_WeaponType weaponType) override;
    void OnHitZoneMeleeDamage(HitZone& /*zone*/, MeleeDamageData& /*data*/) override {}

    // Both show the current look.
    void Enable() override;
    void Disable() override;
    // Hides every look; back to the first (shown by the next Enable).
    void Reset() override;

    void DealDamage(float damage);
    int CurrentVersion = 0;

    // ----- Level data -----
    std::vector<Version> Versions;

private:
    bool OnLastVersion() const;
    Ref<engine::AudioSource> m_Audio;
};

}  // namespace game
