// The arena's wave cycle with the player in play: the warm-up, the settings used in turn, the
// difficulty raised on each return to the first setting, the rewards after each wave (money, big
// money, tickets), the score of kills and waves, and the countdown to the next wave.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/ai/ArenaDirector.h"
#include "game/ai/SpawnManager.h"
#include "game/ai/SpawnSettings.h"
#include "game/characters/PlayerFixture.h"
#include "game/core/GameplayData.h"
#include "game/foundation/Log.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using game::ArenaDirector;
using game::GuiHUD;
using State = ArenaDirector::State;

// A quarter is exact in binary, so adding it up many times brings no rounding error into the time
// limits.
constexpr float kStep = 0.25f;  // seconds; every countdown is a whole number of them

class ArenaWavesTest : public test::PlayerTest {
protected:
    // The text database and the log group are global, so the destructor undoes both and the next
    // test does not inherit them.
    ArenaWavesTest() {
        game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true);
        game::TextDatabase::DestroyInstance();
        hub = &engine::SceneObject::Create("HudHub").AddComponent<GuiHUD>();
    }
    ~ArenaWavesTest() override {
        game::TextDatabase::DestroyInstance();
        game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false);
    }

    // The settings and the director are added while the object is inactive, so the director wakes
    // with the list already at its full size. With 0 settings the object gets no SpawnSettings
    // component at all.
    ArenaDirector& MakeArena(int settings) {
        engine::SceneObject& object = engine::SceneObject::Create("Arena");
        object.SetActive(false);
        if (settings > 0) {
            auto& spawn = object.AddComponent<game::SpawnSettings>();
            spawn.settings.resize(static_cast<size_t>(settings));
        }
        ArenaDirector& director = object.AddComponent<ArenaDirector>();
        object.SetActive(true);
        return director;
    }
    // Steps until the director is in `state`; false when it does not get there within `seconds`.
    bool RunUntil(const ArenaDirector& director, State state, float seconds = 60.f) {
        // The state is checked before stepping, so a state already reached costs no time. The
        // check after the loop covers a state reached on the last step; 60 s are at most 240
        // steps.
        for (float t = 0.f; t < seconds; t += kStep) {
            if (director.CurrentState() == state) return true;
            Step(kStep);
        }
        return director.CurrentState() == state;
    }
    // The wave in progress ends with 25 kills; then the cycle runs to the next wave's start.
    void KillWave(ArenaDirector& director) {
        // Kills are reported without a zombie and without a step, so the director still stands in
        // its old state until the caller runs frames.
        for (int i = 0; i < ArenaDirector::ENEMIES_IN_WAVE; ++i) director.OnEnemyDeath(nullptr);
    }
    // Puts the number where the first %d stands. A text without %d comes back as it is, whatever
    // the argument.
    static std::string Text(int id, int argument) {
        std::string text = game::TextDatabase::GetInstance()->Item(id);
        const size_t at = text.find("%d");
        if (at != std::string::npos) text.replace(at, 2, std::to_string(argument));
        return text;
    }
    // Text and type must both match, and the search starts at `from`, so an equal message from an
    // earlier wave does not count.
    bool Said(const std::string& text, GuiHUD::E_MessageType type, size_t from) const {
        const auto& messages = hub->Messages();
        for (size_t i = from; i < messages.size(); ++i)
            if (messages[i].text == text && messages[i].type == type) return true;
        return false;
    }

    // The scene object owns the hub; this is a plain pointer for reading its messages and counter.
    GuiHUD* hub = nullptr;
};

