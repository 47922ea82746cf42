/*
 * Keeps the single registry in a function-local static, which Instance() fills on demand and
 * ResetInstance() empties.
 */
#include "game/playerdata/ItemSettingsManager.h"

namespace game {

std::unique_ptr<ItemSettingsManager>& ItemSettingsManager::Slot() {
    static std::unique_ptr<ItemSettingsManager> s_Instance;
    return s_Instance;
}

ItemSettingsManager& ItemSettingsManager::Instance() {
    return InstanceOf(Slot(), kResourcePath);
}

// Destroys the registry, so references obtained from Instance() earlier must not be used
// afterwards.
void ItemSettingsManager::ResetInstance() {
    Slot().reset();
}

}  // namespace game
