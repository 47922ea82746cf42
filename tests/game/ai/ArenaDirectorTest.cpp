// The arena director's score: severed body parts scaled by the score modifier, the shown score
// rounded up, and the singleton.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/ai/ArenaDirector.h"
#include "game/core/Game.h"
#include "support/EngineFixture.h"

using game::ArenaDirector;
using game::E_BodyPart;

namespace {

class ArenaDirectorTest : public test::EngineTest {
protected:
    // The director belongs to its scene object, so a test ends it through Owner(), and the
    // reference must not be used after that.
    ArenaDirector& MakeDirector() { return engine::SceneObject::Create("Arena").AddComponent<ArenaDirector>(); }
};

TEST_F(ArenaDirectorTest, InstanceIsTakenWhenCreatedAndClearedWhenDestroyed) {
    ArenaDirector& director = MakeDirector();
    EXPECT_EQ(ArenaDirector::Instance(), &director);
    Step();
    EXPECT_EQ(director.GetWave(), 0);
    EXPECT_EQ(director.GetScore(), 0);
    // DestroyImmediate acts without a frame, so the next line can already expect the instance to
    // be gone.
    engine::DestroyImmediate(director.Owner());
    EXPECT_EQ(ArenaDirector::Instance(), nullptr);
    // A second director stays alive here, which shows that ClearInstance empties the singleton
    // without the component being destroyed.
    MakeDirector();
    ArenaDirector::ClearInstance();
    EXPECT_EQ(ArenaDirector::Instance(), nullptr);
}

TEST_F(ArenaDirectorTest, SeveredPartsScoreByTheModifierAndOnlyWhenRemoved) {
    game::Game& gameObject = engine::SceneObject::Create("Game").AddComponent<game::Game>();
    ArenaDirector& director = MakeDirector();
    // At rank 10 after the first difficulty increase: 1.0 + 10 x 0.5 x 0.01.
    director.m_ScoreDifficultyModifier = 1.f;
    director.m_ScoreRankModifier = 0.05f;
    // Both parts are set by hand, so the gains below do not hang on waves or rank: 1 + 0.05 =
    // 1.05, and a head gives 2 x 1.05 = 2.1.
    ASSERT_FLOAT_EQ(director.ScoreModifier(), 1.05f);

    const struct {
        E_BodyPart part;
        bool removed;
        float gain;
    } cases[] = {
        {E_BodyPart::Head, true, 2.1f},     {E_BodyPart::Body, true, 2.1f},     {E_BodyPart::LeftArm, true, 1.05f},
        {E_BodyPart::RightArm, true, 1.05f}, {E_BodyPart::LeftLeg, true, 1.05f}, {E_BodyPart::RightLeg, true, 1.05f},
        {E_BodyPart::Head, false, 0.f},
    };
    for (const auto& c : cases) {
        // The score adds up over the cases, so each gain is measured as a difference.
        const float before = director.Score();
        director.OnAgentHit(nullptr, c.part, c.removed);
        EXPECT_NEAR(director.Score() - before, c.gain, 1e-5f) << static_cast<int>(c.part) << " " << c.removed;
    }
    // 2.1 + 2.1 + 4 x 1.05 = 8.4, shown as 9.
    EXPECT_EQ(director.GetScore(), 9);
    // The mission result receives the rounded score, 9, and not the 8.4 behind it.
    EXPECT_EQ(gameObject.MissionResultData.ArenaScore, 9);

    director.ResetScore();
    EXPECT_EQ(director.GetScore(), 0);
}

}  // namespace