TEST_F(ArenaWavesTest, SettingsRotateAndRewardsFollowTheReturnsToTheFirstSetting) {
    Spawn();
    struct Wave {
        int setting;
        int strongerWaves;  // the gameplay data's counter during the wave
        int rewardText;
        int rewardArgument;  // in money bags (x money per zombie), or tickets for 3000327
    };
    struct Case {
        int settings;
        std::vector<Wave> waves;
    };
    const int big = 4;  // the big reward pays four times the bags' money
    // The money bags are 5 plus the stronger-wave counter: 6 at counter 1, 7 at counter 2. The
    // bigger rewards fall on the last setting of a round. With three settings, wave 3 pays 6 x 4 =
    // 24 bags, wave 6 pays three tickets and wave 9 pays 8 x 4 = 32. With one setting every wave
    // is both first and last, so the counter rises each time.
    const std::vector<Case> cases = {
        {3,
         {{0, 1, 3000325, 6},
          {1, 1, 3000325, 6},
          {2, 1, 3000326, 6 * big},
          {0, 2, 3000325, 7},
          {1, 2, 3000325, 7},
          {2, 2, 3000327, 3},
          {0, 3, 3000325, 8},
          {1, 3, 3000325, 8},
          {2, 3, 3000326, 8 * big}}},
        {1, {{0, 1, 3000325, 6}, {0, 2, 3000327, 3}, {0, 3, 3000326, 8 * big}, {0, 4, 3000326, 9 * big}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.settings) + " settings");
        // The stronger-wave counter is global and would otherwise go on from the previous case.
        game::GameplayData::Reset();
        game::PlayerPersistantInfo& record = game::Game::Instance()->PlayerPersistentInfo();
        // Tickets stay on the player's record from one case to the next, so the gain is taken
        // against this count.
        const int tickets = record.numTickets();
        ArenaDirector& director = MakeArena(c.settings);
        const int perZombie = game::GameplayData::Instance().MoneyPerZombie();
        ASSERT_TRUE(RunUntil(director, State::WaveInProgress));
        for (size_t w = 0; w < c.waves.size(); ++w) {
            const Wave& wave = c.waves[w];
            SCOPED_TRACE("wave " + std::to_string(w + 1));
            ASSERT_EQ(director.CurrentState(), State::WaveInProgress);
            EXPECT_EQ(director.GetWave(), static_cast<int>(w) + 1);
            EXPECT_EQ(director.SettingIndex(), wave.setting);
            EXPECT_EQ(game::GameplayData::Instance().StrongerWave(), wave.strongerWaves);
            // The first wave also uses setting 0, but it is no return to it, hence the test for w
            // > 0.
            const bool stronger = w > 0 && wave.setting == 0;
            // The search covers the last two messages, since the same text from an earlier return
            // may still be in the list.
            EXPECT_EQ(
                Said(Text(3000315, 0), GuiHUD::E_MessageType::SecondObjective, hub->Messages().size() - 2),
                stronger);
            const size_t from = hub->Messages().size();
            KillWave(director);
            ASSERT_TRUE(RunUntil(director, State::PauseBetweenWaves));
            // The ticket text takes its number directly, while the money texts take bags times the
            // money per zombie.
            const int argument =
                wave.rewardText == 3000327 ? wave.rewardArgument : wave.rewardArgument * perZombie;
            EXPECT_TRUE(Said(Text(wave.rewardText, argument), GuiHUD::E_MessageType::SecondObjective, from));
            EXPECT_TRUE(Said(Text(3000320, static_cast<int>(w) + 1), GuiHUD::E_MessageType::Objective, from));
            ASSERT_TRUE(RunUntil(director, State::WaveInProgress));
        }
        EXPECT_EQ(record.numTickets() - tickets, 3) << "one ticket reward in the run";
        // The director goes at once, so the next case starts with no other arena running.
        engine::DestroyImmediate(director.Owner());
    }
}

