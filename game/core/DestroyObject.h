#pragma once
// A prop with health (a crate, a bottle) that breaks when shot or blasted below 0 health: it plays
// its sound and switches off its renderer and collider. A hit that leaves exactly 0 does not break
// it; a broken prop ignores further hits until Reset.
//
// Level data: {"type": "DestroyObject", "fields": {"Health": 30, "Sound": {"ref": "Crate",
// "component": "AudioSource"}}} beside a renderer and a collider.

#include "game/combat/E_WeaponType.h"
#include "game/foundation/Engine.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class Agent;
class Projectile;

class DestroyObject : public Component {
public:
    void Awake() override;
    void Start() override;

    // Message "OnProjectileHit" of a projectile that struck its collider.
    void OnProjectileHit(Projectile* projectile);
    // An explosion's damage on its collider.
    void OnReceiveRangeDamage(Agent* attacker, float damage, const Vector3& impulse, E_WeaponType weaponType);

    virtual void Break();
    virtual void Reset();
    void Enable();
    void Disable();
    bool IsActive() const { return Active; }

    // ----- Level data -----
    float Health = 0.f;
    Ref<engine::AudioSource> Sound;  // played when it breaks

    bool Active = true;
    float DefaultHealth = 0.f;  // the health it had on its first frame

private:
    void TakeHit(float damage);
    void SetPartsEnabled(bool enabled);
};

}  // namespace game
