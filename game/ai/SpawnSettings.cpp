#include "game/ai/SpawnSettings.h"

#include "game/ai/SpawnManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<SpawnSettings>("SpawnSettings");

}  // namespace

void SpawnSettings::CreateSpawnManager() {
    SpawnManager::Create();
}

void SpawnSettings::CreateSpawnManagerWithDefaultData() {
    SpawnManager::Create();
}

void SpawnSettings::SendSpawnDataToSpawnManager(int settingIndex) {
    if (SpawnManager* manager = SpawnManager::Instance()) manager->SetSpawnSetting(settingIndex);
}

}  // namespace game
