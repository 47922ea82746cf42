#pragma once
// A pickup lying in the level (ammunition or money), dropped by the pickup manager from its pool:
// Activating while its activation effects play, then Active (collectable; it expires when its
// expiration time has passed), Deactivating while its pickup or expiration effects play, then
// Inactive, its object switched off, until the manager takes it back to its pool. Its clock counts
// real seconds, so slow motion does not stretch it, and stands still while the game is paused.

#include <string>

#include "game/foundation/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class RotateObject;

enum class E_PickupID : int32_t { None = -1, Ammo = 0, Money = 1 };
enum class E_DropEvent : int32_t { OnHit = 0, OnDeath = 1 };

class Pickup : public Component {
public:
    enum class E_Status { Activating = 0, Active = 1, Deactivating = 2, Inactive = 3 };

    // What plays at a change of state; either part may be missing.
    struct Effects {
        std::string m_Animation;                 // clip of the pickup's Animation; empty: none
        Ref<engine::ParticleSystem> m_Particle;  // null: none
    };

    // Takes the Animation of its object.
    void Awake() override;
    // While game time runs: the clock advances by the real frame time, the state moves on and the
    // effects are held at real-time speed (CompensateSlowMotion).
    void Update() override;

    virtual E_PickupID GetID() const { return E_PickupID::None; }
    // What an uncollected pickup costs the mission when it expires.
    virtual void OnExpiration() {}

    // Activating, clock 0, `Expiration` seconds to live (0 or less: forever), its object switched on
    // with its children at `Pos`, the activation effects started, not marked.
    void DroppedOut(Vector3 Pos, float Expiration);
    // Deactivating with the pickup effects.
    void PickedUp();
    // Deactivating, OnExpiration, the expiration effects.
    void Expired();
    void StartEffects(const Effects& E);
    // True (and the effects forgotten) once neither the effects' clip nor their particles play.
    bool AreEffectsFinished();
    // Active; or Activating when the mission ends.
    bool CanBePickedUp(bool EndOfMission) const;
    // Plays the effects now playing `Ratio` times as fast (their clip's state and their particles),
    // so that in slow motion they run at real-time speed. There is no spinning part to speed up.
    void CompensateSlowMotion(float Ratio);
    bool IsInvalid() const { return m_Status == E_Status::Inactive; }
    E_Status Status() const { return m_Status; }
    float LifeTime() const { return m_Timer; }
    Vector3 Position() const { return GetTransform().Position(); }
    bool IsMarked = false;  // the player came near enough to collect it

    // ----- Set on the component -----
    Effects m_OnActivationEffects;
    Effects m_OnPickupEffects;
    Effects m_OnExpirationEffects;

protected:
    Ref<Animation> m_Anim;
    Ref<RotateObject> m_Rotator;  // the first spinner of its object or children; none: it does not spin
    const Effects* m_Effects = nullptr;  // the effects now playing, one of the three above
    float m_ExpirationTime = -1.f;       // seconds after the drop; 0 or less: never
    E_Status m_Status = E_Status::Inactive;
    float m_Timer = 0.f;                 // real seconds since the drop
};

}  // namespace game
