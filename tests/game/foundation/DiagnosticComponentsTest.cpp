// The developers' test components placed in a scene: the static test instance, the cube rotator,
// the projectile launcher's period and its own shots, and the navigation circling test's turns.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/data/Prefab.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/DebugLines.h"
#include "engine/ui/TweenAnimation.h"
#include "game/combat/Projectile.h"
#include "game/core/CoreFixture.h"
#include "game/foundation/CubeRotator.h"
#include "game/foundation/DiagnosticComponents.h"
#include "game/foundation/GunTweenAnimation.h"
#include "game/foundation/NavMeshTest.h"
#include "game/foundation/Test.h"
#include "game/foundation/TestProjectiles.h"
#include "game/foundation/VelocityTest.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// A shot that flies `life` seconds and counts how it was driven.
class CountingShot : public game::Projectile {
public:
    static inline int made = 0;
    void Awake() override { ++made; }
    bool IsFinished() const override { return flown >= life; }
    void ProjectileDeinit() override { ++deinits; }
    void ProjectileUpdate(float deltaTime) override { flown += deltaTime; }
    float life = 0.25f;
    float flown = 0.f;
    int deinits = 0;
};
const auto s_shot = engine::ComponentType<CountingShot>("CountingShot");

class DiagnosticComponentsTest : public test::CoreTest {
protected:
    DiagnosticComponentsTest() {
        SceneObject::Create("Game").AddComponent<game::Game>();
        Step();
    }
};

TEST_F(DiagnosticComponentsTest, TestInstanceIsTheFirstAndGoesWithIt) {
    auto& first = SceneObject::Create("First").AddComponent<game::Test>();
    auto& second = SceneObject::Create("Second").AddComponent<game::Test>();
    EXPECT_EQ(game::Test::Instance(), &first);
    first.isTest = true;
    Step();
    EXPECT_FALSE(first.isTest);
    engine::Destroy(first.Owner());
    Step();
    EXPECT_EQ(game::Test::Instance(), nullptr);  // no dangling instance
    engine::Destroy(second.Owner());
    Step();
}

TEST_F(DiagnosticComponentsTest, CubeRotatorTurnsAboutZUntilPaused) {
    auto& rotator = SceneObject::Create("Cube").AddComponent<game::CubeRotator>();
    StepFrames(60);
    EXPECT_NEAR(rotator.GetTransform().LocalEulerAngles().z, 15.f, 0.5f);
    rotator.Owner().SendMessage("togglePauseRotation");
    EXPECT_TRUE(log.Contains("toggle pause"));
    const float paused = rotator.GetTransform().LocalEulerAngles().z;
    StepFrames(30);
    EXPECT_FLOAT_EQ(rotator.GetTransform().LocalEulerAngles().z, paused);
}

// A period of 0 launches at the minimum period instead of without end; the launcher steps its own
// shots, and destroys them 0.1 s after they finish.
TEST_F(DiagnosticComponentsTest, LauncherKeepsAMinimumPeriodAndRetiresItsShots) {
    std::shared_ptr<engine::Prefab> prefab = engine::Prefab::FromText(
        R"({"name": "Shot", "components": [{"type": "CountingShot"}]})", "test shot");
    ASSERT_NE(prefab, nullptr);
    SceneObject& spawn = SceneObject::Create("Spawn");
    spawn.GetTransform().SetPosition({0.f, 1.f, 0.f});
    SceneObject& object = SceneObject::Create("Launcher");
    object.SetActive(false);
    auto& launcher = object.AddComponent<game::TestProjectiles>();
    launcher.m_UseProjectileType = false;
    launcher.m_ProjectilePrefab = prefab;
    launcher.m_SpawnPos = &spawn;
    launcher.m_LaunchRepeatTime = 0.f;
    object.SetActive(true);
    EXPECT_TRUE(log.Contains("launching every 0.1"));
    CountingShot::made = 0;
    StepFrames(61);  // a little over a second: ten launches
    EXPECT_GE(CountingShot::made, 9);
    EXPECT_LE(CountingShot::made, 11);
    const auto shots = engine::FindObjectsOfType<CountingShot>();
    EXPECT_LE(shots.size(), 5u);  // the finished ones are gone 0.1 s later
    for (CountingShot* shot : shots) {
        EXPECT_LE(shot->flown, shot->life + 1.f / 60.f + 1e-4f);
        EXPECT_EQ(shot->Settings.IgnoreTransform.Get(), &launcher.GetTransform());
        if (shot->IsFinished()) {
            EXPECT_EQ(shot->deinits, 1);
        }
    }
    EXPECT_LE(launcher.ActiveProjectiles.size(), 4u);  // a quarter-second flight at 0.1 s apart
}

