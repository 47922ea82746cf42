// The alien gun's hit drawn by the OpenGL renderer: a shot from the shipped template strikes a wall
// ahead of the camera and its green sparks burst off the wall. Skipped without a display; the
// alien_gun_screenshot test runs it under Xvfb and keeps the picture (KORVANTH_COMBAT_SCREENSHOTS
// names the folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/combat/ProjectileAlienGun.h"
#include "game/combat/ProjectileManager.h"
#include "support/GlScreenshotFixture.h"

namespace {

using engine::Color32;

constexpr float kFrame = 1.f / 60.f;  // seconds

class AlienGunScreenshotTest : public test::GlScreenshotTest {
protected:
    void SetUp() override {
        GlScreenshotTest::SetUp();
        engine::Time::SetFixedDeltaTime(kFrame);
    }
    std::vector<Color32> Shoot(const std::string& name) {
        return GlScreenshotTest::Shoot(name, "KORVANTH_COMBAT_SCREENSHOTS");
    }
    static int CountGreen(const std::vector<Color32>& pixels) {
        int n = 0;
        for (const Color32& c : pixels) n += (c.g > 150 && c.g > c.r + 40 && c.g > c.b + 40) ? 1 : 0;
        return n;
    }
};

TEST_F(AlienGunScreenshotTest, AHitBurstsGreenSparksOffTheWall) {
    engine::SceneObject& cameraObject = engine::SceneObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.25f, 0.25f, 0.28f, 1.f});
    engine::SceneObject& wall = engine::SceneObject::Create("Wall");
    wall.GetTransform().SetPosition({0, 0, 6});
    wall.AddComponent<engine::BoxCollider>().SetSize({10, 10, 0.5f});
    game::ProjectileManager& manager =
        engine::SceneObject::Create("Level").AddComponent<game::ProjectileManager>();
    StepFrames(2, kFrame);
    const std::vector<Color32> before = Shoot("alien-gun-before.png");
    EXPECT_EQ(CountGreen(before), 0);

    manager.SpawnProjectile(game::E_ProjectileType::AlienGun, {0, 0, 0}, {0, 0, 1},
                            game::ProjectileInitSettings());
    ASSERT_EQ(manager.ActiveProjectiles.size(), 1u);
    auto* shot = dynamic_cast<game::ProjectileAlienGun*>(manager.ActiveProjectiles[0].Get());
    ASSERT_NE(shot, nullptr);
    StepFrames(6, kFrame);
    ASSERT_NE(shot->m_hitPtc.Get(), nullptr) << log.Text();
    const std::vector<Color32> hit = Shoot("alien-gun-hit.png");
    const int green = CountGreen(hit);
    EXPECT_GT(green, kWidth * kHeight / 2000) << "sparks are seen";
    EXPECT_LT(green, kWidth * kHeight / 10) << "around the point struck, not over the screen";
}

}  // namespace
