// Three runs of the game on one preferences file, as `korvanth --prefs FILE` starts them, each a
// fresh runtime over the shipped data with the record read back from the file:
//   1. the city: the loadout screen, opened by the bottom bar's equip button and driven through its
//      buttons, puts the owned Colt into weapon slot 1 and the medkits into item slot 1, and its
//      close button saves;
//   2. the city again: the record holds Scorpion@0, Colt@1, Bandage@0, MedKit@1 and the screen
//      shows them;
//   3. `--scene underpass`: the player starts with the Scorpion in hand and the Colt next, and the
//      gadgets hold the bandages and the medkits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UnderpassFixture.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferences.h"
#include "engine/ui/Button.h"
#include "game/characters/ComponentGadgets.h"
#include "game/city/CityGameplayData.h"
#include "game/city/MainBottom.h"
#include "game/city/MissionFlowData.h"
#include "game/city/MissionGraphicData.h"
#include "game/city/StoryFlowData.h"
#include "game/combat/Item.h"
#include "game/combat/WeaponSettingsManager.h"
#include "game/gui/EUIManager.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/Equip.h"
#include "game/gui/EquipContent.h"
#include "game/gui/EquipSlot.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/FundSettingsManager.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"
#include "game/playerdata/UpgradeSettingsManager.h"

namespace {

using engine::Preferences;
using engine::SqlitePreferences;
using game::E_ItemID;
using game::E_UpgradeID;
using game::E_WeaponID;
using game::GuiShop;
using game::ShopItemId;

constexpr int kMedKits = 3;

class LoadoutRunsTest : public test::UnderpassTest {
protected:
    LoadoutRunsTest() {
        m_file = std::filesystem::temp_directory_path() /
                 ("korvanth-loadout-runs-" + std::to_string(::getpid()) + ".sqlite");
        std::filesystem::remove(m_file);
        OpenFile();
    }
    ~LoadoutRunsTest() override {
        game::ShopDataBridge::DestroyInstance();
        Preferences::Install(nullptr);
        std::filesystem::remove(m_file);
    }

    void OpenFile() {
        Preferences::Install(nullptr);  // the earlier run's store is closed first
        Preferences::Install(std::make_unique<SqlitePreferences>(m_file.string()));
    }
    // The run-wide tables that a new process makes afresh (an earlier test may have left them).
    static void ResetTables() {
        game::ShopDataBridge::DestroyInstance();
        game::TextDatabase::DestroyInstance();
        game::CityGameplayData::Reset();
        game::WeaponSettingsManager::ResetInstance();
        game::ItemSettingsManager::ResetInstance();
        game::UpgradeSettingsManager::ResetInstance();
        game::FundSettingsManager::ResetInstance();
    }
    // A new process: a fresh runtime and fresh run-wide tables, the file opened again.
    void NewRun() {
        Restart();
        ResetTables();
        game::GameplayData::Reset();
        OpenFile();
    }
    // The record of the first run's file: the new player's loadout plus the Colt, the medkits and a
    // second slot of each kind, none of them equipped.
    void WriteRecord() {
        game::PlayerPersistantInfo record;
        record.Initialize();
        record.PlayerData.Params.m_StoryId = 1;
        record.InventoryAddWeapon(E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk1);
        record.InventoryList.Weapons.back().EquipSlotIdx = -1;
        record.InventoryAddItem(E_ItemID::MedKit, kMedKits);
        record.InventoryList.Items.back().EquipSlotIdx = -1;
        record.Upgrades.Upgrades.push_back({E_UpgradeID::WeaponSlot1});
        record.Upgrades.Upgrades.push_back({E_UpgradeID::ItemSlot1});
        ASSERT_TRUE(record.Save());
        Preferences::SetInt("intro_video", 1);
        ASSERT_TRUE(Preferences::Save());
    }
    void BootCity() {
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Start")) << log.Text();
        for (int i = 0; i < 900 && engine::SceneLoader::LoadedLevelName() != "City"; ++i)
            Step(test::kUnderpassFrame);
        ASSERT_EQ(engine::SceneLoader::LoadedLevelName(), "City");
        for (int i = 0; i < 20; ++i) Step(test::kUnderpassFrame);
    }
    game::EquipContent* OpenEquip() {
        game::MainBottom* quick = game::EUIManager::Instance()->mainBottom.Get();
        if (quick == nullptr) return nullptr;
        quick->equipBtn->Press();
        StepFrames(3, test::kUnderpassFrame);
        game::Equip* screen = game::Equip::Instance();
        return screen != nullptr ? screen->EquipContent.Get() : nullptr;
    }
    // Touches the slot, turns the strip to the article and presses the equip button.
    void EquipInto(game::EquipContent& panel, game::EquipSlot& slot, const ShopItemId& id) {
        slot.GetComponent<engine::Button>()->Press();
        StepFrames(2, test::kUnderpassFrame);
        game::EUIScroller* strip = panel.ScrollerOf(slot.SlotType);
        ASSERT_NE(strip, nullptr);
        strip->TurnToSlotByItemId(id);
        StepFrames(2, test::kUnderpassFrame);
        ASSERT_EQ(panel.currentShopItemId, id);
        panel.EquipBtn->Press();
        StepFrames(2, test::kUnderpassFrame);
    }
    static std::vector<std::pair<int, int>> Slots(const game::PlayerPersistantInfo& r, bool weapons) {
        std::vector<std::pair<int, int>> list;
        if (weapons)
            for (const auto& w : r.EquipList.Weapons)
                list.emplace_back(static_cast<int>(w.ID), w.EquipSlotIdx);
        else
            for (const auto& i : r.EquipList.Items) list.emplace_back(static_cast<int>(i.ID), i.EquipSlotIdx);
        return list;
    }
    static std::pair<int, int> At(E_WeaponID id, int slot) { return {static_cast<int>(id), slot}; }
    static std::pair<int, int> At(E_ItemID id, int slot) { return {static_cast<int>(id), slot}; }

