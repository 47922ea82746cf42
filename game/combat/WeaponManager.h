#pragma once
// The level's weapon pool: instances of the weapon templates "Weapons/Weapon" + the weapon's name,
// handed out to agents and taken back when they leave play. A returned weapon is hidden and waits
// for the next request of its kind; a level change drops the pool with the level's objects.

#include "game/combat/E_WeaponID.h"
#include "game/foundation/Engine.h"
#include "game/playerdata/E_UpgradeLevel.h"

namespace game {

class WeaponBase;

class WeaponManager {
public:
    // A weapon of the kind, hidden, its clip full; the reserve and its maximum scaled by
    // ammoModifier (>= 1 with the ammunition upgrades; unlimited reserves stay so). A kind without a
    // template logs the error and gives null.
    static WeaponBase* GetWeapon(E_WeaponID id, E_UpgradeLevel upgrade, float ammoModifier);
    // Hidden, detached and kept for the next request; nothing for null.
    static void Return(WeaponBase* weapon);
    // Weapons of the kind waiting in the pool.
    static int FreeCount(E_WeaponID id);
};

}  // namespace game
