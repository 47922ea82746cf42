// The spawn settings: each setting's shares by rank and game type, the choice of kinds and model
// variants for the mission, the boss, and the shipped settings of every level kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SpawnLevel.h"
#include "game/ai/EnemySettings.h"
#include "game/ai/SpawnSettings.h"
#include "game/core/GameplayData.h"

namespace {

using game::E_AgentType;
using game::SpawnManager;
using game::SpawnSettings;
using K = SpawnSettings::AgentType;
using P = SpawnSettings::SpawnProbability;

// Checks how spawn settings turn weights per zombie kind into shares, into the spawn manager's
// records and into pooled model variants. The usual path is to set up a game, build a settings
// component in code or from JSON, then either read the shares with GetSpawnProbability or call
// CreateSpawnManager and inspect the singleton it leaves behind. SendSpawnDataToSpawnManager comes
// after that call, since it fills one setting's shares into the existing manager. Manager, rank
// and game type outlive a single case, so loops that create managers destroy the old one and set
// rank and type anew each time.
class SpawnSettingsTest : public test::SpawnLevel {
protected:
    // A settings component from level data (so its creation fix-up runs).
    SpawnSettings& FromData(const std::string& fields) {
        const std::string text =
            R"({"name": "Settings", "components": [{"type": "SpawnSettings", "fields": )" + fields + "}]}";
        std::shared_ptr<engine::Prefab> prefab = engine::Prefab::FromText(text, "settings");
        EXPECT_NE(prefab, nullptr) << log.Text();
        return *engine::Instantiate(*prefab).GetComponent<SpawnSettings>();
    }
    // Rows are padded with None up to KindCount, so a test lists only the leading kinds. This
    // happens here because the rows are added after AddComponent has returned, too late for
    // anything that runs on creation.
    SpawnSettings& With(std::vector<std::vector<P>> rows, bool useBoss = false) {
        SpawnSettings& settings = engine::SceneObject::Create("Settings").AddComponent<SpawnSettings>();
        settings.useBoss = useBoss;
        for (std::vector<P>& row : rows) {
            row.resize(SpawnSettings::KindCount, P::None);
            settings.settings.push_back({row});
        }
        return settings;
    }
    static float At(const SpawnSettings::Probabilities& pct, K kind) {
        return pct[static_cast<size_t>(kind)];
    }
    // The kinds of the manager's records.
    static std::set<E_AgentType> Kinds(const SpawnManager& manager) {
        std::set<E_AgentType> kinds;
        for (const SpawnManager::EnemyTypeData& record : manager.EnemyData()) kinds.insert(record.m_Type);
        return kinds;
    }
};

TEST_F(SpawnSettingsTest, ASettingsShareGrowsWithTheRanksAboveItsKindsFirst) {
    game::Game& game = MakeGame(5);
    // Slow zombies from rank 1 at full weight; vomiters (from rank 5) at High; fast ones (from 3).
    SpawnSettings& settings =
        With({{P::None, P::VeryHigh, P::None, P::None, P::High}, {P::None, P::None, P::Low}});
    struct Case {
        int rank;
        bool arena;
        float vomiter;  // before normalisation; slow zombies 1
    };
    // At rank 10 the vomiters weigh 0.75 * (5/35 + 0.02) = 0.122, which gives a share of 0.122 /
    // 1.122 = 0.109. Rank 5 does not follow that formula, which would yield 0.015; the weight
    // expected there is 0.04. The arena ignores the rank and uses the plain 0.75 even at rank 4,
    // where the missions give 0.
    for (const Case& c :
         {Case{4, false, 0.f}, Case{5, false, 0.04f}, Case{10, false, 0.75f * (5.f / 35.f + 0.02f)},
          Case{30, false, 0.75f * (25.f / 35.f + 0.02f)}, Case{4, true, 0.75f}}) {
        SetRank(game, c.rank);
        game.GameplayType = c.arena ? game::GameplayType::Arena : game::GameplayType::Missions;
        ASSERT_EQ(game.PlayerPersistentInfo().rank(), c.rank);
        const SpawnSettings::Probabilities pct = settings.GetSpawnProbability(0);
        EXPECT_NEAR(At(pct, K::Normal_Zombie), 1.f / (1.f + c.vomiter), 1e-5f) << c.rank;
        EXPECT_NEAR(At(pct, K::Vomitter), c.vomiter / (1.f + c.vomiter), 1e-5f) << c.rank;
    }
    // A single kind normalises to 1; one locked at the rank gives the walkers' default.
    game.GameplayType = game::GameplayType::Missions;
    SetRank(game, 2);
    EXPECT_FLOAT_EQ(At(settings.GetSpawnProbability(1), K::Walker), 1.f);  // fast ones from rank 3
    // The first rank is inclusive. However small the weight is at rank 3, dividing it by itself
    // gives 1 and leaves nothing for the walkers.
    SetRank(game, 3);
    EXPECT_FLOAT_EQ(At(settings.GetSpawnProbability(1), K::Fast_Zombie), 1.f);
    EXPECT_FLOAT_EQ(At(settings.GetSpawnProbability(1), K::Walker), 0.f);
    game.GameplayType = game::GameplayType::Arena;
    SetRank(game, 2);
    EXPECT_FLOAT_EQ(At(settings.GetSpawnProbability(1), K::Fast_Zombie), 1.f);  // the arena has no ranks

    // Two settings exist, so only 0 and 1 are valid. An index past the end is logged and answered
    // with walkers alone.
    EXPECT_FLOAT_EQ(At(settings.GetSpawnProbability(2), K::Walker), 1.f);
    EXPECT_TRUE(log.Contains("Invalid index! Requested: 2, available: 2"));
}

TEST_F(SpawnSettingsTest, ShortSettingsArePaddedAndKindsWithoutARecordTakeNoPart) {
    MakeGame(20);
    SpawnSettings& settings = FromData(
        R"({"settings": [{"probability": ["Low", "Low", "None", "None", "Medium"]}], "bosssType": "Athlete"})");
    ASSERT_EQ(settings.settings[0].probability.size(), 9u);
    EXPECT_EQ(settings.settings[0].probability[8], P::None);
    EXPECT_EQ(settings.bosssType, K::Boss1);  // the boss is always Boss1

    // The gameplay data loses its vomiter record: they count as 0, the rest share the whole.
    auto& records = game::GameplayData::Instance().enemySettings()->m_Data;
    // The reference reaches the live list, so the lookup in GetSpawnProbability below already
    // misses the vomiter. The two kinds at Low then split the whole into 0.5 each, and the
    // vomiter's Medium takes nothing from them.
    std::erase_if(records, [](const game::EnemySettings::Info& info) {
        return info.agentType == E_AgentType::Vomitter1;
    });
    const SpawnSettings::Probabilities pct = settings.GetSpawnProbability(0);
    EXPECT_FLOAT_EQ(At(pct, K::Walker), 0.5f);
    EXPECT_FLOAT_EQ(At(pct, K::Normal_Zombie), 0.5f);
    EXPECT_FLOAT_EQ(At(pct, K::Vomitter), 0.f);
    // Kinds at None are not looked up at all.
    EXPECT_FALSE(log.Contains("Can't find enemy info: Swat")) << log.Text();
}

TEST_F(SpawnSettingsTest, OneOptionalKindOfSevenLeavesTheMission) {
    MakeGame(20);
    // Kinds are counted over both settings together: the first row gives a weight to seven, and
    // the second adds no new one. That is one more than the manager may hold, so one of the three
    // optional kinds has to go while the four regular ones stay.
    SpawnSettings& settings = With({{P::High, P::High, P::High, P::Low, P::Low, P::Low, P::Low},
                                    {P::Low, P::High, P::High, P::Medium, P::None, P::Medium}},
                                   false);
    settings.CreateSpawnManager();
    SpawnManager* manager = SpawnManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->EnemyData().size(), static_cast<size_t>(SpawnSettings::MAX_ENEMY_TYPES_IN_MISSION));
    const std::set<E_AgentType> kinds = Kinds(*manager);
    for (E_AgentType regular :
         {E_AgentType::Walker1, E_AgentType::ZombieSlow1, E_AgentType::ZombieFast1, E_AgentType::Boss1})
        EXPECT_TRUE(kinds.count(regular)) << game::NameOf(regular);
    int removed = 0;
    // Which optional kind goes is left open, so the loop looks for the one missing from the
    // records. It has to be None in both settings, or the other setting could still give a share
    // to a kind the manager has no record of.
    for (K optional : {K::Berserker, K::Vomitter, K::Swat}) {
        if (kinds.count(SpawnSettings::Convert(optional))) continue;
        ++removed;
        for (const SpawnSettings::SpawnSetting& setting : settings.settings)
            EXPECT_EQ(setting.probability[static_cast<size_t>(optional)], P::None);  // a lasting change
    }
    EXPECT_EQ(removed, 1);
}

