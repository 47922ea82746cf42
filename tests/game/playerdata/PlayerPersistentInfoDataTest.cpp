/*
 * Pins down the JSON form of the player record and the rules for reading it. Reading has two
 * steps: FromJson turns text into data or gives a reason why it cannot, and Validate then checks
 * the ids, levels, slots and duplicates of data that parsed. The tests compare the writer with a
 * fixed text, send records through write, parse and write again, and feed each step input that it
 * must refuse. Date parsing and formatting are checked on their own at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/PlayerPersistentInfoData.h"
#include "support/EngineFixture.h"

namespace {

using game::E_ItemID;
using game::E_UpgradeID;
using game::E_UpgradeLevel;
using game::E_WeaponID;
using game::PlayerPersistantInfo;
using game::PlayerPersistentInfoData;
using game::PPIDateTime;

// The exact text of an initialized record. Key order, the missing spaces, "0.0" for a zero float
// and null for an absent account name are all part of the comparison, so a change in the writer or
// in the starting values must be made here too. Item 1 with count 5 is the bandages, weapon 10 the
// Scorpion at its first level.
const std::string kFreshRecord =
    R"({"Params":{"Experience":0,"Money":0,"Gold":0,"m_StoryId":0,"m_ChapterProgress":0,)"
    R"("m_TotalMissionsPlayed":0,"m_StoryMissionsPlayed":0,"Kills":0,"Deaths":0,"HeadShots":0,"Limbs":0,)"
    R"("Carnage":0,"TotalGold":0,"TotalMoney":0,"MissionCount":0,"MissionSuccess":0,"GameTime":0.0,)"
    R"("Arena1Played":0,"Arena1HiMoney":0,"Arena1HiScore":0,"Arena1Time":0.0,"Arena2Played":0,"Arena2HiMoney":0,)"
    R"("Arena2HiScore":0,"Arena2Time":0.0,"Arena3Played":0,"Arena3HiMoney":0,"Arena3HiScore":0,"Arena3Time":0.0,)"
    R"("LastBonusTime":"01/01/0001 00:00:00","GoldForGoldMission":1,"Tickets":1},)"
    R"("InventoryList":{"Items":[{"ID":1,"EquipSlotIdx":0,"StatsUseCount":0,"StatsKills":0,"Count":5}],)"
    R"("Weapons":[{"ID":10,"UpgradeLevel":0,"EquipSlotIdx":0,"StatsFire":0,"StatsHits":0,"StatsKills":0}]},)"
    R"("EquipList":{"Items":[{"ID":1,"EquipSlotIdx":0,"StatsUseCount":0,"StatsKills":0,"Count":5}],)"
    R"("Weapons":[{"ID":10,"UpgradeLevel":0,"EquipSlotIdx":0,"StatsFire":0,"StatsHits":0,"StatsKills":0}]},)"
    R"("Upgrades":{"Upgrades":[]},"BankData":{"FacebookSites":[],"TwitterSites":[]},"InternalDataVersion":0,)"
    R"("InternalCloudSyncTime":"01/01/0001 00:00:00","AccountName":null})";

// A record after months of play: every list filled, odd floats and names that need escapes.
PlayerPersistentInfoData LongPlayed() {
    PlayerPersistentInfoData data = PlayerPersistantInfo::GetDefaultPPI();
    auto& p = data.Params;
    p.Experience = 98765;
    p.Money = 123456;
    p.Gold = 789;
    p.m_StoryId = 7;
    p.m_ChapterProgress = 3;
    p.m_TotalMissionsPlayed = 211;
    p.m_StoryMissionsPlayed = 44;
    p.Kills = 9876;
    p.Deaths = 55;
    p.HeadShots = 1234;
    p.Limbs = 2345;
    p.Carnage = 321;
    p.TotalGold = 1500;
    p.TotalMoney = 987654;
    p.MissionCount = 230;
    p.MissionSuccess = 200;
    // A float cannot hold this value exactly; the nearest one is 123456.7890625, which is the text
    // the round-trip test looks for.
    p.GameTime = 123456.789f;
    p.Arena1Time = 0.1f;
    p.Arena2Time = 1e20f;
    p.Arena3Time = -2.5f;
    p.LastBonusTime = *PPIDateTime::FromParts(2024, 2, 29);
    p.GoldForGoldMission = 4;
    p.Tickets = 17;
    // Starts at 2 because the default record already owns item 1, and Validate refuses an id that
    // is listed twice. The slot expression stays within the allowed -1..3: id 4 gives -1, id 7
    // gives 3.
    for (int id = 2; id < static_cast<int>(E_ItemID::MaxItems); ++id)
        data.InventoryList.Items.push_back(
            {static_cast<E_ItemID>(id), id % 4 == 0 ? -1 : id % 4, id, id * 3, id * 2});
    // Weapon 10 is skipped for the same reason: the default record has it. The level id % 4 stays
    // within 0..3.
    for (int id = 1; id < static_cast<int>(E_WeaponID::Max); ++id)
        if (id != 10)
            data.InventoryList.Weapons.push_back({static_cast<E_WeaponID>(id),
                                                  static_cast<E_UpgradeLevel>(id % 4), -1, id * 1000,
                                                  id * 700, id * 50});
    // Index 3 is item 4, since the list begins with item 1 and goes on from 2. Index 4 is weapon
    // 4, because weapon 10 comes first. Neither is in the default loadout yet, so no duplicate
    // arises.
    data.EquipList.Items.push_back(data.InventoryList.Items[3]);
    data.EquipList.Weapons.push_back(data.InventoryList.Weapons[4]);
    // UnlockAll is itself an upgrade, so this bound is included, unlike MaxItems and Max above.
    for (int id = 0; id <= static_cast<int>(E_UpgradeID::UnlockAll); ++id)
        data.Upgrades.Upgrades.push_back({static_cast<E_UpgradeID>(id)});
    data.BankData.FacebookSites = {"page/one", "page \"two\""};
    data.BankData.TwitterSites = {"@korvanth"};
    // A letter outside ASCII, a backslash and a line break each need a different escape in the
    // written text.
    data.AccountName = "Zoë \\ Night\n";
    return data;
}

TEST(PlayerPersistentInfoDataTest, FreshRecordText) {
    PlayerPersistantInfo record;
    record.Initialize();
    EXPECT_EQ(record.GetPlayerDataAsJsonStr(), kFreshRecord);
}

TEST(PlayerPersistentInfoDataTest, WriteParseWriteIsIdentity) {
    // The three records are one with empty lists, the fresh one and a filled one.
    for (const PlayerPersistentInfoData& data :
         {PlayerPersistentInfoData(), PlayerPersistantInfo::GetDefaultPPI(), LongPlayed()}) {
        const std::string text = data.ToJson();
        std::string problem;
        const auto parsed = PlayerPersistentInfoData::FromJson(text, problem);
        ASSERT_TRUE(parsed.has_value()) << problem;
        // Parsing does not imply validity, so Validate is called separately on the result.
        EXPECT_TRUE(parsed->Validate(problem)) << problem;
        // Text and data are both compared: equal text alone would not show a field that the writer
        // leaves out.
        EXPECT_EQ(parsed->ToJson(), text);
        EXPECT_EQ(*parsed, data);
    }
    const std::string text = LongPlayed().ToJson();
    // The filled record's floats show the number format: up to 15 significant digits, so 0.1f
    // appears as 0.100000001490116, and an exponent with a capital E and a sign for large values.
    EXPECT_NE(text.find(R"("GameTime":123456.7890625,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Arena1Time":0.100000001490116,)"), std::string::npos);
    EXPECT_NE(text.find(R"("Arena2Time":1.00000002004088E+20,)"), std::string::npos);
    EXPECT_NE(text.find(R"("LastBonusTime":"02/29/2024 00:00:00")"), std::string::npos);
    EXPECT_NE(text.find(R"("AccountName":"Zo\u00EB \\ Night\n"})"), std::string::npos);
}

// The writer's 15 digits round the extreme floats to texts a hair outside them (the largest float
// becomes 3.40282346638529E+38, above it); each still reads back as the float that was written.
TEST(PlayerPersistentInfoDataTest, EveryFloatTheWriterWritesReadsBackEqual) {
    using Limits = std::numeric_limits<float>;
    // The list holds the ends of the normal and denormal ranges, both zeros, a repeating fraction
    // and the neighbours of the limits. 16777217 is 2^24 + 1, which a float cannot hold, so the
    // literal itself is already rounded to 16777216.
    const float values[] = {Limits::max(),        -Limits::max(),   Limits::min(),     -Limits::min(),
                            Limits::denorm_min(), -Limits::denorm_min(), Limits::epsilon(), 0.f,
                            -0.f,                 1.f / 3.f,        16777217.f,        3.40282e38f,
                            std::nextafter(Limits::max(), 0.f),     std::nextafter(Limits::min(), 0.f)};
    for (const float value : values) {
        PlayerPersistentInfoData data = PlayerPersistantInfo::GetDefaultPPI();
        data.Params.GameTime = value;
        // The negated value goes into a second field, so every magnitude is written and read with
        // both signs.
        data.Params.Arena1Time = -value;
        const std::string text = data.ToJson();
        std::string problem;
        const auto parsed = PlayerPersistentInfoData::FromJson(text, problem);
        ASSERT_TRUE(parsed.has_value()) << value << ": " << problem;
        EXPECT_EQ(parsed->Params.GameTime, value);
        // 0 and -0 compare equal, so only the sign bit shows whether the minus survived.
        EXPECT_EQ(std::signbit(parsed->Params.GameTime), std::signbit(value)) << value;
        EXPECT_EQ(parsed->Params.Arena1Time, -value);
        EXPECT_EQ(*parsed, data) << value;
        EXPECT_EQ(parsed->ToJson(), text);
    }
    // What cannot be a float is still refused: beyond the point where rounding gives an infinity.
    for (const char* text : {R"({"Params":{"GameTime":3.403E+38}})", R"({"Params":{"GameTime":-1e39}})"}) {
        std::string problem;
        EXPECT_FALSE(PlayerPersistentInfoData::FromJson(text, problem).has_value()) << text;
        EXPECT_NE(problem.find("beyond the float range"), std::string::npos) << text << " -> " << problem;
    }
}

TEST(PlayerPersistentInfoDataTest, ReadingRules) {
    std::string problem;
    // Unknown keys are skipped at any depth; missing keys keep the fresh defaults, so a text without
    // "InventoryList" has empty lists and one without "GoldForGoldMission" a step of 0.
    const auto parsed = PlayerPersistentInfoData::FromJson(
        R"({"Future":{"a":[1,{"b":[]}]},"Params":{"Money":12,"New":{"x":1},"GameTime":3},)"
        R"("EquipList":{"Items":[{"ID":4,"Count":2,"Extra":[[]]}]},"AccountName":"me"})",
        problem);
    ASSERT_TRUE(parsed.has_value()) << problem;
    EXPECT_EQ(parsed->Params.Money, 12);
    // A whole number is accepted for a float field. The reverse does not hold: 5.0 is refused for
    // an integer field.
    EXPECT_EQ(parsed->Params.GameTime, 3.f);
    EXPECT_EQ(parsed->Params.GoldForGoldMission, 0);
    EXPECT_TRUE(parsed->InventoryList.Items.empty());
    EXPECT_TRUE(parsed->InventoryList.Weapons.empty());
    ASSERT_EQ(parsed->EquipList.Items.size(), 1u);
    EXPECT_EQ(parsed->EquipList.Items[0].ID, E_ItemID::Bait);
    EXPECT_EQ(parsed->EquipList.Items[0].Count, 2);
    // A slot that the text leaves out reads as -1, while the items of a fresh record have slot 0.
    EXPECT_EQ(parsed->EquipList.Items[0].EquipSlotIdx, -1);
    EXPECT_EQ(parsed->AccountName, "me");
    const std::string written = parsed->ToJson();
    // Skipped keys are not kept, so they are missing when the record is written again.
    EXPECT_EQ(written.find("Future"), std::string::npos);
    EXPECT_EQ(written.find("Extra"), std::string::npos);
    // One-digit month, day and hour read; the date is written back in the two-digit form.
    const auto dated =
        PlayerPersistentInfoData::FromJson(R"({"Params":{"LastBonusTime":"3/7/2023 5:04:09"}})", problem);
    ASSERT_TRUE(dated.has_value()) << problem;
    EXPECT_EQ(dated->Params.LastBonusTime.ToString(), "03/07/2023 05:04:09");
    EXPECT_EQ(PlayerPersistentInfoData::FromJson(R"({"AccountName":null})", problem)->AccountName,
              std::nullopt);
}

TEST(PlayerPersistentInfoDataTest, TextsThatFailAsAWhole) {
    struct Case {
        const char* text;
        const char* problem;  // a fragment of the reason
    };
    // Each reason names the path of the failing field, with the index inside a list, such as
    // InventoryList.Items[0]. The integer rows are one step past either end of the int range, and
    // 02/30/2023 has the right form but is not a real date.
    const Case cases[] = {
        {R"({"Params":{"Money":"lots"}})", "Params.Money': expected an integer, got a string"},
        {R"({"Params":{"Money":5.0}})", "Params.Money': expected an integer, got a number with a fraction"},
        {R"({"Params":{"Kills":2147483648}})", "beyond the int range"},
        {R"({"Params":{"Deaths":-2147483649}})", "beyond the int range"},
        {R"({"Params":{"GameTime":"long"}})", "Params.GameTime': expected a number"},
        {R"({"Params":{"GameTime":1e300}})", "beyond the float range"},
        {R"({"Params":{"LastBonusTime":"yesterday"}})", "Params.LastBonusTime': the date text"},
        {R"({"Params":{"LastBonusTime":"02/30/2023 00:00:00"}})", "the date text"},
        {R"({"Params":{"LastBonusTime":5}})", "expected date text"},
        {R"({"Params":null})", "Params': expected an object, got a null"},
        {R"({"InventoryList":{"Items":{}}})", "InventoryList.Items': expected an array"},
        {R"({"InventoryList":{"Items":[5]}})", "InventoryList.Items[0]': expected an object"},
        {R"({"EquipList":{"Weapons":[{"ID":true}]}})",
         "EquipList.Weapons[0].ID': expected an integer, got a boolean"},
        {R"({"Upgrades":{"Upgrades":[{"ID":"Ammo1"}]}})", "Upgrades.Upgrades[0].ID'"},
        {R"({"BankData":{"TwitterSites":[null]}})", "BankData.TwitterSites[0]': expected a string"},
        {R"({"InternalDataVersion":1.5})", "InternalDataVersion'"},
        {R"({"AccountName":7})", "AccountName': expected a string or null"},
        {R"({"Params":{"Money":1})", "parse error"},
        {R"([1,2])", "not a JSON object"},
        {"", "parse error"},
    };
    for (const Case& c : cases) {
        // A new string for each row keeps an earlier reason from satisfying the search.
        std::string problem;
        EXPECT_FALSE(PlayerPersistentInfoData::FromJson(c.text, problem).has_value()) << c.text;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << " -> " << problem;
    }
    // Forty nested arrays sit under an unknown key. Skipped values count towards the depth limit
    // too, so the text is refused although its brackets match.
    std::string deep = R"({"Future":)";
    for (int i = 0; i < 40; ++i) deep += "[";
    for (int i = 0; i < 40; ++i) deep += "]";
    std::string problem;
    EXPECT_FALSE(PlayerPersistentInfoData::FromJson(deep + "}", problem).has_value());
    EXPECT_NE(problem.find("deeper than"), std::string::npos) << problem;
}

TEST(PlayerPersistentInfoDataTest, RecordsThatAreRefused) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Most of the numbers lie just outside their range: slots 4 and -2 on the two sides of -1..3,
    // and upgrade level 4 after the highest level, 3. A duplicate is reported at its second
    // occurrence, so the ids 1, 2, 1 name index 2.
    const Case cases[] = {
        {R"({"InventoryList":{"Items":[{"ID":20}]}})", "InventoryList.Items[0]: item id 20 names no item"},
        {R"({"InventoryList":{"Items":[{"ID":-1}]}})", "item id -1"},
        {R"({"EquipList":{"Weapons":[{"ID":23}]}})", "EquipList.Weapons[0]: weapon id 23 names no weapon"},
        {R"({"EquipList":{"Weapons":[{"ID":10,"UpgradeLevel":4}]}})", "upgrade level 4"},
        {R"({"EquipList":{"Items":[{"ID":1,"EquipSlotIdx":4}]}})", "equip slot 4 is not -1..3"},
        {R"({"InventoryList":{"Weapons":[{"ID":10,"EquipSlotIdx":-2}]}})", "equip slot -2"},
        {R"({"InventoryList":{"Items":[{"ID":1},{"ID":2},{"ID":1}]}})",
         "InventoryList.Items[2]: the id 1 is listed twice"},
        {R"({"EquipList":{"Weapons":[{"ID":10},{"ID":10}]}})", "listed twice"},
        {R"({"Upgrades":{"Upgrades":[{"ID":14}]}})", "upgrade id 14 names no upgrade"},
        {R"({"Upgrades":{"Upgrades":[{"ID":3},{"ID":3}]}})", "listed twice"},
        {R"({"BankData":{"FacebookSites":["a","a"]}})",
         "BankData.FacebookSites[1]: the site is listed twice"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto parsed = PlayerPersistentInfoData::FromJson(c.text, problem);
        // These texts have the right types and must parse; it is Validate that refuses them. A
        // caller that stops after FromJson would accept such a record.
        ASSERT_TRUE(parsed.has_value()) << c.text << problem;
        EXPECT_FALSE(parsed->Validate(problem)) << c.text;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << " -> " << problem;
    }
}

TEST(PlayerPersistentInfoDataTest, DateForms) {
    EXPECT_EQ(PPIDateTime().ToString(), "01/01/0001 00:00:00");
    // The last second of year 9999 must survive formatting and parsing unchanged, and Date() keeps
    // its day but sets the time to midnight.
    const auto date = PPIDateTime::FromParts(9999, 12, 31, 23, 59, 59);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(PPIDateTime::Parse("12/31/9999 23:59:59"), date);
    EXPECT_EQ(date->Date().ToString(), "12/31/9999 00:00:00");
    // The days between 28 February and 1 March show the leap day: one in 2023, two in 2024.
    EXPECT_EQ(PPIDateTime::FromParts(2023, 3, 1)->DaysSince(*PPIDateTime::FromParts(2023, 2, 28)), 1);
    EXPECT_EQ(PPIDateTime::FromParts(2024, 3, 1)->DaysSince(*PPIDateTime::FromParts(2024, 2, 28)), 2);
    // Besides values out of range, such as month 13, year 0, hour 24 and minute 60, the form is
    // strict: a two-digit year, a trailing space, a "T" as separator and the year-first order are
    // all refused.
    for (const char* bad :
         {"13/01/2020 00:00:00", "01/01/0000 00:00:00", "01/01/2020 24:00:00", "01/01/2020 00:60:00",
          "01/01/20 00:00:00", "01/01/2020 00:00:00 ", "01/01/2020T00:00:00", "2020-01-01 00:00:00"})
        EXPECT_FALSE(PPIDateTime::Parse(bad).has_value()) << bad;
}

}  // namespace
