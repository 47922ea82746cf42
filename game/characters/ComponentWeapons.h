#pragma once
// An agent's weapons holder: the weapons it carries (in the order they were added), the one in
// hand, and the dispersion of moving and of shooting. After each frame it feeds the dispersion to
// the weapon in hand and, while the desires hold the trigger, sends an attack (or fires a weapon
// still spinning up); attack and reload actions from the blackboard fire and reload the weapon.
// ComponentWeaponsPlayer fills it from the player's equipped weapons; ComponentWeaponsAI carries
// nothing.
//
// Level data: {"type": "ComponentWeaponsPlayer", "fields": {"Hand": {"ref": ..., "component":
// "Transform"}}} beside the AgentHuman.

#include <utility>
#include <vector>

#include "game/combat/E_WeaponID.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentAction;
class AgentHuman;
class SpawnPoint;
class WeaponBase;

// Dispersion of a moving agent: grows while walking or running, falls after; the last quarter
// falls 8 1/3 times slower.
struct MoveDispersionTimer {
    float Increase = 5.f;   // per second
    float Decrease = 10.f;  // per second
    float Dispersion = 0.f; // 0..1
    bool Increasing = false;
    void Tick(float dt);
};

// Dispersion of shooting: grows while shots follow each other within FireOnInterval, holds for
// DispersionHoldTime after the last shot, then falls.
struct ShootDispersionTimer {
    float Increase = 0.4f;           // per second
    float Decrease = 5.f;            // per second
    float Dispersion = 0.f;
    float LastFireTime = 0.f;        // level time of the last shot
    float FireOnInterval = 0.1f;     // seconds
    float DispersionHoldTime = 0.f;  // seconds
    void TickIncrease(float dt);
    void TickDecrease(float dt);
};

class ComponentWeapons : public Component {
public:
    using WeaponList = std::vector<std::pair<E_WeaponID, Ref<WeaponBase>>>;

    // Takes the agent, registers with its blackboard.
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // "Initialize": the initial values.
    virtual void Initialize();
    virtual void HandleAction(AgentAction* action);
    void HandleFire();
    void SwitchWeapons(E_WeaponID weaponID);
    void SetDefaultWeaponToHand(E_WeaponID weapon);
    // False when not carried or full; else the rounds join its reserve.
    bool AddAmmoToWeapon(E_WeaponID WpnID, int AmmoAmount);
    void DisableCurrentWeapon(float disableTime);

    WeaponBase* GetWeapon(E_WeaponID id) const;
    WeaponBase* GetCurrentWeapon() const;
    // Appends a carried weapon (a kind carried already is not added again).
    void AddWeapon(WeaponBase* weapon);
    const WeaponList& Weapons() const { return m_Weapons; }
    AgentHuman* Owner() const;

    Ref<Transform> Hand;
    MoveDispersionTimer MoveDispersion;
    ShootDispersionTimer ShootDispersion;
    E_WeaponID CurrentWeapon = E_WeaponID::None;

protected:
    // The camera's depth offset for the weapon in hand.
    void PlaceCamera() const;
    void SetWeaponLoaded() const;
    WeaponList m_Weapons;

private:
    Ref<AgentHuman> m_Owner;
    EventToken m_Handler{};
};

class ComponentWeaponsPlayer : public ComponentWeapons {
public:
    // Initial values, then the equipped weapons from the pool (the first in hand) and the HUD told.
    void Initialize() override;
    void Activate(SpawnPoint* spawn);
    // Every weapon back to the pool; none in hand.
    void Deactivate();
    // Initial values, then the weapons already carried adopted as Initialize adopts new ones.
    void DbgInitialize();
    // The common step, then the switch away from a weapon run dry.
    void LateUpdate() override;

private:
    void Adopt(const std::vector<E_WeaponID>& ids);
};

class ComponentWeaponsAI : public ComponentWeapons {
public:
    // The initial values; an AI agent carries no weapons.
    void Initialize() override { ComponentWeapons::Initialize(); }
    void Activate(SpawnPoint* spawn);
};

}  // namespace game
