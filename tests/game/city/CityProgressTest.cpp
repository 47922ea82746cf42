// The city's progress document: the order of its keys and sections, reading it back, the very
// first start, and the migration of old documents on the player's record.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CityFixture.h"
#include "game/city/Casino.h"
#include "game/city/CityCamera.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CitySiteIcon.h"
#include "game/core/DataFileJSON.h"
#include "game/core/GameSaveLoadUtl.h"

namespace {

using game::CityManager;
using game::DataFileJSON;
using game::E_UpgradeLevel;
using game::E_WeaponID;
using game::PPIWeaponData;

// Puts a started city controller over a chapter 1 record and drives its saving and loading
// directly. A document goes from GetCityProgressAsJSON through Save into the game data and comes
// back through LoadProgress; Load adds the check for the very first start and the migration. Each
// step builds on the preferences, the stored document and the record left by the step before it,
// so the order of calls inside a test matters. The migration table works on records of its own.
class CityProgressTest : public test::CityTest {
protected:
    CityProgressTest() {
        game = &MakeGame(1, 0);
        engine::SceneObject& city = engine::SceneObject::Create("City");
        city.AddComponent<game::CityInput>();
        city.AddComponent<game::CityCamera>();
        city.AddComponent<game::Casino>();
        // The input, camera and casino are already on the object when the Step below starts the
        // controller; the tests later reach the casino through manager->casino().
        manager = &city.AddComponent<CityManager>();
        Step();  // the controller starts: its generator over the shipped tables
        log.Clear();  // the shipped icon templates may not be there yet
        // The game loaded a new player's record when it started; the player is in chapter 1.
        game->PlayerPersistentInfo().PlayerData.Params.m_StoryId = 1;
    }