// Each kind draws one of its two variants, and those six compete for the five places before any
// second variant does. So five different kinds are pooled and one is left out. If second variants
// competed on equal terms, a kind could take two places and more than one kind would lack a pool.
TEST_F(SpawnSettingsTest, AtMostFiveVariantsArePooledWithEachKindsDrawnOneFirst) {
    MakeGame(20);
    // Six kinds of two variants each: twelve candidates for five places.
    SpawnSettings& settings = With({{P::High, P::High, P::High, P::Low, P::Low, P::Low}});
    settings.CreateSpawnManager();
    ASSERT_NE(SpawnManager::Instance(), nullptr);
    const game::AgentsCache2& pool = mission->AgentsCache();
    EXPECT_EQ(pool.Prefabs().size(), static_cast<size_t>(SpawnSettings::MAX_SKINS_IN_MISSION));
    int withoutPool = 0;
    for (int i = 0; i < 6; ++i) withoutPool += !pool.HasPools(SpawnSettings::Convert(static_cast<K>(i)));
    EXPECT_EQ(withoutPool, 1);  // the kind whose drawn variant ranked sixth
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no model variant is left for"), 0);  // group Quill is off
}

// The values end at a = 4 + 1 = 5, b = 4.995 and c = 3. Since b is only 0.005 below the best it
// counts as equal, and the draw is between a and b.
TEST_F(SpawnSettingsTest, TheBestSkinsAreThoseReachingTheRunningBest) {
    SpawnSettings::EnemyTypeSkinsInfo skins;
    skins.AddSkinValue("a", 4.f);
    skins.AddSkinValue("b", 4.995f);  // within 0.01 of a's final 5
    skins.AddSkinValue("c", 3.f);
    skins.AddSkinValue("a", 1.f);  // adds up: a is 5
    EXPECT_EQ(skins.GetList().size(), 3u);
    EXPECT_TRUE(skins.HasSkinInList("c"));
    std::set<std::string> drawn;
    int count = 0;
    // If both skins are equally likely, fifty draws miss one of them with a chance of 2 * 0.5^50,
    // so the comparison of the sets does not fail by bad luck.
    for (int i = 0; i < 50; ++i) drawn.insert(skins.GetRandomSkinWithBestValue(count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(skins.GetSortedList().front().skin, "a");
    skins.Clear();
    // The count still holds 2 from the draws above, so the 0 expected next shows that it is
    // written for an empty list too.
    EXPECT_EQ(skins.GetRandomSkinWithBestValue(count), "");
    EXPECT_EQ(count, 0);
}

// Without useBoss even rank 20 brings no boss. With it, rank 4 is too low, rank 5 is enough, and
// the arena accepts rank 1.
TEST_F(SpawnSettingsTest, TheBossIsPooledWithAShareOfNoneFromItsRankOrInTheArena) {
    game::Game& game = MakeGame(4);
    struct Case {
        bool useBoss;
        int rank;
        bool arena;
        bool pooled;
    };
    for (const Case& c : {Case{false, 20, false, false}, Case{true, 4, false, false},
                          Case{true, 5, false, true}, Case{true, 1, true, true}}) {
        SpawnManager::DestroyInstance();
        SetRank(game, c.rank);
        game.GameplayType = c.arena ? game::GameplayType::Arena : game::GameplayType::Missions;
        SpawnSettings& settings = With({{P::High, P::High}}, c.useBoss);
        settings.CreateSpawnManager();
        settings.SendSpawnDataToSpawnManager(0);
        SpawnManager* manager = SpawnManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(Kinds(*manager).count(E_AgentType::Boss1) == 1, c.pooled) << c.rank;
        EXPECT_EQ(mission->AgentsCache().HasPools(E_AgentType::Boss1), c.pooled) << c.rank;
        for (const SpawnManager::EnemyTypeData& record : manager->EnemyData())
            if (record.m_Type == E_AgentType::Boss1) {
                // With a share of 0 the boss takes nothing from the kinds that split the whole,
                // although it has a record and pools. In the cases without a boss this line is not
                // reached; the count above covers them.
                EXPECT_EQ(record.m_SpawnProb, 0.f);
            }
    }
}

TEST_F(SpawnSettingsTest, WithoutSettingsOnlyWalkersCome) {
    MakeGame(1);
    SpawnSettings::CreateSpawnManagerWithDefaultData();
    SpawnManager* manager = SpawnManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->EnemyData().size(), 1u);
    EXPECT_EQ(manager->EnemyData()[0].m_Type, E_AgentType::Walker1);
    // No setting was sent to the manager, so this share has to come from its creation.
    EXPECT_FLOAT_EQ(manager->EnemyData()[0].m_SpawnProb, 1.f);
    EXPECT_EQ(mission->AgentsCache().Available(E_AgentType::Walker1), 2 * 5);  // two variants, round(4.51)
}

TEST_F(SpawnSettingsTest, EveryLevelKindShipsSettingsThatPlanKnownKinds) {
    game::Game& game = MakeGame(1);
    for (const char* kind : {"KillZombies", "TimeDefense", "ProtectObjects", "CarryResources", "Arena"}) {
        for (int rank : {1, 8, 25}) {
            SpawnManager::DestroyInstance();
            SetRank(game, rank);
            game.GameplayType =
                std::string(kind) == "Arena" ? game::GameplayType::Arena : game::GameplayType::Missions;
            std::shared_ptr<engine::Prefab> prefab =
                engine::Resources::Load<engine::Prefab>(std::string("SpawnSettings/") + kind);
            ASSERT_NE(prefab, nullptr) << kind;
            SpawnSettings* settings = engine::Instantiate(*prefab).GetComponent<SpawnSettings>();
            ASSERT_NE(settings, nullptr) << kind;
            ASSERT_GT(settings->SpawnSettingsCount(), 0) << kind;
            // The shipped values are checked before CreateSpawnManager, because that call can set
            // a removed kind to None in the settings and so hide what was loaded.
            for (const SpawnSettings::SpawnSetting& setting : settings->settings) {
                ASSERT_EQ(setting.probability.size(), 9u) << kind;
                for (int i = 0; i < SpawnSettings::KindCount; ++i)
                    if (setting.probability[static_cast<size_t>(i)] != P::None) {
                        EXPECT_NE(game::GameplayData::Instance().enemySettings()->GetEnemyInfo(
                                      SpawnSettings::Convert(static_cast<K>(i))),
                                  nullptr)
                            << kind;
                    }
            }
            settings->CreateSpawnManager();
            SpawnManager* manager = SpawnManager::Instance();
            ASSERT_NE(manager, nullptr) << kind;
            EXPECT_LE(manager->EnemyData().size(),
                      static_cast<size_t>(SpawnSettings::MAX_ENEMY_TYPES_IN_MISSION) + 1);
            for (int s = 0; s < settings->SpawnSettingsCount(); ++s) {
                settings->SendSpawnDataToSpawnManager(s);
                float sum = 0.f;
                for (const SpawnManager::EnemyTypeData& record : manager->EnemyData())
                    sum += record.m_SpawnProb;
                // The sum has to be 1 at rank 1 as well, where a setting whose kinds are all
                // locked falls back to walkers at 1. The same records serve one setting after
                // another, so a share left from the previous one would push the sum above 1.
                EXPECT_NEAR(sum, 1.f, 1e-4f) << kind << " setting " << s << " rank " << rank;
            }
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
