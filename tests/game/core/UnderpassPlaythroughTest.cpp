// The level "underpass" played to its end headless by the scripted player of UnderpassFixture.h:
// the zombies that spawn come at the player and fall, the player collects their drops, the kill
// objective succeeds and the mission ends with its result.
#include <gtest/gtest.h>

#include "UnderpassFixture.h"
#include "game/core/GameplayData.h"
#include "game/core/MissionResult.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

// Frames of kUnderpassFrame the whole play may take: a bound on frames, not on game time, so a
// mission that cannot end (or a clock that stands still) fails here with a message, well inside the
// test runner's time-out.
constexpr int kMaxMissionFrames = 4500;  // about three times what the play takes (some 1,400)

using UnderpassPlaythroughTest = test::UnderpassTest;

TEST_F(UnderpassPlaythroughTest, ThePlayerShootsEveryZombieCollectsTheDropsAndTheMissionSucceeds) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    game::Game* game = game::Game::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->StandaloneMission);
    const float start = engine::Time::CurrentTime();
    int frames = 0;
    for (; frames < kMaxMissionFrames && !mission->EndOfMissionActive(); ++frames) Play();
    ASSERT_TRUE(mission->EndOfMissionActive())
        << "the mission did not end in " << kMaxMissionFrames << " frames (" << engine::Time::CurrentTime() - start
        << " s of game time); zombies killed " << game->MissionResultData.KilledZombies << "\n"
        << log.Text();
    const game::MissionResult& result = game->MissionResultData;
    EXPECT_EQ(result.Result, game::MissionResult::Type::SUCCESS);
    EXPECT_EQ(result.KilledZombies, 8) << "the objective's count, each kill counted once";
    EXPECT_GE(result.ShotsFired, result.KilledZombies);
    EXPECT_GT(result.ShotHits, result.KilledZombies);
    EXPECT_LE(result.ShotHits, result.ShotsFired);
    EXPECT_GT(trigger, 0);
    EXPECT_TRUE(agent->IsAlive());
    // The critical hits (heads, limbs) paid the player's money of the mission; every drop that lay
    // was walked over. Money bags drop from the ninth money request after the last one at the
    // earliest, so eight kills leave none: the money the result counts as collected is what bags
    // held, and only when some were.
    EXPECT_GT(result.HeadShots + result.RemovedLimbs + result.Disintegrations, 0);
    EXPECT_GT(game->PlayerPersistentInfo().roundMoney(), 0);
    EXPECT_GT(ammoDropped, 0);
    EXPECT_EQ(ammoCollected, ammoDropped);
    EXPECT_EQ(moneyCollected, moneyDropped);
    EXPECT_EQ(result.CollectedMoney > 0, moneyCollected > 0);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