    // Both pointers are borrowed: the game comes from MakeGame and the manager is a component of
    // the "City" object.
    game::Game* game = nullptr;
    CityManager* manager = nullptr;
};

std::vector<std::string> Keys(const std::string& json) {
    std::vector<std::string> keys;
    // The ordered variant keeps the keys in the order of the text. Plain nlohmann::json would sort
    // them by name, and the order checks would then prove nothing.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    return keys;
}

TEST_F(CityProgressTest, TheDocumentWritesTheControllersKeysThenTheGeneratorsSection) {
    ASSERT_NE(manager->missionManager(), nullptr);
    // The full text is compared here, so the values are fixed along with the order. With no active
    // icon and no generated mission, neither ActiveIconSlotUid nor a generator key appears.
    EXPECT_EQ(manager->GetCityProgressAsJSON(),
              "{\"VERSION\":7,\"SAFE_HAVEN_INTRODUCED\":0,\"SHOP_INTRODUCED\":0,\"EQUIP_INTRODUCED\":0,"
              "\"BANK_INTRODUCED\":0,\"POST_INTRODUCED\":0,\"SCHEDULED_CHOPPER_DROP\":6,\"CASINO_INTRODUCED\":0,"
              "\"ARENA_INTRODUCED\":0,\"CASINO_played\":1,\"CASINO_dailyBonus\":0}")
        << "a controller that never read a document";

    // The generated offer and its use count of 1 give the generator something to write; the six
    // numbered Mission keys at the end of the list below are absent from the text above.
    auto offer = manager->missionManager()->GenerateMission(1, true, game::MissionFlowData::Difficulty::Normal);
    ASSERT_NE(offer, nullptr);
    offer->mission->set_used(1);
    // The active site: an icon on the slot of uid 4.
    auto& slot = engine::SceneObject::Create("Slot4").AddComponent<game::CitySiteSlot>();
    slot.m_UID = 4;
    auto site = std::make_unique<game::CityMissionInfo>();
    site->set_slot(&slot);
    auto& icon = engine::SceneObject::Create("Icon").AddComponent<game::CitySiteIcon>();
    // The icon takes over the offer, so `site` is null from here on. The offer points to the slot
    // without owning it, and the slot's uid 4 is what ends up under ActiveIconSlotUid.
    icon.Init(std::move(site));
    manager->SetActiveIcon(&icon);
    manager->casino()->ActivateDailyReward();
    manager->m_ShopIntroduced = true;
    // This time the keys alone are compared; the values are checked by reading the document back.
    const std::vector<std::string> keys = Keys(manager->GetCityProgressAsJSON());
    EXPECT_EQ(keys, (std::vector<std::string>{"VERSION", "SAFE_HAVEN_INTRODUCED", "SHOP_INTRODUCED",
                                              "EQUIP_INTRODUCED", "BANK_INTRODUCED", "POST_INTRODUCED",
                                              "SCHEDULED_CHOPPER_DROP", "CASINO_INTRODUCED", "ARENA_INTRODUCED",
                                              "ActiveIconSlotUid", "CASINO_played", "CASINO_dailyBonus",
                                              "MissionTypeHistory_Type1",
                                              "MissionTypeHistory_OnMap1", "MissionTextHistory1",
                                              "MissionLevelHistory1", "MissionFlowDataUid1", "MissionFlowData1"}));

    // Saved, then read by the next visit's controller.
    ASSERT_TRUE(manager->Save());
    // With this preference set, the new controller is not at the very first start, on which Load
    // leaves the document unread.
    engine::Preferences::SetInt("intro_video", 1);
    // A second city with components of its own shares no members with the first, so the flags
    // checked below can reach it through the saved document alone.
    engine::SceneObject& next = engine::SceneObject::Create("City2");
    next.AddComponent<game::CityInput>();
    next.AddComponent<game::CityCamera>();
    next.AddComponent<game::Casino>();
    CityManager& reader = next.AddComponent<CityManager>();
    Step();
    log.Clear();  // the shipped icon templates may not be there yet
    // The document's keys and sections, read as the late initialisation reads them (which then
    // goes on to fill the map).
    reader.LoadProgress(*game::GameSaveLoadUtl::OpenReadGameData());
    EXPECT_TRUE(reader.m_ShopIntroduced);
    EXPECT_FALSE(reader.m_CasinoIntroduced);
    // A missing key would read as 8, so 6 shows that the stored number was read.
    EXPECT_EQ(reader.m_ScheduledChopperDrop, 6);
    EXPECT_EQ(reader.loadedActiveIconSlotUid(), 4);
    EXPECT_TRUE(reader.casino()->m_DailyBonusActive);
    EXPECT_TRUE(reader.casino()->m_PlaysFirstTime);
    // One entry, the level of the offer generated above, restored from the saved history.
    EXPECT_EQ(reader.missionManager()->levelHistory(), std::vector<std::string>{"underpass"});
    // The count is still 1 after the read: loading must not add the saved use to the one already
    // there.
    EXPECT_EQ(offer->mission->used(), 1);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(CityProgressTest, MissingAndWronglyTypedKeysReadAsTheirDefaults) {
    DataFileJSON file;
    file.SetInt("VERSION", 7);
    // A string is not converted, not even "1": the flag reads as false. The 2 below does count as
    // true, so a flag is not limited to 1.
    file.SetString("SHOP_INTRODUCED", "1");
    file.SetInt("BANK_INTRODUCED", 2);
    file.SetString("ActiveIconSlotUid", "3");
    // Set beforehand to show that LoadProgress overwrites a flag with its default instead of
    // leaving the old value.
    manager->m_ShopIntroduced = true;
    manager->LoadProgress(file);
    EXPECT_FALSE(manager->m_ShopIntroduced);
    EXPECT_TRUE(manager->m_BankIntroduced);
    EXPECT_EQ(manager->m_ScheduledChopperDrop, 8);
    // The string "3" is the wrong type for a uid, so the result is -1, meaning no active site.
    EXPECT_EQ(manager->loadedActiveIconSlotUid(), -1);
}

TEST_F(CityProgressTest, TheVeryFirstStartOnlyMarksTheIntroAsPlayed) {
    // With no weapons in the record, a Scorpion found later can come from the migration alone.
    game->PlayerPersistentInfo().PlayerData.InventoryList.Weapons.clear();
    manager->Load();
    EXPECT_EQ(engine::Preferences::GetInt("intro_video", -1), 1);
    EXPECT_FALSE(game->PlayerPersistentInfo().InventoryList.ContainsWeapon(E_WeaponID::Scorpion))
        << "nothing else is read on the first start";
    manager->Load();  // the next start reads the missing document with its defaults and migrates
    EXPECT_TRUE(game->PlayerPersistentInfo().InventoryList.ContainsWeapon(E_WeaponID::Scorpion));
    EXPECT_EQ(manager->m_ScheduledChopperDrop, 8);

    game->SaveProgress = false;
    EXPECT_FALSE(manager->Save());
    // A version of -1 means there is still no document, so neither of the two loads above stored
    // one either.
    EXPECT_EQ(game::GameSaveLoadUtl::OpenReadGameData()->GetInt("VERSION", -1), -1) << "nothing written";
}

// The rules behind the rows: a version below 7, including -1, migrates. Before chapter 5 the M4 is
// taken away, and a Scorpion is added if none is owned. The Scorpion inherits the slot of an
// equipped M4 unless it is equipped already.
TEST_F(CityProgressTest, MigrationTable) {
    const PPIWeaponData m4{E_WeaponID::M4, E_UpgradeLevel::Mk1, 2, 0, 0, 0};
    const PPIWeaponData pistol{E_WeaponID::WaltherP99, E_UpgradeLevel::Mk1, 0, 0, 0, 0};
    // The third value is the equip slot, and -1 stands for owned but not equipped.
    const PPIWeaponData scorpionOwned{E_WeaponID::Scorpion, E_UpgradeLevel::Mk1, -1, 0, 0, 0};
    // Slot 3 differs from the M4's slot 2, so the last row can tell a kept slot from an inherited
    // one.
    const PPIWeaponData scorpionSlot3{E_WeaponID::Scorpion, E_UpgradeLevel::Mk1, 3, 0, 0, 0};
    using Weapons = std::vector<PPIWeaponData>;
    const struct {
        const char* what;
        int version, chapter;
        Weapons owned, equipped;
        Weapons ownedAfter;
        std::vector<std::pair<E_WeaponID, int>> equippedAfter;  // weapon and its equip slot
    } cases[] = {
        {"version 7 is never migrated", 7, 1, {pistol, m4}, {pistol, m4}, {pistol, m4},
         {{E_WeaponID::WaltherP99, 0}, {E_WeaponID::M4, 2}}},
        {"an equipped M4 gives its slot to Scorpion", 6, 1, {pistol, m4}, {pistol, m4},
         {pistol, scorpionOwned}, {{E_WeaponID::WaltherP99, 0}, {E_WeaponID::Scorpion, 2}}},
        {"a missing document (-1) migrates too", -1, 4, {pistol, m4}, {pistol, m4},
         {pistol, scorpionOwned}, {{E_WeaponID::WaltherP99, 0}, {E_WeaponID::Scorpion, 2}}},
        {"an M4 owned, not equipped, just goes", 6, 2, {pistol, m4}, {pistol}, {pistol, scorpionOwned},
         {{E_WeaponID::WaltherP99, 0}}},
        {"from chapter 5 only Scorpion is added", 6, 5, {pistol, m4}, {pistol, m4}, {pistol, m4, scorpionOwned},
         {{E_WeaponID::WaltherP99, 0}, {E_WeaponID::M4, 2}}},
        {"an equipped Scorpion keeps its slot", 6, 1, {pistol, m4, scorpionOwned}, {pistol, m4, scorpionSlot3},
         {pistol, scorpionOwned}, {{E_WeaponID::WaltherP99, 0}, {E_WeaponID::Scorpion, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::PlayerPersistantInfo record;
        record.PlayerData.Params.m_StoryId = c.chapter;
        record.PlayerData.InventoryList.Weapons = c.owned;
        record.PlayerData.EquipList.Weapons = c.equipped;
        // The migration needs the record and the version and no controller, so every row starts
        // from a fresh record.
        CityManager::MigratePlayerRecord(record, c.version);
        std::vector<E_WeaponID> owned, expectedOwned;
        for (const auto& w : record.PlayerData.InventoryList.Weapons) owned.push_back(w.ID);
        for (const auto& w : c.ownedAfter) expectedOwned.push_back(w.ID);
        // Owned weapons are compared by id and order, which puts an added Scorpion at the end;
        // their slot index is not compared.
        EXPECT_EQ(owned, expectedOwned);
        std::vector<std::pair<E_WeaponID, int>> equipped;
        for (const auto& w : record.PlayerData.EquipList.Weapons) equipped.emplace_back(w.ID, w.EquipSlotIdx);
        EXPECT_EQ(equipped, c.equippedAfter);
    }
}

}  // namespace