    std::filesystem::path m_file;
};

TEST_F(LoadoutRunsTest, TheScreenEquipsTheSecondSlotsAndTheNextRunsKeepAndPlayThem) {
    WriteRecord();
    const ShopItemId colt(static_cast<int>(E_WeaponID::Colt1911), GuiShop::E_ItemType::Weapon);
    const ShopItemId medkit(static_cast<int>(E_ItemID::MedKit), GuiShop::E_ItemType::Item);

    // Run 1: the city's loadout screen.
    NewRun();
    BootCity();
    {
        game::EquipContent* panel = OpenEquip();
        ASSERT_NE(panel, nullptr) << log.Text();
        ASSERT_FALSE(panel->weaponSlots[1]->isLocked);
        ASSERT_TRUE(panel->weaponSlots[1]->isEmpty);
        EquipInto(*panel, *panel->weaponSlots[1], colt);
        EquipInto(*panel, *panel->itemSlots[1], medkit);
        EXPECT_EQ(panel->weaponSlots[1]->shopItemId, colt);
        EXPECT_EQ(panel->itemSlots[1]->shopItemId, medkit);
        game::Equip::Instance()->CloseBtn->Press();
        StepFrames(2, test::kUnderpassFrame);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // Run 2: the record read back from the file.
    NewRun();
    BootCity();
    {
        const game::PlayerPersistantInfo& record = game::Game::Instance()->PlayerPersistentInfo();
        EXPECT_EQ(Slots(record, true),
                  (std::vector{At(E_WeaponID::Scorpion, 0), At(E_WeaponID::Colt1911, 1)}));
        EXPECT_EQ(Slots(record, false), (std::vector{At(E_ItemID::Bandage, 0), At(E_ItemID::MedKit, 1)}));
        game::EquipContent* panel = OpenEquip();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->weaponSlots[1]->shopItemId, colt);
        EXPECT_EQ(panel->itemSlots[1]->shopItemId, medkit);
        EXPECT_EQ(panel->itemSlots[1]->ownedCount->GetText(), std::to_string(kMedKits));
    }

    // Run 3: `--scene underpass` on the same file.
    NewRun();
    Boot();
    game::ComponentWeapons* weapons = agent->WeaponComponent();
    ASSERT_NE(weapons, nullptr);
    ASSERT_NE(weapons->GetCurrentWeapon(), nullptr);
    EXPECT_EQ(weapons->GetCurrentWeapon()->WeaponID(), E_WeaponID::Scorpion);
    ASSERT_EQ(weapons->Weapons().size(), 2u);
    EXPECT_EQ(weapons->Weapons()[1].first, E_WeaponID::Colt1911) << "the Colt is next";
    if (const game::GuiHUD* hud = game::GuiHUD::Instance()) {
        EXPECT_EQ(hud->Weapons(), (std::vector{E_WeaponID::Scorpion, E_WeaponID::Colt1911}));
    }
    game::ComponentGadgets* gadgets = agent->GadgetsComponent();
    ASSERT_NE(gadgets, nullptr);
    ASSERT_NE(gadgets->GetGadget(E_ItemID::Bandage), nullptr);
    ASSERT_NE(gadgets->GetGadget(E_ItemID::MedKit), nullptr);
    EXPECT_GT(gadgets->GetGadget(E_ItemID::Bandage)->Count(), 0);
    EXPECT_GT(gadgets->GetGadget(E_ItemID::MedKit)->Count(), 0);
}

}  // namespace
