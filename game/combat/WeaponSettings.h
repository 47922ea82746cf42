#pragma once
// The settings record of one weapon (template "_Settings/_WeaponSettings"): its kind, the
// projectile each shot spawns, the trigger mode, the iron sight, and one block of tuning values
// per upgrade level. Records never change at run time.

#include <string>
#include <vector>

#include "game/combat/E_ProjectileType.h"
#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"
#include "game/playerdata/E_UpgradeLevel.h"
#include "game/playerdata/Settings.h"

namespace game {

class WeaponSettings : public Settings<E_WeaponID> {
public:
    enum class E_FireType : int32_t {
        Once = 0,  // one shot per trigger pull
        Auto = 1,  // fires while the trigger is held
    };

    // The values of one upgrade level.
    struct Data {
        int MoneyCost = 0;              // entry 0: purchase price; entry 1 and on: that upgrade's price
        int GoldCost = 0;               // same convention, in gold
        int MaxAmmoInClip = 0;          // clip size
        int MaxAmmoInWeapon = 0;        // reserve before the ammunition multiplier; -1 unlimited, 0 none
        float CriticalAmmo = 0.f;       // shots: the clip counts as nearly empty at or below this
        float FireTime = 0.f;           // seconds between shots
        float Damage = 0.f;             // one shot's damage up to EffectiveRange
        float BodyPartDamageModif = 0.f;  // factor on the damage that counts towards cutting a limb off
        float MaxRangeDamage = 0.f;     // one shot's damage at MaxRange
        float EffectiveRange = 0.f;     // metres of full damage
        float MaxRange = 0.f;           // metres
        float Speed = 0.f;              // projectile speed, metres per second
        float Impuls = 0.f;             // push given to what is hit
        float Dispersion = 0.f;         // degrees: base half-angle of the dispersion cone
        float DispersionAddMove = 0.f;  // degrees added at full movement
        float DispersionAddShoot = 0.f; // degrees added at full sustained fire
        int UpgradeRank = 0;            // player rank the shop asks for this upgrade
    };

    E_WeaponType WeaponType = E_WeaponType::Unknown;
    E_ProjectileType ProjectileType = E_ProjectileType::None;
    E_FireType FireType = E_FireType::Once;
    bool AimCross = true;  // the crosshair stays shown while aiming
    bool CanAim = true;    // the weapon offers the iron sight
    float AimFov = 50.f;   // degrees: the camera's field of view while aiming
    // One entry per upgrade level, indexed by E_UpgradeLevel.
    std::vector<Data> Upgrades = std::vector<Data>(2);

    // Purchase price (entry 0) and upgrade price (entry 1); 0 when the table lacks the entry.
    int GoldCost() const { return CostOf(0, &Data::GoldCost); }
    int MoneyCost() const { return CostOf(0, &Data::MoneyCost); }
    int UpgradeGoldCost() const { return CostOf(1, &Data::GoldCost); }
    int UpgradeMoneyCost() const { return CostOf(1, &Data::MoneyCost); }

    // The entry of `upgrade`. A level beyond the table gives its last entry (a record trimmed after
    // the player bought an upgrade keeps the weapon usable); `clamped` tells the caller so. Null
    // only for an empty table.
    const Data* GetData(E_UpgradeLevel upgrade, bool* clamped = nullptr) const;

    std::string GetSettingsClass() const override { return "weapon"; }

private:
    int CostOf(size_t index, int Data::*field) const {
        return index < Upgrades.size() ? Upgrades[index].*field : 0;
    }
};

}  // namespace game
