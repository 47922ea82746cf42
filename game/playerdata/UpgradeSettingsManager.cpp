/*
 * Keeps the single upgrade registry in a function-local static; after ResetInstance, references
 * that Instance gave out earlier are dangling.
 */
#include "game/playerdata/UpgradeSettingsManager.h"

namespace game {

std::unique_ptr<UpgradeSettingsManager>& UpgradeSettingsManager::Slot() {
    static std::unique_ptr<UpgradeSettingsManager> s_Instance;
    return s_Instance;
}

UpgradeSettingsManager& UpgradeSettingsManager::Instance() {
    return InstanceOf(Slot(), kResourcePath);
}

void UpgradeSettingsManager::ResetInstance() {
    Slot().reset();
}

}  // namespace game
