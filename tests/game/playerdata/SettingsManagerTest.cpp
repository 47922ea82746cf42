/*
 * Checks how settings records are loaded from a template into a registry and looked up by
 * identifier, first on small test tables and then on the shipped data. A registry of the test's
 * own is filled by an explicit Init, while the run-wide ones are reached through Instance() with
 * no Init call here. Failed lookups return null and leave a warning, so the tests read the
 * captured log beside the returned pointers and clear it between steps whose messages are counted
 * apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "game/playerdata/FundSettingsManager.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/UpgradeSettingsManager.h"
#include "tests/game/playerdata/PlayerDataFixture.h"

namespace {

using engine::LogLevel;
using game::E_FundID;
using game::E_ItemBehaviour;
using game::E_ItemID;
using game::E_UpgradeID;
using game::FundSettingsManager;
using game::ItemSettingsManager;
using game::UpgradeSettings;
using game::UpgradeSettingsManager;

// Binds the registry template to upgrade records apart from the run-wide instance, so a test can
// choose the template path and the registry goes with the test's scope.
class UpgradeRegistry final : public game::SettingsManager<UpgradeSettings, E_UpgradeID> {};

class SettingsTest : public test::PlayerDataTest {};

// The object named Second is turned away as a duplicate with one warning and adds no entry to the
// list. Ammo1 costing 100 shows which record was kept.
TEST_F(SettingsTest, RegistersRecordsInHierarchyOrderFirstOneWins) {
    UpgradeRegistry registry;
    ASSERT_TRUE(registry.Init("Settings/Registry"));
    std::vector<std::string> ids;
    for (UpgradeSettings* record : registry.GetAll()) ids.push_back(record->GetIdAsStr());
    // Disabled and inactive records are listed too.
    EXPECT_EQ(ids, (std::vector<std::string>{"Health1", "Ammo1", "ImproveRadar", "UnlockAll"}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Duplicite obj id: Second (UpgradeSettings)"), 1) << log.Text();
    ASSERT_NE(registry.Get(E_UpgradeID::Ammo1), nullptr);
    EXPECT_EQ(registry.Get(E_UpgradeID::Ammo1)->MoneyCost, 100);
    EXPECT_TRUE(registry.Get(E_UpgradeID::ImproveRadar)->DISABLED);
    EXPECT_EQ(registry.Get(E_UpgradeID::ImproveRadar)->GetSettingsClass(), "upgrade");

    log.Clear();
    EXPECT_EQ(registry.Get(E_UpgradeID::ItemSlot2), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "SettingsManager: Can't find settings for ItemSlot2"), 1)
        << log.Text();
}

// Init reports a missing template by returning false as well as by a warning. The registry can
// still be asked afterwards: its list is empty and lookups give null.
TEST_F(SettingsTest, MissingTemplateLeavesAnEmptyRegistry) {
    UpgradeRegistry registry;
    EXPECT_FALSE(registry.Init("Settings/NoSuchTemplate"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cant find prefab: Settings/NoSuchTemplate"), 1) << log.Text();
    EXPECT_TRUE(registry.GetAll().empty());
    EXPECT_EQ(registry.Get(E_UpgradeID::Health1), nullptr);

    // The test data has no fund template: the run-wide registry stays empty and warns per lookup.
    log.Clear();
    FundSettingsManager& funds = FundSettingsManager::Instance();
    EXPECT_EQ(&funds, &FundSettingsManager::GetInstance());
    EXPECT_EQ(funds.Get(E_FundID::Gold099), nullptr);
    // Two accessor calls and a lookup leave a single template warning, so a failed load is not
    // repeated on each access.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cant find prefab: _Settings/_FundSettings"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Warning, "Can't find settings for Gold099"), 1);
}

TEST_F(SettingsTest, RunWideRegistryLivesAcrossSceneChangesAndReloadsForANewRuntime) {
    ItemSettingsManager& items = ItemSettingsManager::Instance();
    ASSERT_NE(items.Get(E_ItemID::BoosterMoney), nullptr);
    // 1.5 has an exact binary form, so comparing floats for equality holds here.
    EXPECT_EQ(items.Get(E_ItemID::BoosterMoney)->PowerUpModifier, 1.5f);
    // Not in the template: warned, none.
    EXPECT_EQ(items.Get(E_ItemID::None), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Can't find settings for None"), 1);

    // The step gives the unload a frame to take effect before the registry is asked again; one
    // that went with the scene would fail the next lookup.
    engine::SceneManager::UnloadAllButPersistent();
    Step();
    EXPECT_NE(ItemSettingsManager::Instance().Get(E_ItemID::Bandage), nullptr);

    // The old runtime is gone before the new one is built. The registry is then fetched again, and
    // `items` is not used past this point because it was taken under the old runtime.
    runtime.reset();
    runtime.emplace();
    ItemSettingsManager& again = ItemSettingsManager::Instance();
    ASSERT_NE(again.Get(E_ItemID::Bandage), nullptr);
    EXPECT_EQ(again.Get(E_ItemID::Bandage)->ItemBehaviour, E_ItemBehaviour::Heal);
}

// The shipped templates: every item, upgrade and fund pack has exactly one record, the buyable ones
// enabled, priced and with a sprite.
class ShippedSettingsTest : public test::PlayerDataTest {
protected:
    ShippedSettingsTest() : PlayerDataTest(KORVANTH_DATA_DIR) {}
};

TEST_F(ShippedSettingsTest, EveryIdentifierHasOneRecord) {
    const auto& items = ItemSettingsManager::Instance();
    const auto& upgrades = UpgradeSettingsManager::Instance();
    const auto& funds = FundSettingsManager::Instance();
    // The three Instance() calls have already loaded the templates, so an empty log means that
    // loading raised no message, not even a duplicate warning.
    EXPECT_EQ(log.Entries().size(), 0u) << log.Text();

    // Identifiers run from 1 to MaxItems - 1. The size and the lookups work together: each
    // identifier is found, and the count leaves no room for an extra record.
    EXPECT_EQ(items.GetAll().size(), static_cast<size_t>(E_ItemID::MaxItems) - 1);
    for (int id = 1; id < static_cast<int>(E_ItemID::MaxItems); ++id) {
        const game::ItemSettings* item = items.Get(static_cast<E_ItemID>(id));
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(item->DISABLED) << id;
        EXPECT_GE(item->Count, 1) << id;
        EXPECT_GE(item->MaxCountInMisson, 1) << id;
        EXPECT_TRUE(item->MoneyCost > 0 || item->GoldCost > 0) << id;
        EXPECT_FALSE(item->ImageName.empty()) << id;
        EXPECT_EQ(item->Owner().Name(), item->GetIdAsStr());
    }
    // Upgrades count from 0, unlike items and funds, so the number of records is the last
    // identifier plus 1.
    EXPECT_EQ(upgrades.GetAll().size(), static_cast<size_t>(E_UpgradeID::UnlockAll) + 1);
    for (int id = 0; id <= static_cast<int>(E_UpgradeID::UnlockAll); ++id) {
        const game::UpgradeSettings* upgrade = upgrades.Get(static_cast<E_UpgradeID>(id));
        ASSERT_NE(upgrade, nullptr) << id;
        EXPECT_FALSE(upgrade->DISABLED) << id;
        EXPECT_TRUE(upgrade->MoneyCost > 0 || upgrade->GoldCost > 0) << id;
    }
    EXPECT_EQ(funds.GetAll().size(), static_cast<size_t>(E_FundID::TapJoyInApp));
    for (int id = 1; id <= static_cast<int>(E_FundID::TapJoyInApp); ++id) {
        const game::FundSettings* fund = funds.Get(static_cast<E_FundID>(id));
        ASSERT_NE(fund, nullptr) << id;
        // Packs from TapJoyWeb to the end must be disabled and those before it enabled; comparing
        // DISABLED with this flag checks both directions.
        const bool freeGold = id >= static_cast<int>(E_FundID::TapJoyWeb);
        EXPECT_EQ(fund->DISABLED, freeGold) << id;
        if (!freeGold) {
            EXPECT_TRUE(fund->AddGold > 0 || fund->AddMoney > 0) << id;
        }
    }
    // The packs paid with the game's currencies turn one into the other.
    EXPECT_GT(funds.Get(E_FundID::ConvertGold)->GoldCost, 0);
    EXPECT_GT(funds.Get(E_FundID::ConvertGold)->AddMoney, 0);
    EXPECT_GT(funds.Get(E_FundID::ConvertMoney)->MoneyCost, 0);
    EXPECT_GT(funds.Get(E_FundID::ConvertMoney)->AddGold, 0);
}

}  // namespace
