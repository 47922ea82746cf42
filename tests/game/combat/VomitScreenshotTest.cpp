// The vomit gobs drawn by the OpenGL renderer over a grey scene: a red gob's trail in flight, then a
// green gob's splash where it bursts against a wall. Skipped without a display; the
// vomit_screenshot test runs it under Xvfb and keeps the pictures (KORVANTH_VOMIT_SCREENSHOTS names
// the folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataPath.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Screenshot.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/ProjectileVomit.h"
#include "support/CombatScreenshotFixture.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr float kFrame = 1.f / 50.f;  // one physics step per frame

class VomitScreenshotTest : public test::CombatScreenshotTest {
protected:
    VomitScreenshotTest() : CombatScreenshotTest("KORVANTH_VOMIT_SCREENSHOTS", kFrame) {}

    static bool Red(Color32 c) { return c.r > c.g + 40 && c.r > c.b + 40; }
    static bool Green(Color32 c) { return c.g > c.r + 30 && c.g > c.b + 30; }
};

TEST_F(VomitScreenshotTest, ARedGobTrailsDropsInFlightAndAGreenOneSplashesAtAWall) {
    StageCamera({-4.f, 2.2f, 3.f}, Vector3(1.f, 0.f, 0.f));
    game::ProjectileManager& manager = engine::SceneObject::Create("Level").AddComponent<game::ProjectileManager>();

    // Seen from the side: a red gob spat along +z, 0.4 s into its flight.
    game::ProjectileInitSettings settings;
    settings.Destination = {0.f, 1.7f, 6.f};
    manager.SpawnProjectile(game::E_ProjectileType::VomitRed, {0.f, 1.7f, 0.f}, {0.f, 1.f, 1.f}, settings);
    StepFrames(35, kFrame);
    const std::vector<Color32> flight = Shoot("vomit-flight.png");
    EXPECT_GT(Count(flight, Red), 40) << "the red trail shows";
    EXPECT_EQ(Count(flight, Green), 0);

    // A green gob against a wall 1.5 m ahead: its splash where it bursts.
    StepFrames(60, kFrame);
    engine::SceneObject& wall = engine::SceneObject::Create("Wall");
    wall.GetTransform().SetPosition({0.f, 2.f, 1.5f});
    wall.AddComponent<engine::BoxCollider>().SetSize({4.f, 6.f, 0.1f});
    engine::Physics::SyncTransforms();
    settings.Destination = {0.f, 1.7f, 6.f};
    manager.SpawnProjectile(game::E_ProjectileType::VomitGreen, {0.f, 1.7f, 0.f}, {0.f, 1.f, 1.f}, settings);
    auto* gob = dynamic_cast<game::ProjectileVomit*>(manager.ActiveProjectiles.back().Get());
    ASSERT_NE(gob, nullptr);
    int frames = 0;
    while (!gob->IsFinished() && frames++ < 100) Step(kFrame);
    ASSERT_TRUE(gob->IsFinished());
    StepFrames(4, kFrame);
    const std::vector<Color32> splash = Shoot("vomit-splash.png");
    EXPECT_GT(Count(splash, Green), 40) << "the green splash shows";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
