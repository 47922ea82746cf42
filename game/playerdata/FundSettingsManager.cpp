/*
 * Keeps the single registry in a function-local static, which Instance() fills on demand and
 * ResetInstance() empties.
 */
#include "game/playerdata/FundSettingsManager.h"

namespace game {

std::unique_ptr<FundSettingsManager>& FundSettingsManager::Slot() {
    static std::unique_ptr<FundSettingsManager> s_Instance;
    return s_Instance;
}

FundSettingsManager& FundSettingsManager::Instance() {
    return InstanceOf(Slot(), kResourcePath);
}

// Destroys the registry, so references obtained from Instance() earlier must not be used
// afterwards.
void FundSettingsManager::ResetInstance() {
    Slot().reset();
}

}  // namespace game
