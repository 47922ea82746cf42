#include "game/combat/WeaponManager.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/data/Instantiate.h"
#include "game/combat/WeaponBase.h"

namespace game {
namespace {

std::array<std::vector<Ref<WeaponBase>>, static_cast<size_t>(E_WeaponID::Max)>& FreeLists() {
    static std::array<std::vector<Ref<WeaponBase>>, static_cast<size_t>(E_WeaponID::Max)> lists;
    return lists;
}

bool InRange(E_WeaponID id) {
    return id > E_WeaponID::None && id < E_WeaponID::Max;
}

WeaponBase* TakeFree(E_WeaponID id) {
    std::vector<Ref<WeaponBase>>& list = FreeLists()[static_cast<size_t>(id)];
    while (!list.empty()) {
        WeaponBase* weapon = list.back().Get();
        list.pop_back();
        if (weapon != nullptr) return weapon;  // instances of an earlier level read as null
    }
    return nullptr;
}

}  // namespace

WeaponBase* WeaponManager::GetWeapon(E_WeaponID id, E_UpgradeLevel /*upgrade*/, float ammoModifier) {
    if (!InRange(id)) {
        PlatformLog::Error("WeaponManager::GetWeapon() ... no weapon for id " + std::to_string(static_cast<int>(id)));
        return nullptr;
    }
    WeaponBase* weapon = TakeFree(id);
    if (weapon == nullptr) {
        const std::string path = "Weapons/Weapon" + std::string(E_WeaponIDName(id));
        std::shared_ptr<Prefab> prefab = DataPath::Exists(path + ".json") ? Resources::Load<Prefab>(path) : nullptr;
        if (prefab == nullptr) {
            PlatformLog::Error("WeaponManager::GetWeapon() ... template '" + path + "' not found; no weapon given");
            return nullptr;
        }
        SceneObject& object = engine::Instantiate(*prefab);
        weapon = object.GetComponent<WeaponBase>();
        if (weapon == nullptr) {
            PlatformLog::Error("WeaponManager::GetWeapon() ... template '" + path + "' holds no WeaponBase");
            Destroy(object);
            return nullptr;
        }
    }
    weapon->WeaponID = id;
    weapon->ClipAmmo = weapon->MaxAmmoInClip;
    if (weapon->MaxAmmoInWeapon != WeaponBase::kUnlimited && ammoModifier > 0.f) {
        weapon->MaxAmmoInWeapon = static_cast<int>(std::lround(weapon->MaxAmmoInWeapon * ammoModifier));
        weapon->WeaponAmmo = static_cast<int>(std::lround(weapon->WeaponAmmo * ammoModifier));
    }
    weapon->WeaponHide(true);
    return weapon;
}

void WeaponManager::Return(WeaponBase* weapon) {
    if (weapon == nullptr || !InRange(weapon->WeaponID)) return;
    weapon->WeaponHide(true);
    weapon->AddToOwner(nullptr);
    FreeLists()[static_cast<size_t>(weapon->WeaponID)].push_back(weapon);
}

int WeaponManager::FreeCount(E_WeaponID id) {
    if (!InRange(id)) return 0;
    int count = 0;
    for (const Ref<WeaponBase>& weapon : FreeLists()[static_cast<size_t>(id)]) count += weapon.IsNull() ? 0 : 1;
    return count;
}

}  // namespace game
