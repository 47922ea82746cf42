// The player's record survives a restart of the game: saved encrypted under "myPlayerData" in a
// preferences file, read back by a fresh store as a new run would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferences.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "tests/game/playerdata/PlayerDataFixture.h"

namespace {

using engine::Preferences;
using engine::SqlitePreferences;
using game::E_UpgradeLevel;
using game::E_WeaponID;
using game::GameSaveLoadUtl;
using game::PlayerPersistantInfo;

class RecordRestart : public test::PlayerDataTest {
protected:
    RecordRestart() {
        m_file = std::filesystem::temp_directory_path() /
                 ("korvanth-record-restart-" + std::to_string(::getpid()) + ".sqlite");
        std::filesystem::remove(m_file);
    }
    ~RecordRestart() override {
        Preferences::Install(nullptr);
        std::filesystem::remove(m_file);
    }
    std::filesystem::path m_file;
};

TEST_F(RecordRestart, RecordIsReadBackEncryptedFromTheFile) {
    Preferences::Install(std::make_unique<SqlitePreferences>(m_file.string()));
    PlayerPersistantInfo record;
    record.Initialize();
    record.AddMoney(1234);
    record.InventoryAddWeapon(E_WeaponID::P90, E_UpgradeLevel::Mk4);
    ASSERT_TRUE(record.Save());
    const std::string saved = record.GetPlayerDataAsJsonStr();

    // The process ends: the store goes; a new run opens the same file.
    Preferences::Install(nullptr);
    Preferences::Install(std::make_unique<SqlitePreferences>(m_file.string()));
    const std::string stored = Preferences::GetString("myPlayerData");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find_first_not_of("0123456789abcdefABCDEF"), std::string::npos) << "stored as hexadecimal text";
    EXPECT_EQ(stored.find("PPI"), std::string::npos) << "never in the clear";

    PlayerPersistantInfo restarted;
    restarted.Initialize();
    restarted.Load(*GameSaveLoadUtl::OpenReadPlayerData());
    EXPECT_EQ(restarted.GetPlayerDataAsJsonStr(), saved);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
