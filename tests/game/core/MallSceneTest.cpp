// The shipped level "mall": its scene file is sound and listed, the time-defence variant is the one
// that runs, its effects stand where the level puts them (sparks in the broken cabinet, the pulsing
// sign, the floor blood's batch, the barrels), and the scripted player of UnderpassFixture.h holds
// out to the timer's end, which ends the mission as a success.
#include <gtest/gtest.h>

#include <algorithm>

#include "MallFixture.h"
#include "engine/data/ContentCheck.h"
#include "engine/render/SpriteManager.h"
#include "game/core/CarryFWObject.h"
#include "game/core/ExplodableObject.h"
#include "game/core/GameFlowObjective.h"
#include "game/core/GameFlowSupport.h"
#include "game/core/MissionResult.h"
#include "game/characters/GameCamera.h"
#include "game/effects/CameraUpscaling.h"
#include "game/effects/LightningFX.h"
#include "game/effects/QVColorCorrectionEffect.h"
#include "game/effects/QVExplosionPostFX.h"
#include "game/effects/QVRefractionEffects.h"
#include "game/effects/QVScreenSpaceVertexGridFX.h"
#include "game/effects/QVSlowTimeFX.h"
#include "game/effects/ScreenSpaceLightFXMgr.h"
#include "game/effects/ScaleAnimationOnObject.h"
#include "game/effects/SpriteEffectsManager.h"

namespace {

using engine::SceneObject;

// Frames of kUnderpassFrame the play may take: 90 s of timer and its 3 s start make some 2,800.
constexpr int kMaxMissionFrames = 4000;

using MallTest = test::MallTest;

TEST_F(MallTest, TheSceneFileIsSoundAndListed) {
    EXPECT_TRUE(engine::ContentCheck::CheckFile("Scenes/mall.json").empty()) << log.Text();
    const auto& scenes = engine::ProjectSettings::Current().Scenes();
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "mall"), scenes.end());
}

TEST_F(MallTest, TheTimeDefenceVariantRunsWithTheLevelsEffectsInPlace) {
    BootMall();
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 30; ++i) Step(test::kUnderpassFrame);

    SceneObject* root = SceneObject::Find("Level/_GameZone/TimeDefense");
    ASSERT_NE(root, nullptr);
    game::GameFlowSupport* flow = root->GetComponent<game::GameFlowSupport>();
    ASSERT_NE(flow, nullptr);
    ASSERT_NE(flow->ActualGameplay(), nullptr);
    EXPECT_EQ(flow->ActualGameplay()->Name(), "GamePlay2_def");
    auto* objective = flow->ActualGameplay()->GetComponent<game::GameFlowObjective>();
    ASSERT_NE(objective, nullptr);
    EXPECT_EQ(objective->m_Objective, game::GameFlowObjective::ObjectiveType::Timer);
    EXPECT_EQ(objective->m_TimerSeconds, 90.f);

    SceneObject* sparks = SceneObject::Find("Geometry/BrokenCabinet/Sparks");
    ASSERT_NE(sparks, nullptr);
    auto* lightning = sparks->GetComponent<game::LightningFX>();
    ASSERT_NE(lightning, nullptr);
    EXPECT_EQ(lightning->GetMesh()->VertexCount(), 6 * 128);
    auto* sign = SceneObject::Find("Geometry/NeonSign");
    ASSERT_NE(sign, nullptr);
    EXPECT_NE(sign->GetComponent<game::ScaleAnimationOnObject>(), nullptr);
    EXPECT_GT(sign->GetTransform().LocalScale().y, 0.9f) << "a small pulse about its own size";

    game::SpriteEffectsManager* blood = game::SpriteEffectsManager::Instance();
    ASSERT_NE(blood, nullptr);
    ASSERT_NE(blood->Manager(), nullptr);
    blood->CreateBlood(agent->Position() + engine::Vector3(0.f, 0.f, 2.f));
    Step(test::kUnderpassFrame);
    EXPECT_EQ(blood->Manager()->SpriteCount(), 1);

    // The main camera's passes: each on only while it has something to show, the grade always,
    // the upscaler off (the camera draws to the screen).
    engine::Camera* camera = game::GameCamera::Instance()->CameraWorld.Get();
    ASSERT_NE(camera, nullptr);
    SceneObject& eye = camera->Owner();
    struct PassCase {
        const char* name;
        engine::Component* pass;
        bool enabled;
    };
    const PassCase passes[] = {
        {"slow-time waves", eye.GetComponent<game::QVSlowTimeFX>(), false},
        {"explosion waves", eye.GetComponent<game::QVExplosionPostFX>(), false},
        {"refraction", eye.GetComponent<game::QVRefractionEffects>(), false},
        {"light manager", eye.GetComponent<game::ScreenSpaceLightFXMgr>(), true},
        {"colour grade", eye.GetComponent<game::QVColorCorrectionEffect>(), true},
        {"upscaler", eye.GetComponent<game::CameraUpscaling>(), true},
    };
    for (const PassCase& c : passes) {
        ASSERT_NE(c.pass, nullptr) << c.name;
        EXPECT_EQ(c.pass->Enabled(), c.enabled) << c.name;
    }
    EXPECT_EQ(game::QVExplosionPostFX::Instance(), eye.GetComponent<game::QVExplosionPostFX>())
        << "the mission's preload keeps the level's own explosion pass";
    EXPECT_EQ(game::QVScreenSpaceVertexGridFX::Instance(), eye.GetComponent<game::QVScreenSpaceVertexGridFX>());
    EXPECT_EQ(camera->TargetTexture(), nullptr) << "no upscaling";
    EXPECT_EQ(engine::SceneObject::Find("UpscalingAUXCam"), nullptr);

    SceneObject* barrels = SceneObject::Find("Level/_GameZone/Barrels");
    ASSERT_NE(barrels, nullptr);
    EXPECT_EQ(barrels->GetComponentsInChildren<game::ExplodableObject>().size(), 3u);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Booted on its own, with the run's default mission type, which no root of the mall plays: the
