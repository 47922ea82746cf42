#pragma once
// A hand weapon an agent carries: its clip and reserve of ammunition, its fire timing (a shot makes
// it busy for FireTime), whether it fires while the trigger is held, whether it must spin up, its
// iron sight and range, and the dispersion its holder feeds it each frame. The weapon shows
// itself in a hand and hides again; the weapons holder asks it to fire and reload.
//
// Shots go no further than the ammunition and timing here: the projectiles a shot launches are
// the projectile manager's work.
//
// Level data: {"type": "WeaponBase", "fields": {"WeaponID": "Colt1911", "ClipAmmo": 8,
// "MaxAmmoInClip": 8, "WeaponAmmo": 48, "MaxAmmoInWeapon": 96, "FireTime": 0.2, ...}}.

#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class WeaponBase : public Component {
public:
    // A reserve of this many rounds never runs out.
    static constexpr int kUnlimited = -1;

    // Shoots once when not busy and the clip holds a round: one round less, busy for FireTime.
    virtual void Fire();
    // Fills the clip from the reserve (an unlimited reserve gives what the clip lacks).
    virtual void Reload();
    // Rounds into the reserve, up to its maximum (an unlimited reserve takes nothing).
    void AddAmmo(int amount);
    // Clip and reserve both at their maxima (an unlimited reserve counts as full).
    bool IsFull() const;
    // Clip full, or nothing in reserve to load.
    bool IsFullyLoaded() const;
    bool IsBusy() const;
    // Busy for `seconds` from now (level time); a shorter wish never shortens a longer wait.
    void SetBusy(float seconds);
    bool CanAim() const { return m_CanAim; }
    bool IsFullAuto() const { return m_FullAuto; }
    // Whether a weapon that must spin up has done so; true for every other weapon.
    bool FireStartupDone() const { return m_FireStartupDone; }

    // Attached to the hand (linked as its child) and shown.
    void WeaponShow(Transform* hand, bool link);
    // Hidden; with unlink detached from the hand.
    void WeaponHide(bool unlink);
    // The agent who carries it now.
    void AddToOwner(AgentHuman* owner);
    AgentHuman* Owner() const;

    E_WeaponID WeaponID = E_WeaponID::None;
    E_WeaponType WeaponType = E_WeaponType::Pistol;
    int ClipAmmo = 0;          // rounds in the clip
    int MaxAmmoInClip = 0;     // > 0
    int WeaponAmmo = 0;        // rounds in reserve; kUnlimited for no limit
    int MaxAmmoInWeapon = 0;   // kUnlimited for no limit
    float FireTime = 0.2f;     // seconds between two shots
    float IronSightFov = 40.f; // degrees, the world camera's field of view while aiming
    float MaxRange = 30.f;     // metres
    float MoveDispersion = 0.f;   // 0..1, set by the holder each frame
    float ShootDispersion = 0.f;  // 0..1, set by the holder each frame
    bool m_FullAuto = false;
    bool m_CanAim = true;
    bool m_FireStartupDone = true;

private:
    Ref<AgentHuman> m_Owner;
    float m_BusyUntil = 0.f;  // level time
};

}  // namespace game
