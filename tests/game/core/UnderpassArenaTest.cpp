// The arena "underpass_arena" played headless by the scripted player of UnderpassFixture.h, as the
// city starts an arena: the first steps switch the arena director on; the player shoots two waves
// of 25 zombies while the score counts on the HUD; between the waves the wounded player walks to
// the health station, looks at it and buys full health with the action key, paid from the money
// of the mission.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "UnderpassFixture.h"
#include "game/ai/ArenaDirector.h"
#include "game/core/GameplayData.h"
#include "game/core/MissionResult.h"
#include "game/gui/GUIBase_Label.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/HudArena.h"
#include "game/hud/HudIngameBuy.h"
#include "game/hud/IngameBuy.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

// Bounds on frames of kUnderpassFrame, not on game time, so that a run that cannot go on fails
// with a message well inside the test runner's time-out.
// The spawn director paces the zombies (a few at a time, with pauses): a wave of 25 takes some
// 10 minutes of game time.
constexpr int kMaxWaveFrames = 45000;  // one wave of 25 with its warm-up or countdown
constexpr int kMaxShoppingFrames = 900;  // the walk to the station and the gaze

class UnderpassArenaTest : public test::UnderpassTest {
protected:
    // Plays until `done` holds; false when it does not within `frames`.
    bool PlayUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Play();
        }
        return done();
    }
    // One frame walking toward the station (or, once in its zone, turning toward it).
    void WalkTo(const game::IngameBuy& station) {
        controls->direction = engine::Vector3::Zero();
        controls->yaw = controls->pitch = 0.f;
        player->Controls.FireUpDelegate();
        engine::Vector3 to = station.GetTransform().Position() - agent->Position();
        to.y = 0.f;
        if (!station.InZone() && to.Magnitude() > 0.3f) controls->direction = to.Normalized();
        const engine::Vector3 view = agent->BlackBoard.Desires.Rotation.EulerAngles();
        const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
        controls->yaw = std::clamp(test::Wrap180(yaw - view.y), -6.f, 6.f);
        controls->pitch = std::clamp(-test::Wrap180(view.x), -3.f, 3.f);
        Step(test::kUnderpassFrame);
    }
};

TEST_F(UnderpassArenaTest, TwoWavesAreShotTheScoreCountsAndHealthIsBoughtWithTheMissionMoney) {
    Boot("underpass_arena", game::GameplayType::Arena);
    ASSERT_FALSE(HasFatalFailure());
    game::Game* game = game::Game::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->GameplayType, game::GameplayType::Arena);
    ASSERT_TRUE(PlayUntil([] { return game::ArenaDirector::Instance() != nullptr; }, 60))
        << "the level script switches the arena on at the first steps\n" << log.Text();
    game::ArenaDirector& arena = *game::ArenaDirector::Instance();
    engine::SceneObject* health = engine::SceneObject::Find("Level/_GameZone/HealthStation");
    ASSERT_NE(health, nullptr);
    game::IngameBuy& station = *health->GetComponent<game::IngameBuy>();
    game::HudArena* score = game::GuiHUD::hudArena();
    ASSERT_NE(score, nullptr);

    // The scripted player stands and shoots but cannot dodge: it is kept unhurt through the fights,
    // so the run checks the waves, the score and the station rather than the script's tactics.
    agent->BlackBoard.Invulnerable = true;

    // The first wave.
    ASSERT_TRUE(PlayUntil([&] { return arena.GetWave() == 1 && arena.IsWaveComplete(); }, kMaxWaveFrames))
        << "wave " << arena.GetWave() << ", kills " << arena.WaveKilledEnemies() << ", player alive "
        << agent->IsAlive() << "\n" << log.Text();
    EXPECT_EQ(game->MissionResultData.KilledZombies, game::ArenaDirector::ENEMIES_IN_WAVE);
    const int firstScore = arena.GetScore();
    EXPECT_GT(firstScore, 0);

    // Between the waves: wounded, the player buys health at the station.
    agent->BlackBoard.Health = 0.5f * agent->BlackBoard.RealMaxHealth();
    const int price = station.GetCost();
    ASSERT_GT(price, 0);
    game::PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    bool opened = false;
    for (int i = 0; i < kMaxShoppingFrames && !opened; ++i) {
        WalkTo(station);
        opened = station.PanelOpen();
    }
    ASSERT_TRUE(opened) << "in the zone " << station.InZone() << ", facing " << station.FacingAccepted() << "\n"
                        << log.Text();
    game::HudIngameBuy* panel = game::GuiHUD::hudIngameBuy();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Station(), &station);
    // The wave's reward may have come in on the way: the money as it stands at the purchase.
    const int missionMoney = record.roundMoney();
    const int recordMoney = record.money();
    ASSERT_GE(missionMoney + recordMoney, price);
    ASSERT_EQ(station.GetCost(), price);
    game::GuiHUD::Instance()->SimulateIngameAction();
    EXPECT_FLOAT_EQ(agent->BlackBoard.Health, agent->BlackBoard.RealMaxHealth());
    EXPECT_EQ(record.roundMoney(), missionMoney - price) << "paid from the mission money";
    EXPECT_EQ(record.money(), recordMoney);
    EXPECT_EQ(game->MissionResultData.SpentMoney, price);
    EXPECT_FALSE(station.PanelOpen());

    // The second wave, with the second spawn setting.
    ASSERT_TRUE(PlayUntil([&] { return arena.GetWave() == 2 && arena.IsWaveComplete(); }, kMaxWaveFrames))
        << "wave " << arena.GetWave() << ", kills " << arena.WaveKilledEnemies() << "\n" << log.Text();
    EXPECT_EQ(arena.SettingIndex(), 1);
    EXPECT_EQ(game->MissionResultData.KilledZombies, 2 * game::ArenaDirector::ENEMIES_IN_WAVE);
    EXPECT_GT(arena.GetScore(), firstScore);
    StepFrames(60, test::kUnderpassFrame);  // the HUD's count reaches the score
    EXPECT_EQ(score->ScoreVal(), arena.GetScore());
    ASSERT_NE(score->Score().Label(), nullptr);
    EXPECT_EQ(score->Score().Label()->GetText(), std::to_string(arena.GetScore())) << "the label counted to it";
    EXPECT_GT(trigger, 0);
    EXPECT_TRUE(agent->IsAlive());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
