#pragma once
// The spawn probabilities of one gameplay variant, as numbered settings the level script switches
// between. The probabilities themselves come with the enemy agents; so far a setting is its index.

#include "game/foundation/Engine.h"

namespace game {

class SpawnSettings : public Component {
public:
    // Creates the level's spawn manager from these settings.
    void CreateSpawnManager();
    // Creates it from the built-in default probabilities.
    static void CreateSpawnManagerWithDefaultData();
    // Hands setting `settingIndex` to the spawn manager; nothing without a manager.
    void SendSpawnDataToSpawnManager(int settingIndex);
};

}  // namespace game
