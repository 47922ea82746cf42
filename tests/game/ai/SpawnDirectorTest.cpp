// The spawn director: its decision from the short and long averages, the intensity tick and the
// events that raise it, the waves it builds with their delays and live limits by rank.
#include <gtest/gtest.h>

#include <vector>

#include "SpawnLevel.h"
#include "game/ai/SpawnDirector.h"
#include "game/ai/WorldState.h"
#include "game/core/GameplayData.h"
#include "game/core/PlayerLevelData.h"

namespace {

using game::SpawnDirector;
using I = SpawnDirector::E_SpawnIntensity;

// Drives a spawn director by hand and checks what it decides. Intensity samples enter its history,
// the short and long averages of that history choose a level, and ConstructNextWave turns the
// level into a Wave or a Pause, which the tests read back after each construction. The update
// timer and the time of the last injury are static, so the constructor resets them; values from an
// earlier test in the same run would otherwise carry over.
class SpawnDirectorTest : public test::SpawnLevel {
protected:
    SpawnDirectorTest() {
        SpawnDirector::UpdateTimer = 0.f;
        SpawnDirector::lastInjury = -1.f;
    }
    // `ticks` intensity ticks with nothing else going on.
    static void Ticks(SpawnDirector& director, int ticks, float intensity) {
        for (int i = 0; i < ticks; ++i) {
            // The tick takes CI_DECREASE_IN_TIME off again, so it is added first and the sample
            // comes out as `intensity`: for 0.2 the value is set to 0.31 and falls back to 0.2.
            director.SetCombatIntensity(intensity + SpawnDirector::CI_DECREASE_IN_TIME);
            director.UpdateCombatIntensity();
        }
    }
};

TEST_F(SpawnDirectorTest, TheDecisionFollowsTheAveragesAgainstTheOptimum) {
    SpawnDirector director;
    director.SetOptimalCombatIntensity(0.4f);
    struct Case {
        float fast, slow;
        I expected;
    };
    // An average of -1 stands for too few samples. With only the fast one known, 0.3 is under the
    // optimum of 0.4 and gives High, while 0.5 stays Normal. With fast at 0.2, lowering slow from
    // 0.3 to 0.2 moves High up to VeryHigh. The last two cases put one average exactly on the
    // optimum, which gives Normal.
    for (const Case& c : {Case{-1.f, -1.f, I::Normal}, Case{0.3f, -1.f, I::High}, Case{0.5f, -1.f, I::Normal},
                          Case{1.f, 0.1f, I::Pause}, Case{1.f, 0.9f, I::Pause}, Case{0.2f, 0.3f, I::High},
                          Case{0.2f, 0.2f, I::VeryHigh}, Case{0.3f, 0.2f, I::High}, Case{0.5f, 0.2f, I::High},
                          Case{0.5f, 0.3f, I::Normal}, Case{0.3f, 0.5f, I::Low}, Case{0.5f, 0.6f, I::Pause},
                          Case{0.4f, 0.2f, I::Normal}, Case{0.2f, 0.4f, I::Normal}}) {
        EXPECT_EQ(director.ComputeNextSpawnIntesity(c.fast, c.slow), c.expected) << c.fast << " " << c.slow;
    }
}

TEST_F(SpawnDirectorTest, AveragesNeedFiveAndTwentyTicks) {
    SpawnDirector director;
    director.SetOptimalCombatIntensity(0.4f);
    Ticks(director, 4, 0.2f);
    EXPECT_EQ(director.CalculateMAIntensity(5), -1.f);
    director.ConstructNextWave();
    auto* wave = dynamic_cast<SpawnDirector::Wave*>(director.CurrentSpawnObject());
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->m_WaveSize, 6);  // Normal
    EXPECT_FLOAT_EQ(wave->m_MinDelayBetweenSpawns, 1.5f);

