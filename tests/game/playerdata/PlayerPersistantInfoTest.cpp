/*
 * Exercises the player record through its public calls: funds, experience and rank, mission
 * counters, inventory and loadout, the daily bonus, and saving and loading. Changes are checked
 * both in the stored data and in the events the record raises, and refusals also in the error log.
 * The storage tests go the full way: the record is written as JSON text into the "PPI" field of a
 * document, the document is stored in the in-memory preferences, and a second record reads it
 * back. Text that cannot be used must leave the receiving record as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/PlatformLog.h"
#include "engine/prefs/Preferences.h"
#include "game/core/BlowFish.h"
#include "game/core/DataFileJSON.h"
#include "game/core/Game.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/core/GameplayData.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "tests/game/playerdata/PlayerDataFixture.h"

namespace {

using engine::LogLevel;
using engine::Preferences;
using game::DataFileJSON;
using game::E_ItemID;
using game::E_UpgradeLevel;
using game::E_WeaponID;
using game::GameSaveLoadUtl;
using game::PlayerPersistantInfo;
using game::PPIDateTime;

// Counts how often each event of a record is raised, so a test can tell a silent change from an
// announced one. The listeners capture this object's address: it must stay in place, and the
// record must raise nothing after it is gone.
struct EventCounts {
    int experience = 0, rank = 0, money = 0, gold = 0, tickets = 0, roundMoney = 0;

    void Listen(PlayerPersistantInfo& record, bool rankToo = true) {
        record.OnExperienceChanged.Add([this] { ++experience; });
        // The rank listener is optional because its presence changes the record's behaviour:
        // without one, a new rank is not written to CurrentMission.Rank.
        if (rankToo) record.OnRankChanged.Add([this] { ++rank; });
        record.OnMoneyChanged.Add([this] { ++money; });
        record.OnGoldChanged.Add([this] { ++gold; });
        record.OnTicketChanged.Add([this] { ++tickets; });
        record.OnRoundMoneyChanged.Add([this] { ++roundMoney; });
    }
};

class RecordTest : public test::PlayerDataTest {
protected:
    // A constructed record is empty; Initialize gives it the starting items, the ticket and the
    // gold step that the tests count from.
    RecordTest() { record.Initialize(); }
    PlayerPersistantInfo record;
};

TEST_F(RecordTest, FreshRecord) {
    // This record is left without Initialize to show the difference: no items, no weapons, mission
    // rank 0 and no account name.
    PlayerPersistantInfo constructed;
    EXPECT_TRUE(constructed.InventoryList.Items.empty());
    EXPECT_TRUE(constructed.EquipList.Weapons.empty());
    EXPECT_EQ(constructed.CurrentMission.Rank, 0);
    EXPECT_EQ(constructed.PlayerData.AccountName, std::nullopt);

    EXPECT_EQ(record.InventoryList.ContainsItem(E_ItemID::Bandage), 5);
    EXPECT_TRUE(record.InventoryList.ContainsWeapon(E_WeaponID::Scorpion));
    EXPECT_TRUE(record.EquipList.ContainsItem(E_ItemID::Bandage));
    ASSERT_EQ(record.EquipList.Weapons.size(), 1u);
    EXPECT_EQ(record.EquipList.Weapons[0].UpgradeLevel, E_UpgradeLevel::Mk1);
    EXPECT_EQ(record.InventoryList.Items.size(), 1u);
    EXPECT_EQ(record.numTickets(), 1);
    EXPECT_EQ(record.numGoldForGoldMission(), 1);
    EXPECT_EQ(record.money(), 0);
    EXPECT_EQ(record.gold(), 0);
    EXPECT_EQ(record.experience(), 0);
    // Rank is derived from experience and starts at 1, so 0 experience is already rank 1.
    EXPECT_EQ(record.rank(), 1);
    EXPECT_TRUE(record.Upgrades.Upgrades.empty());
}

TEST_F(RecordTest, Funds) {
    EventCounts events;
    events.Listen(record);
    // Zero amounts of gold and money raise no event, but AddTicket(0) does, which is why the
    // ticket count below is already 1.
    record.AddGold(0);
    record.AddMoney(0);
    record.RemoveMoney(0);
    EXPECT_EQ(events.gold + events.money, 0);
    record.AddTicket(0);
    EXPECT_EQ(events.tickets, 1);

    // Removing 10 from 4 leaves 0 and logs one error instead of going negative. The event count is
    // 2, one for each call, and TotalGold stays 4 because removals do not lower it.
    record.AddGold(4);
    record.RemoveGold(10);
    EXPECT_EQ(record.gold(), 0);
    EXPECT_EQ(events.gold, 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "Invalid gold operation: removing more then have"), 1);
    EXPECT_EQ(record.PlayerData.Params.TotalGold, 4);

    // 100 - 30 leaves 70, so removing 71 is too much by exactly one: the fund stops at 0 with an
    // error. One addition and two removals make three events, and TotalMoney keeps the 100 that
    // was added.
    record.AddMoney(100);
    record.RemoveMoney(30);
    EXPECT_EQ(record.money(), 70);
    record.RemoveMoney(71);
    EXPECT_EQ(record.money(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "Invalid money operation: removing more then have"), 1);
    EXPECT_EQ(record.PlayerData.Params.TotalMoney, 100);
    EXPECT_EQ(events.money, 3);

    // A fresh record has one ticket, so removing two stops at 0. The second ticket event is this
    // one; the first came from AddTicket(0).
    record.RemoveTicket(2);
    EXPECT_EQ(record.numTickets(), 0);
    EXPECT_EQ(events.tickets, 2);

    record.AddRoundMoney(15);
    EXPECT_EQ(record.roundMoney(), 15);
    // MissionStart clears the round money without raising its event, so the count stays at the 1
    // from AddRoundMoney.
    record.MissionStart();
    EXPECT_EQ(record.roundMoney(), 0);
    EXPECT_EQ(events.roundMoney, 1);
}

TEST_F(RecordTest, MoneyBagsPayTheRankMoneyAndCountInTheMissionResult) {
    engine::SceneObject& object = engine::SceneObject::Create("Game");
    game::Game& game = object.AddComponent<game::Game>();
    ASSERT_EQ(game::Game::Instance(), &game);
    // The record under test is the one the game owns, not the fixture's, since the mission result
    // that is checked belongs to the same game.
    PlayerPersistantInfo& own = game.PlayerPersistentInfo();
    own.Initialize();
    own.AddExperience(150);  // rank 2: 20 money per zombie, x 0.9 on Normal
    // Listening starts after the experience was added, so only the money bags are counted.
    EventCounts events;
    events.Listen(own);
    own.AddMoneyBags(2);
    // 2 bags x 20 x 0.9 = 36, announced by a single event for both bags and added to the mission
    // result as well.
    EXPECT_EQ(own.roundMoney(), 36);
    EXPECT_EQ(events.roundMoney, 1);
    EXPECT_EQ(game.MissionResultData.CollectedMoney, 36);
}

TEST_F(RecordTest, ExperienceAndRank) {
    // 99 and 100 sit on the two sides of the threshold for rank 2, and 5000 shows that experience
    // far up still gives the last rank, 4. Rank 3 covers 300 to 599, both ends included.
    EXPECT_EQ(PlayerPersistantInfo::GetPlayerRankFromExperience(0), 1);
    EXPECT_EQ(PlayerPersistantInfo::GetPlayerRankFromExperience(99), 1);
    EXPECT_EQ(PlayerPersistantInfo::GetPlayerRankFromExperience(100), 2);
    EXPECT_EQ(PlayerPersistantInfo::GetPlayerRankFromExperience(5000), 4);
    EXPECT_EQ(PlayerPersistantInfo::GetPlayerMinExperienceForRank(3), 300);
    EXPECT_EQ(PlayerPersistantInfo::GetPlayerMaxExperienceForRank(3), 599);
    // The last rank: one less than its own threshold.
    EXPECT_EQ(PlayerPersistantInfo::GetPlayerMaxExperienceForRank(4),
              PlayerPersistantInfo::GetPlayerMinExperienceForRank(4) - 1);

    EventCounts events;
    events.Listen(record);
    record.MissionStart();
    EXPECT_EQ(record.CurrentMission.Rank, 1);
    // 350 passes the thresholds at 100 and 300 in one call, so the rank goes from 1 straight to 3.
    record.AddExperience(350);  // two ranks at once: announced once
    EXPECT_EQ(record.rank(), 3);
    EXPECT_EQ(events.rank, 1);
    EXPECT_EQ(record.CurrentMission.Rank, 3);
    record.AddExperience(10);  // same rank
    EXPECT_EQ(events.rank, 1);
    EXPECT_EQ(events.experience, 2);
    // After the mission the rank is -1, which differs from both a real rank and the 0 of a record
    // that was only constructed.
    record.MissionEnd();
    EXPECT_EQ(record.CurrentMission.Rank, -1);

    // Without a listener a new rank is not announced and not recorded.
    PlayerPersistantInfo quiet;
    quiet.Initialize();
    quiet.MissionStart();
    // 700 is beyond the 599 that ends rank 3, yet the mission rank keeps the 1 that MissionStart
    // stored.
    quiet.AddExperience(700);
    EXPECT_EQ(quiet.CurrentMission.Rank, 1);
}

TEST_F(RecordTest, MissionAndStoryBookkeeping) {
    // Both missions count, only the first as a success, and the time is added for either result.
    // 60.5 + 10 is exact in a float, so the sum can be compared with EXPECT_EQ.
    record.MissionFinished(true, 60.5f);
    record.MissionFinished(false, 10.f);
    EXPECT_EQ(record.PlayerData.Params.MissionCount, 2);
    EXPECT_EQ(record.PlayerData.Params.MissionSuccess, 1);
    EXPECT_EQ(record.PlayerData.Params.GameTime, 70.5f);
    // The total of 3 is one generated mission and two chapter missions; the two MissionFinished
    // calls do not enter it. ChapterMissionFinished returns 1 and then 2, the count with the
    // current call included.
    record.GeneratedMissionFinished();
    EXPECT_EQ(record.ChapterMissionFinished(), 1);
    EXPECT_EQ(record.ChapterMissionFinished(), 2);
    EXPECT_EQ(record.totalMissionsPlayed(), 3);
    EXPECT_EQ(record.PlayerData.Params.m_StoryMissionsPlayed, 2);
    // The story id moves from its starting 0 to 1, and the chapter progress is 0 afterwards.
    EXPECT_EQ(record.NextStoryChapter(), 1);
    EXPECT_EQ(record.chapterProgress(), 0);
    EXPECT_EQ(record.storyId(), 1);
    record.AddKill();
    record.AddDeath();
    record.AddHeadShot();
    record.AddLimbOut();
    record.AddCarnage();
    const auto& p = record.PlayerData.Params;
    // Five calls on counters that started at 0 must add up to 5.
    EXPECT_EQ(p.Kills + p.Deaths + p.HeadShots + p.Limbs + p.Carnage, 5);
}

TEST_F(RecordTest, InventoryAndLoadout) {
    // The fresh record holds 5 bandages in both lists, so 3 more make 8 in each.
    record.InventoryAddItem(E_ItemID::Bandage, 3);  // owned and equipped: both counts
    EXPECT_EQ(record.InventoryList.Items[0].Count, 8);
    EXPECT_EQ(record.EquipList.Items[0].Count, 8);
    record.InventoryAddItem(E_ItemID::Mine, 2);  // not owned: an inventory entry only
    ASSERT_EQ(record.InventoryList.Items.size(), 2u);
    // The last field is the count, here the 2 just added; slot and statistics start at 0.
    EXPECT_EQ(record.InventoryList.Items[1], (game::PPIItemData{E_ItemID::Mine, 0, 0, 0, 2}));
    EXPECT_FALSE(record.EquipList.ContainsItem(E_ItemID::Mine));

    // push_back puts a copy in the loadout, so the two lists hold separate counts and AddItemUse
    // has to lower both. The used-up entry stays in the lists with Count 0, which is the state
    // ContainsItemWithZeroCount looks for.
    record.InventoryList.Items[1].Count = 1;
    record.EquipList.Items.push_back(record.InventoryList.Items[1]);
    record.AddItemUse(E_ItemID::Mine);  // the last one: Count 0 in both lists
    EXPECT_EQ(record.InventoryList.Items[1].Count, 0);
    EXPECT_EQ(record.InventoryList.Items[1].StatsUseCount, 1);
    EXPECT_EQ(record.EquipList.Items[1].Count, 0);
    EXPECT_TRUE(record.EquipList.ContainsItemWithZeroCount());
    record.AddItemUse(E_ItemID::Turret);  // not owned: nothing
    EXPECT_EQ(record.InventoryList.Items.size(), 2u);

    record.AddWeaponUse(E_WeaponID::Scorpion);
    // The AK47 is not owned, so only the Scorpion's shot is recorded.
    record.AddWeaponUse(E_WeaponID::AK47);
    EXPECT_EQ(record.InventoryList.Weapons[0].StatsFire, 1);
    record.InventoryAddWeapon(E_WeaponID::M4, E_UpgradeLevel::Mk2);
    // Adding an owned weapon again changes nothing, not even its level: the M4 stays Mk2 and the
    // list stays at two weapons.
    record.InventoryAddWeapon(E_WeaponID::M4, E_UpgradeLevel::Mk3);
    record.EquipAddWeapon(E_WeaponID::M4, E_UpgradeLevel::Mk2);
    ASSERT_EQ(record.InventoryList.Weapons.size(), 2u);
    EXPECT_EQ(record.InventoryList.Weapons[1],
              (game::PPIWeaponData{E_WeaponID::M4, E_UpgradeLevel::Mk2, 0, 0, 0, 0}));
    EXPECT_EQ(record.EquipList.Weapons.size(), 2u);
    // Removing from the inventory also takes the weapon out of the loadout, so nothing stays
    // equipped that is not owned.
    record.InventoryRemoveWeapon(E_WeaponID::M4);
    EXPECT_FALSE(record.InventoryList.ContainsWeapon(E_WeaponID::M4));
    EXPECT_FALSE(record.EquipList.ContainsWeapon(E_WeaponID::M4));

    record.SetAccountNameifNotExist("first");
    // Only the first name is taken; a name that is already set is kept.
    record.SetAccountNameifNotExist("second");
    EXPECT_EQ(record.PlayerData.AccountName, "first");
}

// Uses beyond the last item, and every path that lowers a fund, stop at 0: the record saved after
// them reads back as it was written, without an error.
TEST_F(RecordTest, CountsAndFundsStopAtZeroAndTheSavedRecordReadsBackEqual) {
    // With one bandage left, three uses bring the count to 0 and hold it there, while
    // StatsUseCount still rises to 3.
    record.EquipList.Items[0].Count = 1;
    record.InventoryList.Items[0].Count = 1;
    for (int i = 0; i < 3; ++i) record.AddItemUse(E_ItemID::Bandage);
    EXPECT_EQ(record.InventoryList.Items[0].Count, 0);
    EXPECT_EQ(record.EquipList.Items[0].Count, 0);
    EXPECT_EQ(record.InventoryList.Items[0].StatsUseCount, 3);

    struct Lowering {
        const char* what;
        void (*apply)(PlayerPersistantInfo&);
    };
    // Each row is a call that could push a value below zero, with its text as a label. They run in
    // order on one record: AddTicket(-5) takes the single starting ticket down to 0, which gives
    // the RemoveTicket(1) row the empty fund it needs.
    const Lowering lowerings[] = {
        {"AddMoney(-5)", [](PlayerPersistantInfo& r) { r.AddMoney(-5); }},
        {"AddGold(-5)", [](PlayerPersistantInfo& r) { r.AddGold(-5); }},
        {"AddTicket(-5)", [](PlayerPersistantInfo& r) { r.AddTicket(-5); }},
        {"RemoveTicket(1) at 0", [](PlayerPersistantInfo& r) { r.RemoveTicket(1); }},
        {"InventoryAddItem(Bandage, -5)", [](PlayerPersistantInfo& r) { r.InventoryAddItem(E_ItemID::Bandage, -5); }},
        {"InventoryAddItem(Mine, -2)", [](PlayerPersistantInfo& r) { r.InventoryAddItem(E_ItemID::Mine, -2); }},
    };
    for (const Lowering& lowering : lowerings) lowering.apply(record);
    const auto& p = record.PlayerData.Params;
    // The totals are checked with the funds, because a negative addition must not lower them below
    // 0 either.
    for (const int value : {p.Money, p.TotalMoney, p.Gold, p.TotalGold, p.Tickets}) EXPECT_EQ(value, 0);
    for (const auto& item : record.InventoryList.Items) EXPECT_EQ(item.Count, 0) << static_cast<int>(item.ID);
    for (const auto& item : record.EquipList.Items) EXPECT_EQ(item.Count, 0) << static_cast<int>(item.ID);

    ASSERT_TRUE(record.Save());
    // Clearing the log here limits the final check to errors raised while loading.
    log.Clear();
    PlayerPersistantInfo loaded;
    loaded.Initialize();
    loaded.Load(*GameSaveLoadUtl::OpenReadPlayerData());
    EXPECT_EQ(loaded.PlayerData, record.PlayerData);
    // Equal text is checked besides equal data, so the record also writes out again exactly as it
    // was saved.
    EXPECT_EQ(loaded.GetPlayerDataAsJsonStr(), record.GetPlayerDataAsJsonStr());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(RecordTest, DailyBonus) {
    const PPIDateTime day = *PPIDateTime::FromParts(2024, 5, 10, 18, 30);
    record.SetBonusReceivedOn(day);
    // The time of day is dropped: a bonus taken at 18:30 is stored as midnight of that day, so
    // availability goes by calendar days.
    EXPECT_EQ(record.PlayerData.Params.LastBonusTime.ToString(), "05/10/2024 00:00:00");
    record.PlayerData.Params.GoldForGoldMission = 3;
    EXPECT_FALSE(record.IsBonusAvailableOn(day));
    // Asking for the bonus can change the record, so the order of these checks matters. On the
    // next day the gold step of 3 is kept; two days later a day was missed and the step falls back
    // to 1.
    EXPECT_TRUE(record.IsBonusAvailableOn(day.AddDays(1)));
    EXPECT_EQ(record.numGoldForGoldMission(), 3);
    EXPECT_TRUE(record.IsBonusAvailableOn(day.AddDays(2)));
    EXPECT_EQ(record.numGoldForGoldMission(), 1);
    EXPECT_FALSE(record.IsBonusAvailableOn(day.AddDays(-3)));  // a last bonus in the future

    // The step is 1 at this point; six missions would take it to 7, but it stops at 5.
    for (int i = 0; i < 6; ++i) record.BonusMissionPlayed();
    EXPECT_EQ(record.numGoldForGoldMission(), 5);

    record.SetBonusReceived();
    EXPECT_FALSE(record.IsBonusAvailable());
}

TEST_F(RecordTest, SaveAndLoadThroughTheStore) {
    record.AddMoney(500);
    record.InventoryAddWeapon(E_WeaponID::P90, E_UpgradeLevel::Mk4);
    ASSERT_TRUE(record.Save());
    const auto document = GameSaveLoadUtl::OpenReadPlayerData();
    // The record sits in the document as a string that itself contains JSON, not as a nested
    // object, so both texts must match character for character.
    EXPECT_EQ(document->GetString("PPI", ""), record.GetPlayerDataAsJsonStr());

    PlayerPersistantInfo loaded;
    loaded.Initialize();
    loaded.Load(*document);
    EXPECT_EQ(loaded.PlayerData, record.PlayerData);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // A document without "PPI" keeps what the record holds.
    PlayerPersistantInfo defaults;
    defaults.Initialize();
    defaults.Load(DataFileJSON("{}"));
    EXPECT_EQ(defaults.PlayerData, PlayerPersistantInfo::GetDefaultPPI());
}

TEST_F(RecordTest, LoadRaisesAZeroGoldStepAndRecomputesTheItemMoney) {
    engine::SceneObject::Create("Game").AddComponent<game::Game>();
    DataFileJSON document;
    // The text names one equipped item and no "GoldForGoldMission". That missing step reads as 0,
    // and Load raises it to 1 as the test then sees. The loadout must also reach GameplayData,
    // whose item money modifier becomes 1.5 with item 13 equipped.
    document.SetString("PPI", R"({"Params":{"Money":3},"EquipList":{"Items":[{"ID":13,"Count":1}]}})");
    PlayerPersistantInfo& own = game::Game::Instance()->PlayerPersistentInfo();
    own.Load(document);
    EXPECT_EQ(own.money(), 3);
    EXPECT_EQ(own.numGoldForGoldMission(), 1);
    EXPECT_EQ(game::GameplayData::Instance().MoneyModifierByItems(), 1.5f);
}

TEST_F(RecordTest, RefusedTextKeepsTheRecord) {
    record.AddMoney(42);
    const auto before = record.PlayerData;
    struct Case {
        const char* text;
        const char* message;
    };
    // The rows fail at three different stages: a field of the wrong type, well-formed text whose
    // item id is not valid, and text that is not JSON at all.
    const Case cases[] = {
        {R"({"Params":{"Money":"lots"}})", "JSON exception caught: field 'Params.Money'"},
        {R"({"InventoryList":{"Items":[{"ID":99}]}})",
         "the player's record is refused: InventoryList.Items[0]"},
        {"{", "JSON exception caught: "},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_FALSE(record.InitPlayerDataFromStr(c.text)) << c.text;
        // The whole record is compared, so a failure halfway through the text may not leave some
        // fields changed; the 42 money and the starting items must still be there.
        EXPECT_EQ(record.PlayerData, before) << c.text;
        EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
        EXPECT_EQ(log.Count(LogLevel::Error, c.message), 1) << log.Text();
    }
    // An empty object is a valid record and replaces the old one, so the starting items are gone.
    // This differs from Load with a document that has no "PPI", which changes nothing.
    EXPECT_TRUE(record.InitPlayerDataFromStr("{}"));
    EXPECT_TRUE(record.InventoryList.Items.empty());
}

// A record stored at the ends of the int range loads, and its sums stop there instead of wrapping
// into negative funds; negative values read from outside are raised to 0.
TEST_F(RecordTest, ExtremeStoredValuesLoadAndTheirSumsSaturate) {
    ASSERT_TRUE(record.InitPlayerDataFromStr(
        R"({"Params":{"Money":2147483647,"Gold":2147483600,"Experience":2147483646,"Tickets":2147483647,)"
        R"("TotalMoney":2147483647,"MissionCount":2147483647},)"
        R"("InventoryList":{"Items":[{"ID":0,"Count":2147483647},{"ID":1,"Count":-2147483648}]},)"
        R"("EquipList":{"Items":[{"ID":0,"Count":2147483647}]}})"))
        << log.Text();
    // Only the negative count is corrected, with one error; the values at the upper end of the
    // range are accepted as they are.
    EXPECT_EQ(log.Count(LogLevel::Error, "raised to 0: InventoryList.Items[1].Count"), 1) << log.Text();
    EXPECT_EQ(record.PlayerData.InventoryList.Items[1].Count, 0);

    constexpr int kMax = 2147483647;
    record.AddMoney(1000);
    EXPECT_EQ(record.money(), kMax);
    EXPECT_EQ(record.PlayerData.Params.TotalMoney, kMax);
    // Gold was loaded as 2147483600, only 47 below the limit, so adding 1000 would pass it by 953.
    record.AddGold(1000);
    EXPECT_EQ(record.gold(), kMax);
    record.AddExperience(1000);
    EXPECT_EQ(record.PlayerData.Params.Experience, kMax);
    record.AddTicket(5);
    EXPECT_EQ(record.numTickets(), kMax);
    record.MissionFinished(true, 1.f);
    EXPECT_EQ(record.PlayerData.Params.MissionCount, kMax);
    record.InventoryAddItem(static_cast<E_ItemID>(0), 10);
    EXPECT_EQ(record.InventoryList.Items[0].Count, kMax);
    EXPECT_EQ(record.EquipList.Items[0].Count, kMax);
    // The first call takes the round money from 0 to the limit, the second would overflow it.
    record.AddRoundMoney(kMax);
    record.AddRoundMoney(kMax);
    EXPECT_EQ(record.roundMoney(), kMax);
    // Removing a negative amount is an addition that saturates too.
    record.RemoveMoney(-5);
    EXPECT_EQ(record.money(), kMax);

    ASSERT_TRUE(record.InitPlayerDataFromStr(R"({"Params":{"Money":-5,"GameTime":-1.5,"Kills":-1}})"));
    EXPECT_EQ(record.money(), 0);
    EXPECT_EQ(record.PlayerData.Params.GameTime, 0.f);
    // Three raised fields give one message. It names them in the record's order, not the text's,
    // where GameTime comes before Kills.
    EXPECT_EQ(log.Count(LogLevel::Error, "Params.Money, Params.Kills, Params.GameTime"), 1) << log.Text();
    // 1e39 is larger than any float, so the text is refused rather than limited.
    EXPECT_FALSE(record.InitPlayerDataFromStr(R"({"Params":{"GameTime":1e39}})"));
}

// A stored record that decrypts and parses as a document, but whose "PPI" cannot be used: the
// defaults stay, the stored text is kept aside, and the next save does not lose it.
TEST_F(RecordTest, DamagedStoreIsKeptAsideBeforeTheNextSave) {
    const std::string key(GameSaveLoadUtl::PLAYER_DATA_KEY_ID);
    DataFileJSON damaged;
    // The text parses, but item 1 is listed twice, so validation refuses it. The money value is a
    // marker that is searched for in the log further down.
    damaged.SetString("PPI", R"({"Params":{"Money":999999},"InventoryList":{"Items":[{"ID":1},{"ID":1}]}})");
    ASSERT_TRUE(GameSaveLoadUtl::SavePlayerData(damaged));
    // This is the raw stored text, still encrypted; the copy that is kept aside must equal it
    // exactly.
    const std::string storedBefore = Preferences::GetString(key, "");

    PlayerPersistantInfo loaded;
    loaded.Initialize();
    loaded.Load(*GameSaveLoadUtl::OpenReadPlayerData());
    EXPECT_EQ(loaded.PlayerData, PlayerPersistantInfo::GetDefaultPPI());
    EXPECT_EQ(Preferences::GetString(key + ".unreadable", ""), storedBefore);
    // Error messages must not repeat values from the player's record.
    EXPECT_FALSE(log.Contains("999999")) << log.Text();

    ASSERT_TRUE(loaded.Save());
    // The save replaces the text under the main key but leaves the copy alone.
    EXPECT_NE(Preferences::GetString(key, ""), storedBefore);
    EXPECT_EQ(Preferences::GetString(key + ".unreadable", ""), storedBefore);

    // A stored text under another key never reaches the record either.
    Preferences::SetString(key, game::BlowFishCSMangled::BlowFish("00000000000000000000000000000001")
                                    .Encrypt_CBC(std::string_view(R"({"PPI":"{}"})")));
    PlayerPersistantInfo other;
    other.Initialize();
    other.Load(*GameSaveLoadUtl::OpenReadPlayerData());
    EXPECT_EQ(other.PlayerData, PlayerPersistantInfo::GetDefaultPPI());
    // The second unusable text gets a numbered name, because the plain ".unreadable" key still
    // holds the first one.
    EXPECT_TRUE(Preferences::HasKey(key + ".unreadable.1"));
}

TEST_F(RecordTest, RecordThatIsNotTextIsKeptAside) {
    DataFileJSON document;
    // "PPI" is a number here where a string is expected, in a document that is otherwise stored
    // and read normally.
    document.SetInt("PPI", 5);
    ASSERT_TRUE(GameSaveLoadUtl::SavePlayerData(document));
    record.Load(*GameSaveLoadUtl::OpenReadPlayerData());
    EXPECT_EQ(record.PlayerData, PlayerPersistantInfo::GetDefaultPPI());
    // The key is spelled out, so a change of the stored name shows up here.
    EXPECT_TRUE(Preferences::HasKey("myPlayerData.unreadable"));
    EXPECT_EQ(log.Count(LogLevel::Error, "\"PPI\" of the player document is not a record"), 1) << log.Text();
}

TEST_F(RecordTest, CopyPlayerDataTakesTheOtherRecord) {
    PlayerPersistantInfo downloaded;
    // This record is not initialized and its text names no lists, so its inventory is empty. The
    // copy must carry that over: the starting items of the receiving record are replaced, not
    // merged.
    ASSERT_TRUE(downloaded.InitPlayerDataFromStr(R"({"Params":{"Gold":77}})"));
    record.CopyPlayerData(downloaded);
    EXPECT_EQ(record.gold(), 77);
    EXPECT_TRUE(record.InventoryList.Items.empty());
    // Comparing addresses shows that the getter returns the record's own data and not a copy.
    EXPECT_EQ(&record.GetPlayerData_ForStatistics(), &record.PlayerData);
}

}  // namespace
