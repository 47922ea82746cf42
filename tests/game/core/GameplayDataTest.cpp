/*
 * Checks the balance figures of the game: a table with one row per player rank, the factors that
 * difficulty and arena waves put on it, and the records kept per enemy kind. Tests of the derived
 * values create a Game and step one frame, because without a rank there is no current row and
 * built-in defaults answer instead. The tables hang on a shared GameplayData instance, so the test
 * that points the data root at an empty folder drops that instance before and after. Lookups that
 * fail return null and log, and several tests count those log lines along with the values.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CoreFixture.h"
#include "engine/core/SceneObject.h"
#include "game/ai/EnemySettings.h"
#include "game/core/Game.h"
#include "game/core/GameplayData.h"
#include "game/core/PlayerLevelData.h"

namespace {

using engine::LogLevel;
using engine::SceneObject;
using game::Game;
using game::GameplayData;
using game::GameplayType;
using game::PlayerLevelData;
using Difficulty = GameplayData::Difficulty;
using Row = PlayerLevelData::PlayerLevelInfo;

class GameplayDataTest : public test::CoreTest {};

// Walks the rows in order and compares each with the one before, so what is checked is the shape
// of the progression; the shipped numbers can be rebalanced as long as no step goes backwards.
TEST_F(GameplayDataTest, TheShippedLevelTableHasARowForEveryRankFromZeroExperience) {
    const PlayerLevelData* table = GameplayData::Instance().playerLevelData();
    ASSERT_NE(table, nullptr) << log.Text();
    // The minimum also guarantees that front() and back() below have a row to refer to; the ASSERT
    // ends the test otherwise.
    ASSERT_GE(table->GetRankCount(), 20);
    const std::vector<Row>& rows = table->data();
    EXPECT_EQ(rows.front().playerXp, 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Row& row = rows[i];
        // Ranks run without gaps from 1, so rank n sits at index n - 1; a missing or doubled rank
        // fails at the first row after it.
        EXPECT_EQ(row.playerLevel, static_cast<int>(i) + 1);
        EXPECT_GT(row.xpPerZombie, 0);
        EXPECT_GT(row.xpMissionBonus, 0);
        EXPECT_GT(row.moneyPerZombie, 0);
        EXPECT_GT(row.moneyMissionBonus, 0);
        if (i == 0) continue;
        const Row& previous = rows[i - 1];
        EXPECT_GT(row.playerXp, previous.playerXp);
        // Each rank takes longer to earn than the one before, and every value grows or stays.
        if (i >= 2) {
            // Equal steps pass: thresholds 0, 100, 200 compare 100 with 100. The first comparison
            // needs three rows, hence i >= 2.
            EXPECT_GE(row.playerXp - previous.playerXp, previous.playerXp - rows[i - 2].playerXp);
        }
        EXPECT_GE(row.xpPerZombie, previous.xpPerZombie);
        EXPECT_GE(row.moneyPerZombie, previous.moneyPerZombie);
        EXPECT_GE(row.moneyMissionBonus, previous.moneyMissionBonus);
        EXPECT_GE(row.enemyHealth, previous.enemyHealth);
        EXPECT_GE(row.enemyAttack, previous.enemyAttack);
    }
    // Addresses are compared, so the lookup has to hand out the table's own row and not a copy.
    EXPECT_EQ(table->GetInfoByPlayerXp(0), &rows.front());
    // Experience far beyond the last threshold stays at the top rank instead of failing.
    EXPECT_EQ(table->GetInfoByPlayerXp(1 << 30), &rows.back());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Missions take their factors from the difficulty alone, arenas from the wave alone: Hard gives
// 1.25 in a mission but 1 in an arena at wave 0.
TEST_F(GameplayDataTest, ModifiersFollowDifficultyAndArenaWave) {
    struct Case {
        GameplayType type;
        Difficulty difficulty;
        int wave;
        float health, attack;
    };
    // Health and attack follow separate rules. Easy lowers health to 0.75 and leaves attack at 1,
    // and arena wave 2 gives 1.6 for health but 1.5 for attack.
    const Case cases[] = {
        {GameplayType::Missions, Difficulty::Easy, 0, 0.75f, 1.f},
        {GameplayType::Missions, Difficulty::Normal, 0, 1.f, 1.f},
        {GameplayType::Missions, Difficulty::Hard, 0, 1.25f, 1.25f},
        {GameplayType::Missions, Difficulty::Hard, 3, 1.25f, 1.25f},  // the wave counts in arenas only
        {GameplayType::Arena, Difficulty::Hard, 0, 1.f, 1.f},
        {GameplayType::Arena, Difficulty::Normal, 1, 1.2f, 1.2f},
        {GameplayType::Arena, Difficulty::Normal, 2, 1.6f, 1.5f},
        {GameplayType::Arena, Difficulty::Easy, 4, 2.2f, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.type) << " " << static_cast<int>(c.difficulty) << " " << c.wave);
        EXPECT_FLOAT_EQ(GameplayData::HealthModifier(c.type, c.difficulty, c.wave), c.health);
        EXPECT_FLOAT_EQ(GameplayData::AttackModifier(c.type, c.difficulty, c.wave), c.attack);
    }
    // Normal pays 0.9 of the base; Hard is 1.25 times that (1.125) and Easy 0.75 times (0.675).
    // The first argument scales the result linearly, so 2 on Normal gives 1.8.
    EXPECT_FLOAT_EQ(GameplayData::MoneyModifier(1.f, Difficulty::Hard), 1.125f);
    EXPECT_FLOAT_EQ(GameplayData::MoneyModifier(1.f, Difficulty::Easy), 0.675f);
    EXPECT_FLOAT_EQ(GameplayData::MoneyModifier(1.f, Difficulty::Normal), 0.9f);
    EXPECT_FLOAT_EQ(GameplayData::MoneyModifier(2.f, Difficulty::Normal), 1.8f);
}

// Expected values are rebuilt from the current row and the static modifiers, whose own numbers the
// test above pins. That leaves this test to check which column, factor and rounding each getter
// uses.
TEST_F(GameplayDataTest, ValuesComeFromTheRowOfTheRankScaledByTheMission) {
    Game& game = SceneObject::Create("Game").AddComponent<Game>();
    Step();  // Start: the record gets its defaults (rank 1)
    GameplayData& data = GameplayData::Instance();
    const Row* row = data.CurrentRow();
    ASSERT_NE(row, nullptr) << log.Text();
    ASSERT_EQ(row->playerLevel, 1);
    struct Case {
        GameplayType type;
        Difficulty difficulty;
        int wave;
    };
    const Case cases[] = {{GameplayType::Missions, Difficulty::Normal, 0},
                          {GameplayType::Missions, Difficulty::Easy, 0},
                          {GameplayType::Missions, Difficulty::Hard, 0},
                          {GameplayType::Arena, Difficulty::Normal, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty) * 10 + c.wave);
        game.GameplayType = c.type;
        game.Difficulty = c.difficulty;
        // The wave counter lives in the shared instance and would carry over from the case before,
        // so it goes back to zero before being raised c.wave times.
        data.ResetStrongerWave();
        for (int i = 0; i < c.wave; ++i) data.SetStrongerWave();
        const float money = GameplayData::MoneyModifier(1.f, c.difficulty);
        const float health = GameplayData::HealthModifier(c.type, c.difficulty, c.wave);
        const float attack = GameplayData::AttackModifier(c.type, c.difficulty, c.wave);
        // Health and attack round to the nearest integer, while the money figures below round up.
        EXPECT_EQ(data.EnemyHealth(), engine::Mathf::RoundToInt(row->enemyHealth * health));
        EXPECT_EQ(data.EnemyAttack(), engine::Mathf::RoundToInt(row->enemyAttack * attack));
        const int perZombie = static_cast<int>(std::ceil(money * row->moneyPerZombie));
        EXPECT_EQ(data.MoneyPerZombie(), perZombie);
        // Half of the figure per zombie after its own rounding, rounded up once more: 7 gives 3.5
        // and so 4.
        EXPECT_EQ(data.MoneyPerSpecialEnemy(), static_cast<int>(std::ceil(0.5f * perZombie)));
        // Heads, limbs and carnage start from fixed bases of 10, 5 and 10 and do not use the row,
        // so the rank has no effect on them.
        EXPECT_EQ(data.MoneyPerHead(), static_cast<int>(std::ceil(money * 10)));
        EXPECT_EQ(data.MoneyPerLimb(), static_cast<int>(std::ceil(money * 5)));
        EXPECT_EQ(data.MoneyPerCarnage(), static_cast<int>(std::ceil(money * 10)));
        EXPECT_EQ(data.MoneyCompletionBonus(), static_cast<int>(std::ceil(money * row->moneyMissionBonus)));
        // Experience comes straight from the row; neither difficulty nor wave scales it.
        EXPECT_EQ(data.XpPerZombie(), row->xpPerZombie);
        EXPECT_EQ(data.XpCompletionBonus(), row->xpMissionBonus);
    }
    // The figures of the rules themselves, on a Normal mission.
    game.GameplayType = GameplayType::Missions;
    game.Difficulty = Difficulty::Normal;
    EXPECT_EQ(data.MoneyPerHead(), 9);
    // 0.9 * 5 is 4.5, and rounding up makes it 5.
    EXPECT_EQ(data.MoneyPerLimb(), 5);
    game.Difficulty = Difficulty::Hard;
    EXPECT_EQ(data.MoneyPerHead(), 12);  // ceiling(11.25)
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Covers two ways of having no row: first the tables load but no Game supplies a rank, then the
// tables themselves are absent. The getters answer with the same defaults in both.
TEST_F(GameplayDataTest, WithoutGameOrTemplateTheDefaultRowServes) {
    GameplayData& data = GameplayData::Instance();
    EXPECT_EQ(data.CurrentRow(), nullptr);  // no Game: no rank
    EXPECT_EQ(data.EnemyHealth(), 100);
    EXPECT_EQ(data.EnemyAttack(), 25);
    // Money per zombie is a row figure and defaults to 0, whereas money per head has a fixed base
    // and still gives 10 * 0.9 = 9.
    EXPECT_EQ(data.MoneyPerZombie(), 0);
    EXPECT_EQ(data.MoneyPerHead(), 9);
    data.RecomputeItemModifiers();
    EXPECT_FLOAT_EQ(data.MoneyModifierByItems(), 1.f);

    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "korvanth-core-no-data";
    std::filesystem::create_directories(empty);
    // The new root and the emptied resource cache have to be in place before the next Instance()
    // call, which loads the tables anew after Reset().
    engine::DataPath::SetRoot(empty);
    engine::Resources::Clear();
    GameplayData::Reset();
    EXPECT_EQ(GameplayData::Instance().playerLevelData(), nullptr);
    EXPECT_EQ(GameplayData::Instance().EnemyHealth(), 100);
    // One message for two Instance() calls: a failed load is remembered and not tried again on
    // each access.
    EXPECT_EQ(log.Count(LogLevel::Error, "Can't find object Player/GameplayData in Resources folder!"), 1)
        << log.Text();
    // Drops the instance that was built without tables, so that it is not handed to whoever asks
    // next.
    GameplayData::Reset();
}

TEST_F(GameplayDataTest, ANewRuntimeLoadsTheTablesAgain) {
    const PlayerLevelData* before = GameplayData::Instance().playerLevelData();
    ASSERT_NE(before, nullptr);
    Restart();
    // Only non-null is asked for, since a new table could occupy the old address and comparing
    // with `before` would prove nothing.
    EXPECT_NE(GameplayData::Instance().playerLevelData(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(GameplayDataTest, LevelRowsAreFoundByRankAndByExperience) {
    PlayerLevelData& table = SceneObject::Create("Table").AddComponent<PlayerLevelData>();
    auto row = [](int level, int xp) {
        Row r;
        r.playerLevel = level;
        r.playerXp = xp;
        return r;
    };
    // Deliberately out of order; the first frame has to sort the rows before the lookups are used.
    table.m_Data = {row(3, 500), row(1, 0), row(2, 100)};
    Step();  // sorted on its first frame
    ASSERT_EQ(table.data()[0].playerLevel, 1);
    ASSERT_EQ(table.data()[2].playerLevel, 3);
    EXPECT_EQ(table.GetRankCount(), 3);

    // A threshold belongs to the rank it opens: 99 is still rank 1, 100 is rank 2, and 100000
    // stays at the last rank.
    const std::pair<int, int> byXp[] = {{0, 1}, {99, 1}, {100, 2}, {499, 2}, {500, 3}, {100000, 3}};
    for (const auto& [xp, level] : byXp) {
        const Row* found = table.GetInfoByPlayerXp(xp);
        ASSERT_NE(found, nullptr) << xp;
        EXPECT_EQ(found->playerLevel, level) << xp;
    }
    EXPECT_EQ(table.GetInfo(2)->playerXp, 100);
    // Checked before the two failing lookups below, which log errors on purpose.
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // The lowest threshold is 0, so a negative amount matches no row.
    EXPECT_EQ(table.GetInfoByPlayerXp(-1), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "PlayerLevelData: Can't find record for playerXP: -1"), 1)
        << log.Text();
    EXPECT_EQ(table.GetInfo(4), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "PlayerLevelData: Can't find record for difficulty: 4"), 1)
        << log.Text();
}

TEST_F(GameplayDataTest, TheShippedEnemySettingsHaveOneRecordPerZombieKind) {
    const game::EnemySettings* settings = GameplayData::Instance().enemySettings();
    ASSERT_NE(settings, nullptr) << log.Text();
    // Runs over the enum from ZombieSlow1 up to, but not including, Max, so a kind added in that
    // range needs a record as well.
    for (int kind = static_cast<int>(game::E_AgentType::ZombieSlow1); kind < static_cast<int>(game::E_AgentType::Max);
         ++kind) {
        const auto type = static_cast<game::E_AgentType>(kind);
        SCOPED_TRACE(game::NameOf(type));
        const game::EnemySettings::Info* info = settings->GetEnemyInfo(type);
        ASSERT_NE(info, nullptr);
        EXPECT_GE(info->sincePlayerRank, 1);
        EXPECT_GT(info->healthModif, 0.f);
        EXPECT_GT(info->attackModif, 0.f);
    }
    // A lookup without a record logs a warning, so the count catches gaps in the data too.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Text();
}

TEST_F(GameplayDataTest, EnemyInfoIsTheFirstRecordOfItsKindAndAMissingKindIsAWarning) {
    auto& settings = SceneObject::Create("Settings").AddComponent<game::EnemySettings>();
    game::EnemySettings::Info first;
    first.agentType = game::E_AgentType::Boss1;
    first.sincePlayerRank = 4;
    game::EnemySettings::Info second = first;
    // Two records of one kind differ only in rank, 4 and 9, so the rank returned tells which of
    // them was chosen.
    second.sincePlayerRank = 9;
    settings.m_Data = {first, second};
    ASSERT_NE(settings.GetEnemyInfo(game::E_AgentType::Boss1), nullptr);
    EXPECT_EQ(settings.GetEnemyInfo(game::E_AgentType::Boss1)->sincePlayerRank, 4);
    EXPECT_EQ(settings.GetEnemyInfo(game::E_AgentType::Swat), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Can't find enemy info: Swat"), 1) << log.Text();
}

}  // namespace
