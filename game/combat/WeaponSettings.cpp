/*
 * Binds the names used in settings data to the members of the weapon record, and picks the tuning
 * block for an upgrade level. The trigger mode and the per-level block are described first, then
 * the component whose fields use them. Objects in one file are initialised from top to bottom, so
 * that order holds at start-up.
 */
#include "game/combat/WeaponSettings.h"

namespace game {
namespace {

using FireType = WeaponSettings::E_FireType;
using Data = WeaponSettings::Data;

const EnumType<FireType> s_fireType("WeaponSettings.E_FireType", {{"Once", FireType::Once}, {"Auto", FireType::Auto}});

// These strings are the keys in the data, so a renamed key no longer matches existing records;
// "Impuls" has to keep its spelling.
const auto s_data = RecordType<Data>("WeaponSettings.Data")
                        .Field("MoneyCost", &Data::MoneyCost)
                        .Field("GoldCost", &Data::GoldCost)
                        .Field("MaxAmmoInClip", &Data::MaxAmmoInClip)
                        .Field("MaxAmmoInWeapon", &Data::MaxAmmoInWeapon)
                        .Field("CriticalAmmo", &Data::CriticalAmmo)
                        .Field("FireTime", &Data::FireTime)
                        .Field("Damage", &Data::Damage)
                        .Field("BodyPartDamageModif", &Data::BodyPartDamageModif)
                        .Field("MaxRangeDamage", &Data::MaxRangeDamage)
                        .Field("EffectiveRange", &Data::EffectiveRange)
                        .Field("MaxRange", &Data::MaxRange)
                        .Field("Speed", &Data::Speed)
                        .Field("Impuls", &Data::Impuls)
                        .Field("Dispersion", &Data::Dispersion)
                        .Field("DispersionAddMove", &Data::DispersionAddMove)
                        .Field("DispersionAddShoot", &Data::DispersionAddShoot)
                        .Field("UpgradeRank", &Data::UpgradeRank);

// Also lists fields the class inherits from its Settings base, such as GUID and Name, next to its
// own. Each element of Upgrades is a Data record as described above.
const auto s_type = ComponentType<WeaponSettings>("WeaponSettings")
                        .Field("DISABLED", &WeaponSettings::DISABLED)
                        .Field("GUID", &WeaponSettings::GUID)
                        .Field("ID", &WeaponSettings::ID)
                        .Field("Name", &WeaponSettings::Name)
                        .Field("Description", &WeaponSettings::Description)
                        .Field("Rank", &WeaponSettings::Rank)
                        .Field("ShopWidgetPrefab", &WeaponSettings::ShopWidgetPrefab)
                        .Field("HudWidgetPrefab", &WeaponSettings::HudWidgetPrefab)
                        .Field("SaleInPercent", &WeaponSettings::SaleInPercent)
                        .Field("NewInShop", &WeaponSettings::NewInShop)
                        .Field("ImageName", &WeaponSettings::ImageName)
                        .Field("WeaponType", &WeaponSettings::WeaponType)
                        .Field("ProjectileType", &WeaponSettings::ProjectileType)
                        .Field("FireType", &WeaponSettings::FireType)
                        .Field("AimCross", &WeaponSettings::AimCross)
                        .Field("CanAim", &WeaponSettings::CanAim)
                        .Field("AimFov", &WeaponSettings::AimFov)
                        .Field("Upgrades", &WeaponSettings::Upgrades);

}  // namespace

// With two entries, level 1 gives entry 1 and `clamped` false, while level 3 gives entry 1 and
// `clamped` true. The pointer leads into Upgrades, so it holds only as long as that vector isn't
// resized.
const WeaponSettings::Data* WeaponSettings::GetData(E_UpgradeLevel upgrade, bool* clamped) const {
    // Cleared before any return, so the caller never reads a stale value, even for an empty table.
    if (clamped != nullptr) *clamped = false;
    if (Upgrades.empty()) return nullptr;
    // A negative level is raised to 0 before the cast; cast directly, it would become a huge index
    // and select the last entry. This correction isn't reported through `clamped`.
    const auto index = static_cast<size_t>(std::max(0, static_cast<int>(upgrade)));
    if (index < Upgrades.size()) return &Upgrades[index];
    if (clamped != nullptr) *clamped = true;
    return &Upgrades.back();
}

}  // namespace game
