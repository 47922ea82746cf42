/*
 * Builds pools keyed by weapon id when the level starts, then lends out weapons and ammunition
 * boxes and takes them back. A request goes from the id to its pool, from the pool to a scene
 * object, and from that object to the component the caller wants. A return finds the pool again
 * through the id the weapon or box carries, so that id must stay unchanged while it is out. Until
 * Start has run the maps are empty, and requests end in a logged error and null.
 */
#include "game/combat/WeaponManager.h"

#include <string>

#include "game/combat/AmmoBox.h"
#include "game/combat/E_WeaponType.h"
#include "game/combat/WeaponBase.h"
#include "game/core/Game.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<WeaponManager>("WeaponManager");

constexpr int kPoolSize = 1;  // instances made at start and at each growth
constexpr const char* kAmmoTemplate = "Weapons/Ammo";

// An id without a name is written as its number, so log messages and template paths still tell ids
// apart.
std::string IdName(E_WeaponID id) {
    return std::string(E_WeaponIDName(id).empty() ? std::to_string(static_cast<int>(id)) : E_WeaponIDName(id));
}

void Error(const std::string& message) {
    Log::Error(E_LogGroup::Quill, message);
}

}  // namespace

WeaponManager* WeaponManager::Instance() {
    return s_Instance.Get();
}

// Drops only the reference; the component and its pools stay as they are.
void WeaponManager::ClearInstance() {
    s_Instance = nullptr;
}

// The instance is set before the game is looked up, so without a game Instance() still answers,
// but with no pools behind it.
void WeaponManager::Start() {
    s_Instance = this;
    Game* game = Game::Instance();
    if (game == nullptr) return;
    const PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    for (E_WeaponID id : kPoolOrder) {
        if (!record.EquipList.ContainsWeapon(id)) continue;
        WeaponsCache[id] = std::make_unique<ResourceCache>("Weapons/Weapon" + IdName(id), kPoolSize, kPoolSize);
        // Every id gets its own pool of the same box template, so a box can't be matched to its
        // pool by its look.
        AmmoCache[id] = std::make_unique<ResourceCache>(kAmmoTemplate, kPoolSize, kPoolSize);
    }
}

void WeaponManager::OnDestroy() {
    // Another manager may have started before this one is destroyed; its registration must
    // survive.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

WeaponBase* WeaponManager::GetWeapon(E_WeaponID id, E_UpgradeLevel upgrade, float ammoModifier) {
    const auto found = WeaponsCache.find(id);
    if (found == WeaponsCache.end()) {
        Error("WeaponManager: unknown type " + IdName(id));
        return nullptr;
    }
    if (found->second == nullptr) {
        Error("WeaponManager: For this type " + IdName(id) + " we don't have resource");
        return nullptr;
    }
    SceneObject* object = found->second->Get();
    if (object == nullptr) return nullptr;  // the pool has warned
    WeaponBase* weapon = object->GetComponent<WeaponBase>();
    if (weapon == nullptr) {
        Error("WeaponManager::GetWeapon(): the template of " + IdName(id) + " holds no weapon; none is given");
        // The object is handed back on failure, otherwise the pool would have one instance out
        // that nobody holds.
        found->second->Return(object);
        return nullptr;
    }
    // Runs at each hand-out, because a pooled weapon may have served before with another upgrade
    // or ammunition modifier. It returns nothing, so success is read from IsInitialized().
    weapon->Initialize(id, upgrade, ammoModifier);
    if (!weapon->IsInitialized()) {  // Initialize has logged why
        found->second->Return(object);
        return nullptr;
    }
    return weapon;
}

void WeaponManager::Return(WeaponBase* weapon) {
    if (weapon == nullptr) {
        Error("WeaponManager: sombody is trying return null object to cache");
        return;
    }
    const auto found = WeaponsCache.find(weapon->WeaponID());
    if (found == WeaponsCache.end()) {
        // The weapon's kind, as this message always gave it.
        Error("WeaponManager: unknown type " + std::string(E_WeaponTypeName(weapon->WeaponType())));
        return;
    }
    if (found->second == nullptr) {
        Error("WeaponManager: We don't have cache for this weapon type. This object was not created by this manager");
        return;
    }
    // Detaching and hiding come first, so the pool gets back an object that no holder uses and
    // that isn't shown.
    weapon->RemoveFromOwner();
    weapon->WeaponHide(true);
    // Pools deal in scene objects, not components, so the weapon's owning object is what goes
    // back.
    found->second->Return(&weapon->GetTransform().Owner());
}

AmmoBox* WeaponManager::GetAmmo(E_WeaponID type) {
    const auto found = AmmoCache.find(type);
    if (found == AmmoCache.end()) {
        Error("AmmoFactory: unknown type " + IdName(type));
        return nullptr;
    }
    if (found->second == nullptr) {
        Error("AmmoFactory: For this type " + IdName(type) + " we don't have resource");
        return nullptr;
    }
    SceneObject* object = found->second->Get();
    if (object == nullptr) return nullptr;
    AmmoBox* box = object->GetComponent<AmmoBox>();
    if (box == nullptr) {
        Error("AmmoFactory: the template '" + std::string(kAmmoTemplate) + "' holds no AmmoBox; none is given");
        found->second->Return(object);
        return nullptr;
    }
    // Return() reads this key to choose the pool.
    box->SetCacheKey(type);
    return box;
}

void WeaponManager::Return(AmmoBox* ammo) {
    if (ammo == nullptr) {
        Error("AmmoFactory: sombody is trying return null object to cache");
        return;
    }
    const auto found = AmmoCache.find(ammo->cacheKey());
    if (found == AmmoCache.end()) {
        Error("AmmoFactory: unknown type " + IdName(ammo->cacheKey()));
        return;
    }
    if (found->second == nullptr) {
        Error("AmmoFactory: We don't have cache for this weapon type. This object was not created by this manager");
        return;
    }
    // The key was already read for the lookup above, so the lookup doesn't depend on what Reset
    // leaves in the box.
    ammo->Reset();
    found->second->Return(&ammo->Owner());
}

// Destroys the pools along with the map entries. A weapon or box returned afterwards finds no
// entry and is only logged.
void WeaponManager::Clear() {
    AmmoCache.clear();
    WeaponsCache.clear();
}

}  // namespace game
