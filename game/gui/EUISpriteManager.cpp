/*
 * Loads the sprite sheets into one list per use when the component wakes and answers look-ups by
 * name from those lists. Each path is first checked for a file, so a missing sheet costs a warning
 * and leaves its list without those sprites. The getters only search what Awake loaded; they load
 * nothing themselves, so a look-up made before Awake finds nothing.
 */
#include "game/gui/EUISpriteManager.h"

#include <string>

#include "engine/ui/Sprite.h"

namespace game {
namespace {

const auto s_type = ComponentType<EUISpriteManager>("EUISpriteManager");

Ref<EUISpriteManager> s_Instance;

// A linear search in load order: null entries are skipped, and of two sprites with the same name
// the one loaded first wins.
std::shared_ptr<engine::Sprite> FindIn(const EUISpriteManager::SpriteList& list, std::string_view name) {
    for (const auto& sprite : list)
        if (sprite != nullptr && sprite->SpriteName() == name) return sprite;
    return nullptr;
}

// Whether some resource loader finds a file for `path` under data/Resources (asked first, so that
// a missing sheet gives one clear line instead of the loader's own errors).
bool ResourceExists(std::string_view path) {
    // Resource paths carry no file ending, so each suffix the loaders know is tried in turn and
    // the first file found settles it.
    for (const std::string& suffix : Resources::LoaderSuffixes())
        if (DataPath::Exists("Resources/" + std::string(path) + suffix)) return true;
    return false;
}

}  // namespace

EUISpriteManager* EUISpriteManager::Instance() { return s_Instance.Get(); }

void EUISpriteManager::ClearInstance() {
    s_Instance = nullptr;
}

void EUISpriteManager::Awake() {
    // The latest manager to wake takes over, even if another is still registered.
    s_Instance = this;
    LoadInto(levelPreviewSprites, kLevelPreviewSheet);
    LoadInto(hudSprites, kHudSheet);
    LoadInto(weaponsSprites, kWeaponsSheet);
    LoadInto(itemsSprites, kItemsSheet);
    // Loaded second into the same list, so a name found in both item sheets gives the sprite of
    // the first.
    LoadInto(itemsSprites, kItems2Sheet);
    LoadInto(portraitsSprites, kPortraitsSheet);
    if (ResourceExists(kFisherSprite)) {
        // The file may exist and still give no sprite; only a sprite that was really loaded joins
        // the portraits.
        if (auto fisher = engine::Sprite::Find(kFisherSprite)) portraitsSprites.push_back(std::move(fisher));
    } else {
        PlatformLog::Warning("EUISpriteManager::Awake(): no sprite '" + std::string(kFisherSprite) +
                             "' in data/Resources; the portraits go without it");
    }
}

void EUISpriteManager::OnDestroy() {
    // Only the registered manager clears the entry: if a newer one has already taken over, the old
    // one's destruction must not remove it.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void EUISpriteManager::LoadInto(SpriteList& list, std::string_view path) const {
    if (!ResourceExists(path)) {
        // A warning, not an error: a scene may hold the manager before every sheet is shipped.
        PlatformLog::Warning("EUISpriteManager::Awake(): no sprite sheet '" + std::string(path) +
                             "' in data/Resources; its sprites are not found");
        return;
    }
    SpriteList sprites = engine::Sprite::LoadAll(path);
    list.insert(list.end(), sprites.begin(), sprites.end());
}

std::shared_ptr<engine::Sprite> EUISpriteManager::GetWeaponSprite(std::string_view name) const {
    return FindIn(weaponsSprites, name);
}
std::shared_ptr<engine::Sprite> EUISpriteManager::GetItemSprite(std::string_view name) const {
    return FindIn(itemsSprites, name);
}
std::shared_ptr<engine::Sprite> EUISpriteManager::GetLevelPreviewSprite(std::string_view name) const {
    return FindIn(levelPreviewSprites, name);
}
std::shared_ptr<engine::Sprite> EUISpriteManager::GetPortraitsSprite(std::string_view name) const {
    return FindIn(portraitsSprites, name);
}
std::shared_ptr<engine::Sprite> EUISpriteManager::GetHudSprite(std::string_view name) const {
    return FindIn(hudSprites, name);
}

}  // namespace game
