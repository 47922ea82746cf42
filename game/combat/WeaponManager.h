#pragma once
// The level's pool of hand weapons: a component of the mission level that, when it starts, builds
// one pool of weapon instances ("Weapons/Weapon" + the weapon's name) and one of ammunition boxes
// ("Weapons/Ammo") for each weapon the player has equipped, and hands out initialised weapons to
// the player's weapons holder. Both kinds of pool start with one hidden instance and grow by one.
// A weapon equipped later in the level has no pool. Reached through Instance() while the level
// lives.
//
// Level data: {"type": "WeaponManager"} on an object of the mission level.

#include <map>
#include <memory>

#include "game/combat/E_WeaponID.h"
#include "game/foundation/Engine.h"
#include "game/foundation/ResourceCache.h"
#include "game/playerdata/E_UpgradeLevel.h"

namespace game {

class AmmoBox;
class WeaponBase;

class WeaponManager : public Component {
public:
    // Hand weapons in the order their pools are built (the vomit ids are no hand weapons).
    static constexpr E_WeaponID kPoolOrder[] = {
        E_WeaponID::Colt1911,     E_WeaponID::M4,         E_WeaponID::Striker,  E_WeaponID::KSG,
        E_WeaponID::Remington870, E_WeaponID::RemingtonTactics, E_WeaponID::Uzi, E_WeaponID::Minigun,
        E_WeaponID::WaltherP99,   E_WeaponID::Scorpion,   E_WeaponID::P90,      E_WeaponID::Bren,
        E_WeaponID::AK47,         E_WeaponID::LeeEnfield303, E_WeaponID::Lupara, E_WeaponID::Chainsaw,
        E_WeaponID::Propeller,    E_WeaponID::Winchester, E_WeaponID::Lewis,    E_WeaponID::AlienGun};

    // The level's pool; null before it starts and once its level is gone.
    static WeaponManager* Instance();
    static void ClearInstance();

    // Becomes the instance and builds the pools of the weapons equipped now.
    void Start() override;
    void OnDestroy() override;

    // An initialised weapon of `id`, still hidden; null (logged) when the level has no pool for
    // `id`, the pool has no template, the pool gives none or the weapon cannot be initialised.
    WeaponBase* GetWeapon(E_WeaponID id, E_UpgradeLevel upgrade, float ammoModifier);
    // Detached from its owner, hidden and back in its pool; null or a weapon of no pool is logged.
    void Return(WeaponBase* weapon);
    // An ammunition box of `type`'s pool, still hidden, keyed to that pool; null (logged) as GetWeapon.
    AmmoBox* GetAmmo(E_WeaponID type);
    // Reset and back in its pool; null or a box of no pool is logged.
    void Return(AmmoBox* ammo);
    // Forgets both maps.
    void Clear();

    std::map<E_WeaponID, std::unique_ptr<ResourceCache>> AmmoCache;
    std::map<E_WeaponID, std::unique_ptr<ResourceCache>> WeaponsCache;

private:
    static inline Ref<WeaponManager> s_Instance;
};

}  // namespace game
