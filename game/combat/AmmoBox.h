#pragma once
// An ammunition box: the weapon manager pools them by weapon, and a box that is enabled pops up,
// growing from nothing to full size in one second. It works wherever it is placed.
//
// Level data: {"type": "AmmoBox", "fields": {"Ammo": 30, "ForWeapon": "Colt1911"}}.

#include "game/combat/E_WeaponID.h"
#include "game/foundation/Engine.h"

namespace game {

class AmmoBox : public Component {
public:
    static constexpr float kPopUpTime = 1.f;  // seconds

    void Awake() override;
    // The pop-up while Scale is set.
    void Update() override;

    // Object, children and component on; scale zero, no rotation; the pop-up starts.
    void Enable();
    // Moved to `pos`, marked dropped, then Enable().
    void Enable(const Vector3& pos);
    // Object, children and component off.
    void Disable();
    // Off, no longer dropped; the weapon manager calls it when the box goes back to its pool.
    void Reset();

    E_WeaponID cacheKey() const { return m_CacheKey; }
    void SetCacheKey(E_WeaponID key) { m_CacheKey = key; }
    bool Dropped() const { return m_Dropped; }

    int Ammo = 0;                         // data that nothing reads
    E_WeaponID ForWeapon = E_WeaponID::None;  // data that nothing reads
    float CurrentTime = 0.f;              // seconds into the pop-up
    bool Scale = false;                   // the pop-up runs

private:
    void SetActiveTree(bool active);

    E_WeaponID m_CacheKey = E_WeaponID::None;
    bool m_Dropped = false;
};

}  // namespace game