TEST_F(ArenaWavesTest, AWaveShowsItsCounterLateScoresItsKillsAndCountsDownToTheNext) {
    Spawn();
    ArenaDirector& director = MakeArena(1);
    ASSERT_TRUE(RunUntil(director, State::WarmupInProgress, 1.f));
    const int rank = game::Game::Instance()->PlayerPersistentInfo().rank();
    EXPECT_TRUE(Said(Text(3000300, rank), GuiHUD::E_MessageType::Objective, 0))
        << "the warm-up names the rank";
    ASSERT_TRUE(RunUntil(director, State::WaveInProgress, 5.f));
    EXPECT_EQ(game::Game::Instance()->MissionResultData.ArenaWaves, 1);
    EXPECT_EQ(hub->MissionType(), game::E_MissionType::KillZombies);
    EXPECT_EQ(hub->Counter(), 25);
    EXPECT_FALSE(hub->CounterShown()) << "the counter and score appear 4 s after the start";
    // Used here as a clock: the wave cannot finish without kills, so this runs 14 steps, 3.5 s.
    // The five steps after it bring the time to 4.75 s, past the 4 s at which the counter appears.
    RunUntil(director, State::WaveFinished, 3.5f);
    EXPECT_FALSE(hub->CounterShown());
    StepFrames(5, kStep);
    EXPECT_TRUE(hub->CounterShown());

    director.OnEnemyDeath(nullptr);
    Step(kStep);
    EXPECT_EQ(hub->Counter(), 24);
    // The counter is written on a change only: another writer's value stays until the next kill.
    hub->SetCounter(99);
    StepFrames(4, kStep);
    EXPECT_EQ(hub->Counter(), 99);
    director.OnEnemyDeath(nullptr);
    Step(kStep);
    EXPECT_EQ(hub->Counter(), 23);
    // Difficulty 1.0 at the first wave plus the rank's part: 5 a kill, 100 the wave, each times that.
    const float modifier = director.ScoreModifier();
    EXPECT_FLOAT_EQ(modifier, 1.f + static_cast<float>(rank) * 0.005f);
    EXPECT_FLOAT_EQ(director.Score(), 10.f * modifier);
    // Two kills came before, so 23 more make the 25 that end the wave.
    for (int i = 2; i < 25; ++i) director.OnEnemyDeath(nullptr);
    Step(kStep);
    // 25 x 5 + 100 = 225, times the modifier and rounded up; at rank 1 that is 226.125, shown as
    // 227. The small subtraction keeps a rounding error just above a whole number from adding a
    // point.
    const int expected = static_cast<int>(std::ceil(225.f * modifier - 1e-3f));
    EXPECT_EQ(director.GetScore(), expected);
    EXPECT_EQ(game::Game::Instance()->MissionResultData.ArenaScore, expected);
    EXPECT_FALSE(hub->CounterShown());

    // The 15 s countdown shows the seconds left each second.
    ASSERT_TRUE(RunUntil(director, State::PauseBetweenWaves));
    // The countdown's first message has just been written, so the search starts at the last entry.
    const size_t from = hub->Messages().size() - 1;
    EXPECT_TRUE(Said(Text(3000330, 15), GuiHUD::E_MessageType::Objective, from));
    // Five steps are 1.25 s, enough for the first whole second to pass.
    StepFrames(5, kStep);
    EXPECT_TRUE(Said(Text(3000330, 14), GuiHUD::E_MessageType::Objective, from));
    ASSERT_TRUE(RunUntil(director, State::WaveInProgress, 16.5f));
    EXPECT_EQ(director.GetWave(), 2);
}

TEST_F(ArenaWavesTest, WithoutSpawnSettingsTheWavesRunAndSpawnNothing) {
    Spawn();
    ArenaDirector& director = MakeArena(0);
    EXPECT_TRUE(log.Contains("Arena - Can't enable any GamePlay hierarchy!!!"));
    ASSERT_TRUE(RunUntil(director, State::WaveInProgress));
    // No setting was ever chosen, so the index keeps -1 and never returns to the first setting.
    EXPECT_EQ(director.SettingIndex(), -1);
    EXPECT_EQ(director.GetWave(), 1);
    KillWave(director);
    // After the kills the director is still in WaveInProgress, so waiting for that state directly
    // would succeed at once, on the old wave. Passing through WaveStart first proves that a new
    // one began.
    ASSERT_TRUE(RunUntil(director, State::WaveStart));
    ASSERT_TRUE(RunUntil(director, State::WaveInProgress));
    EXPECT_EQ(director.GetWave(), 2);
    EXPECT_EQ(game::GameplayData::Instance().StrongerWave(), 1) << "only the first wave raises the difficulty";
    int said = 0;
    // Each matching entry adds one. Two waves have run by now, so a message written per wave would
    // give 2.
    for (const auto& entry : log.Entries()) said += entry.text.find("spawns nothing") != std::string::npos;
    EXPECT_EQ(said, 1) << "logged once";
}

}  // namespace