    Ticks(director, 1, 0.2f);
    EXPECT_NEAR(director.CalculateMAIntensity(5), 0.2f, 1e-6f);
    EXPECT_EQ(director.CalculateMAIntensity(20), -1.f);
    director.ConstructNextWave();  // fast below the optimum, no slow yet: High
    wave = dynamic_cast<SpawnDirector::Wave*>(director.CurrentSpawnObject());
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->m_MinDelayBetweenSpawns, 1.f);

    // That makes 4 + 1 + 95 + 5 = 105 samples, so five are gone. The last five are all high while
    // the fifteen before them are zero: a fast average at the top gives a Pause although the slow
    // one is low.
    Ticks(director, 95, 0.f);
    Ticks(director, 5, 1.f);
    EXPECT_EQ(director.CombatHistory().size(), 100u);  // the oldest drop out
    director.ConstructNextWave();
    EXPECT_NE(dynamic_cast<SpawnDirector::Pause*>(director.CurrentSpawnObject()), nullptr);
}

TEST_F(SpawnDirectorTest, TheTickFallsAndZombiesNearTheirTargetsRaiseIt) {
    SpawnDirector director;
    struct Case {
        float distance;
        bool destroying;
        float added;
    };
    game::AgentHuman& zombie =
        SpawnZombie(TemplateOf(game::E_AgentType::Walker1), game::E_AgentType::Walker1, {0.f, 0.f, 10.f});
    // The added part falls off linearly and ends at 15: 0.05 at the target, half of it at 7.5,
    // nothing at 15, and no negative amount at 40. Destroying an object doubles it to 0.1.
    for (const Case& c : {Case{0.f, false, 0.05f}, Case{0.f, true, 0.1f}, Case{7.5f, false, 0.025f},
                          Case{15.f, false, 0.f}, Case{40.f, true, 0.f}}) {
        zombie.BlackBoard.DistanceToTarget = c.distance;
        zombie.WorldState().SetWSProperty(game::E_PropKey::DestroyObject, c.destroying);
        director.SetCombatIntensity(0.5f);
        director.UpdateCombatIntensity();
        EXPECT_NEAR(director.CombatIntensity(), 0.5f - 0.11f + c.added, 1e-6f) << c.distance;
    }
    // 0.05 - 0.11 would be -0.06. At 15 the zombie adds nothing that could hide the clamp, and the
    // history must receive the clamped value as well.
    director.SetCombatIntensity(0.05f);
    zombie.BlackBoard.DistanceToTarget = 15.f;
    director.UpdateCombatIntensity();
    EXPECT_EQ(director.CombatIntensity(), 0.f);  // clamped
    EXPECT_EQ(director.CombatHistory().back(), 0.f);
}

TEST_F(SpawnDirectorTest, KillsInjuriesAndThePlayersHealthRaiseTheIntensity) {
    SpawnPlayer().BlackBoard.BaseSetup.MaxHealth = 100.f;
    SpawnDirector director;
    director.OnEnemySpawn(nullptr);
    director.OnEnemySpawn(nullptr);
    director.OnEnemyDeath(nullptr);
    EXPECT_EQ(director.EnemiesAliveCounter(), 1);
    EXPECT_NEAR(director.CombatIntensity(), 0.1f, 1e-6f);
    // An injury adds 0.01 whatever the damage: 30 here and 1 in the next frame count the same.
    director.OnEnemyInjured(nullptr, 30.f);
    director.OnEnemyInjured(nullptr, 80.f);  // the same frame: once
    EXPECT_NEAR(director.CombatIntensity(), 0.11f, 1e-6f);
    Step(kFrame);
    director.OnEnemyInjured(nullptr, 1.f);
    EXPECT_NEAR(director.CombatIntensity(), 0.12f, 1e-6f);
    // The change is taken as a part of MaxHealth, without its sign, times 0.3: 50 of 100 adds
    // 0.15, and the gain of 20 adds 0.06.
    director.OnPlayerHealthChange(-50.f);
    EXPECT_NEAR(director.CombatIntensity(), 0.27f, 1e-6f);
    director.OnPlayerHealthChange(20.f);  // a gain raises it too
    EXPECT_NEAR(director.CombatIntensity(), 0.33f, 1e-6f);
    director.OnEnemyDespawn(nullptr);
    EXPECT_NEAR(director.CombatIntensity(), 0.33f, 1e-6f);
}