// The circling test turns towards its target one turn at a time.
TEST_F(DiagnosticComponentsTest, VelocityTestRunsOneTurnAtATime) {
    SceneObject& target = SceneObject::Create("Target");
    target.GetTransform().SetPosition({10.f, 0.f, 0.f});  // 90 degrees to the right
    SceneObject& object = SceneObject::Create("Circler");
    object.SetActive(false);
    auto& test = object.AddComponent<game::VelocityTest>();
    test.m_Target = &target.GetTransform();
    object.SetActive(true);
    Step();
    EXPECT_TRUE(test.Turning());
    StepFrames(5);
    EXPECT_EQ(test.TurnsStarted(), 1);  // still the first turn, though still more than 20 degrees off
    StepFrames(60);
    EXPECT_FALSE(test.Turning());
    EXPECT_NEAR(object.GetTransform().EulerAngles().y, 90.f, 5.f);
    EXPECT_EQ(test.TurnsStarted(), 1);
    // The destination lies 60 degrees to a side of the target at 0.4 x (3 + 7) = 4 m.
    const Vector3 destination = test.PickDestination();
    EXPECT_NEAR((destination - target.GetTransform().Position()).Magnitude(), 4.f, 1e-3f);
}

// The square walk: corners 3 m along the world axes, the next one taken within half a metre of the
// last, the loop drawn in magenta, and the object's own turn at 180 degrees a second.
TEST_F(DiagnosticComponentsTest, NavMeshTestWalksItsFourCornersInTurn) {
    SceneObject& object = SceneObject::Create("Walker");
    object.GetTransform().SetPosition({1.f, 0.f, 2.f});
    object.SetActive(false);
    auto& test = object.AddComponent<game::NavMeshTest>();
    test.UseRotationFromNavMeshAgent = false;
    object.SetActive(true);
    Step();
    EXPECT_EQ(test.m_CurrentPosIdx, 0);  // the start position was reached at once
    EXPECT_EQ(test.Corners()[0], Vector3(4.f, 0.f, 5.f));
    EXPECT_EQ(test.Corners()[2], Vector3(-2.f, 0.f, -1.f));
    const auto magenta = [] {
        int count = 0;
        for (const auto& segment : engine::DebugLines::Segments())
            count += segment.color == engine::Color::Magenta();
        return count;
    };
    EXPECT_GE(magenta(), 4);
    // Corner 0 lies 45 degrees to the right: a quarter second turns it there.
    StepFrames(15);
    EXPECT_NEAR(object.GetTransform().EulerAngles().y, 45.f, 1.f);
    object.GetTransform().SetPosition({4.2f, 0.f, 5.f});  // at corner 0: on to corner 1
    Step();
    EXPECT_EQ(test.m_CurrentPosIdx, 1);
    for (int corner = 1; corner < 4; ++corner) {
        object.GetTransform().SetPosition(test.Corners()[static_cast<size_t>(corner)]);
        Step();
    }
    EXPECT_EQ(test.m_CurrentPosIdx, 0);  // round again
}

// Key A puts the gun at (5, 0, 0) and replays its tween from the start.
TEST_F(DiagnosticComponentsTest, GunTweenReplaysFromItsStartOnKeyA) {
    SceneObject& gun = SceneObject::Create("Gun");
    auto& tween = gun.AddComponent<engine::TweenAnimation>();
    tween.from = {0.f, 0.f, 0.f};
    tween.to = {0.f, 2.f, 0.f};
    tween.duration = 1.f;
    tween.autoPlay = false;
    gun.AddComponent<game::GunTweenAnimation>();
    Step();
    EXPECT_FALSE(tween.IsPlaying());
    input->KeyDown(engine::KeyCode::A);
    Step();
    input->KeyUp(engine::KeyCode::A);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_LT(tween.Elapsed(), 0.1f);
    StepFrames(90);
    EXPECT_NEAR(gun.GetTransform().LocalPosition().y, 2.f, 1e-3f);  // the tween ran to its end
    gun.SendMessage("StartLocalPosition");
    EXPECT_EQ(gun.GetTransform().LocalPosition(), Vector3(5.f, 0.f, 0.f));
}

TEST_F(DiagnosticComponentsTest, SmallComponentsLogWhatTheySay) {
    SceneObject& object = SceneObject::Create("Probe");
    SceneObject& child = SceneObject::Create("Child");
    child.GetTransform().SetParent(&object.GetTransform(), false);
    object.AddComponent<game::ClearAndLoadNextLevel>();
    object.AddComponent<game::LogResources>();
    object.AddComponent<game::DeactivateFromAnim_Test>();
    Step();
    EXPECT_TRUE(log.Contains("start uclear and load"));
    EXPECT_TRUE(log.Contains("load next level"));
    EXPECT_FALSE(log.Contains("number of textures"));
    StepFrames(61);
    EXPECT_TRUE(log.Contains("number of textures "));
    EXPECT_TRUE(log.Contains("number of objects "));
    object.SendMessage("DeactivateFromAnim");
    EXPECT_TRUE(log.Contains("-- DeactivateFromAnim"));
    EXPECT_FALSE(child.ActiveInHierarchy());
}

}  // namespace
