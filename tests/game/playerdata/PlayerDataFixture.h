/*
 * Points the engine's process-wide state at test data for the length of one test and puts it back
 * afterwards. The constructor sets the data root before it clears the resources and the table
 * singletons, so what a test reads next comes from that root; the destructor undoes the same
 * pieces. A derived fixture may pass another data root.
 */
#pragma once
// A runtime over the player record's test data (a small level table and item settings), in-memory
// preferences and a test save key.

#include <filesystem>
#include <memory>

#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameplayData.h"
#include "game/core/SaveGameCryptUtl.h"
#include "game/playerdata/FundSettingsManager.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/UpgradeSettingsManager.h"
#include "support/EngineFixture.h"

namespace test {

class PlayerDataTest : public EngineTest {
protected:
    static constexpr const char* kSaveKey = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

    explicit PlayerDataTest(const std::filesystem::path& dataRoot =
                                std::filesystem::path(KORVANTH_TEST_DATA_DIR) / "playerdata") {
        m_previousRoot = engine::DataPath::Root();
        engine::DataPath::SetRoot(dataRoot);
        engine::Resources::Clear();
        engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
        game::SaveGameCryptUtl::UseKey(kSaveKey);
        ResetTables();
    }
    ~PlayerDataTest() override {
        // The runtime goes first, so whatever it owns is destroyed while the tables, save key and
        // preferences still exist.
        runtime.reset();
        ResetTables();
        game::SaveGameCryptUtl::Reset();
        engine::Preferences::Install(nullptr);
        engine::Resources::Clear();
        // An empty earlier root is not restored.
        if (!m_previousRoot.empty()) engine::DataPath::SetRoot(m_previousRoot);
    }

    static void ResetTables() {
        game::GameplayData::Reset();
        game::ItemSettingsManager::ResetInstance();
        game::UpgradeSettingsManager::ResetInstance();
        game::FundSettingsManager::ResetInstance();
    }

private:
    std::filesystem::path m_previousRoot;
};

}  // namespace test