TEST_F(SpawnDirectorTest, AWaveWaitsItsDrawnDelayAfterEachPermission) {
    SpawnDirector::Wave wave;
    wave.Init(2, 3, 2.f, 2.25f);
    EXPECT_FALSE(wave.CanSpawnEnemy(3));  // at the live limit
    // Permission is not a plain query: it starts the timer with the drawn delay, so asking again
    // at once is refused. The refusal at the live limit started no timer, or this call would fail.
    ASSERT_TRUE(wave.CanSpawnEnemy(2));
    EXPECT_GE(wave.m_BetweenSpawnsTimer, 2.f);
    EXPECT_LE(wave.m_BetweenSpawnsTimer, 2.25f);
    EXPECT_FALSE(wave.CanSpawnEnemy(0));
    // 1.99 s is under the smallest delay that can be drawn, and 2.29 s in total is over the
    // largest, so both checks hold whatever was drawn.
    wave.Update(1.99f);
    EXPECT_FALSE(wave.CanSpawnEnemy(0));
    wave.Update(0.3f);
    EXPECT_TRUE(wave.CanSpawnEnemy(0));
    // This report is what counts towards the size of 2; a permission alone does not.
    wave.EnemySpawned();
    EXPECT_FALSE(wave.IsFinished());
    wave.EnemySpawned();
    EXPECT_TRUE(wave.IsFinished());
    wave.Update(5.f);
    EXPECT_FALSE(wave.CanSpawnEnemy(0));  // all spawned

    SpawnDirector::Wave reversed;  // a minimum above the maximum still draws between them
    reversed.Init(6, 6, 3.f, 1.f);
    ASSERT_TRUE(reversed.CanSpawnEnemy(0));
    EXPECT_GE(reversed.m_BetweenSpawnsTimer, 1.f);
    EXPECT_LE(reversed.m_BetweenSpawnsTimer, 3.f);

    SpawnDirector::Pause pause;
    pause.Init(1.f);
    EXPECT_FALSE(pause.CanSpawnEnemy(0));
    pause.Update(0.5f);
    EXPECT_FALSE(pause.IsFinished());
    pause.Update(0.5f);
    EXPECT_TRUE(pause.IsFinished());
}

TEST_F(SpawnDirectorTest, TheLiveLimitAndDelaysFollowTheRank) {
    game::Game& game = MakeGame(1);
    SpawnDirector director;
    const int ranks = game::GameplayData::Instance().playerLevelData()->GetRankCount();
    ASSERT_GT(ranks, 0);
    struct Case {
        int rank;
        I intensity;
        int limit;
    };
    // Higher ranks allow more live enemies, and the higher levels gain first: at rank 3 High
    // already gives 5 while Low is still at 4, and at rank 5 High gives 6 and Normal 5. Pause
    // stays at 3 for both ranks tried.
    for (const Case& c :
         {Case{1, I::Low, 4}, Case{1, I::Normal, 4}, Case{1, I::High, 4}, Case{1, I::VeryHigh, 4},
          Case{1, I::Pause, 3}, Case{3, I::Low, 4}, Case{3, I::High, 5}, Case{4, I::VeryHigh, 5},
          Case{5, I::Normal, 5}, Case{5, I::High, 6}, Case{5, I::Pause, 3}}) {
        SetRank(game, c.rank);
        ASSERT_EQ(game.PlayerPersistentInfo().rank(), c.rank);
        EXPECT_EQ(director.GetMaxLiveEnemiesBasedOnRank(c.intensity), c.limit) << c.rank;
    }
    SetRank(game, 6);
    EXPECT_FLOAT_EQ(director.MinTimeBetweenSpawnsBasedOnRank(), 6.f / static_cast<float>(ranks));
    EXPECT_FLOAT_EQ(director.MaxTimeBetweenSpawnsBasedOnRank(), 3.f / static_cast<float>(ranks));
    director.SetIntensity(SpawnDirector::GameplayIntensity::Intensive);
    EXPECT_FLOAT_EQ(director.OptimalCombatIntensity(), 0.5f);  // 6 / ranks is 0 as an integer

    game.GameplayType = game::GameplayType::Arena;
    EXPECT_EQ(director.GetMaxLiveEnemiesBasedOnRank(I::Low), 6);
    EXPECT_EQ(director.MinTimeBetweenSpawnsBasedOnRank(), 0.f);
    Ticks(director, 20, 0.f);  // calm for long: VeryHigh, which in the arena has no delay
    director.SetOptimalCombatIntensity(0.4f);
    director.ConstructNextWave();
    auto* wave = dynamic_cast<SpawnDirector::Wave*>(director.CurrentSpawnObject());
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->m_MinDelayBetweenSpawns, 0.f);
    EXPECT_EQ(wave->m_MaxDelayBetweenSpawns, 0.f);
    EXPECT_EQ(wave->m_LiveEnemiesLimit, 6);
}