// level's own time defence plays in its place.
TEST_F(MallTest, BootedOnItsOwnTheMallPlaysItsTimeDefence) {
    BootMall(false);
    ASSERT_FALSE(HasFatalFailure());
    game::Game* game = game::Game::Instance();
    EXPECT_TRUE(game->StandaloneMission);
    EXPECT_TRUE(game->LevelPicksMissionType) << "booted in place of the city";
    EXPECT_EQ(game->MissionType, game::E_MissionType::TimeDefense);
    SceneObject* root = SceneObject::Find("Level/_GameZone/TimeDefense");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->ActiveInHierarchy());
    game::GameFlowSupport* flow = root->GetComponent<game::GameFlowSupport>();
    ASSERT_NE(flow, nullptr);
    ASSERT_NE(flow->ActualGameplay(), nullptr);
    EXPECT_EQ(flow->ActualGameplay()->Name(), "GamePlay2_def");
    auto* objective = flow->ActualGameplay()->GetComponent<game::GameFlowObjective>();
    ASSERT_NE(objective, nullptr);
    for (int i = 0; i < 150; ++i) Play();
    EXPECT_GT(objective->TimerLimit, 0.f) << "the timer runs once the player has stepped in";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MallTest, TheScriptedPlayerHoldsOutToTheTimersEndAndTheMissionSucceeds) {
    BootMall();
    ASSERT_FALSE(HasFatalFailure());
    game::Game* game = game::Game::Instance();
    const float start = engine::Time::CurrentTime();
    int frames = 0;
    for (; frames < kMaxMissionFrames && !mission->EndOfMissionActive(); ++frames) Play();
    ASSERT_TRUE(mission->EndOfMissionActive())
        << "the mission did not end in " << kMaxMissionFrames << " frames (" << engine::Time::CurrentTime() - start
        << " s of game time)\n"
        << log.Text();
    EXPECT_GE(engine::Time::CurrentTime() - start, 90.f) << "held out for the timer's length";
    EXPECT_EQ(game->MissionResultData.Result, game::MissionResult::Type::SUCCESS);
    EXPECT_GT(game->MissionResultData.KilledZombies, 0) << "zombies came and fell";
    EXPECT_GT(trigger, 0);
    EXPECT_TRUE(agent->IsAlive());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