TEST_F(SpawnDirectorTest, WithoutARankTableTheRankAddsNothing) {
    // Rank 5, so that the zeros below come from the missing table and not from a low rank.
    MakeGame(5);
    engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/mission");  // no gameplay template
    // Clearing and resetting after the root has changed makes Instance() load anew; data kept from
    // the earlier root would still hold a rank table.
    engine::Resources::Clear();
    game::GameplayData::Reset();
    ASSERT_EQ(game::GameplayData::Instance().playerLevelData(), nullptr);
    SpawnDirector director;
    director.SetIntensity(SpawnDirector::GameplayIntensity::Normal);
    EXPECT_FLOAT_EQ(director.OptimalCombatIntensity(), 0.4f);
    EXPECT_EQ(director.MinTimeBetweenSpawnsBasedOnRank(), 0.f);
    EXPECT_EQ(director.MaxTimeBetweenSpawnsBasedOnRank(), 0.f);
    director.ConstructNextWave();
    auto* wave = dynamic_cast<SpawnDirector::Wave*>(director.CurrentSpawnObject());
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->m_MinDelayBetweenSpawns, 1.5f);
    EXPECT_FLOAT_EQ(wave->m_MaxDelayBetweenSpawns, 2.f);
}

TEST_F(SpawnDirectorTest, UpdatesTickOncePerRealSecondAndRenewAUsedUpSpawnObject) {
    SpawnDirector director;
    director.Init();
    director.Update(kFrame);  // a start ticks at once
    EXPECT_EQ(director.CombatHistory().size(), 1u);
    ASSERT_NE(director.CurrentSpawnObject(), nullptr);
    SpawnDirector::SpawnObject* first = director.CurrentSpawnObject();
    for (int i = 0; i < 29; ++i) {
        Step(kFrame);
        director.Update(kFrame);
    }
    EXPECT_EQ(director.CombatHistory().size(), 1u);
    // Frame 30 and one more: thirty steps of a thirtieth may add up to slightly less than a
    // second, so the count is checked after 31, still far from a third tick.
    Step(kFrame);
    director.Update(kFrame);
    Step(kFrame);
    director.Update(kFrame);
    EXPECT_EQ(director.CombatHistory().size(), 2u);
    EXPECT_EQ(director.CurrentSpawnObject(), first);  // not used up: kept
    for (int i = 0; i < SpawnDirector::WAVE_SIZE; ++i) director.OnEnemySpawn(nullptr);
    EXPECT_TRUE(first->IsFinished());
    // Slightly over a second, so that a tick falls within it. The old pointer is only compared
    // afterwards, not followed, since the director may have released the object.
    for (int i = 0; i < 32; ++i) {
        Step(kFrame);
        director.Update(kFrame);
    }
    EXPECT_NE(director.CurrentSpawnObject(), first);
}

}  // namespace
