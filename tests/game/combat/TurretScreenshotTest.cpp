// A placed sentry gun drawn by the OpenGL renderer over a grey floor, seen from beside and behind:
// standing ready with its full ammunition bar, then firing at a zombie ahead, its muzzle flash lit
// and its tracers flying. Skipped without a display; the turret_screenshot test runs it under Xvfb
// and keeps the pictures (KORVANTH_TURRET_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/window/Screenshot.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/Turret.h"
#include "support/CombatScreenshotFixture.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr float kFrame = 1.f / 50.f;

class TurretScreenshotTest : public test::CombatScreenshotTest {
protected:
    TurretScreenshotTest() : CombatScreenshotTest("KORVANTH_TURRET_SCREENSHOTS", kFrame) {}

    // The flash's pale yellow core.
    static bool Flash(Color32 c) { return c.r > 200 && c.g > 170 && c.b > 70 && c.b < c.g - 40; }
    // The bar's amber.
    static bool Amber(Color32 c) { return c.r > 180 && c.g > 120 && c.g < 220 && c.b < 60; }
};

TEST_F(TurretScreenshotTest, APlacedTurretStandsReadyThenFires) {
    StageCamera({0.95f, 0.85f, -0.55f}, Vector3(0.f, 0.45f, 0.55f) - Vector3(0.95f, 0.85f, -0.55f));
    StageFloor();
    engine::Physics::SyncTransforms();
    engine::SceneObject::Create("Projectiles").AddComponent<game::ProjectileManager>();

    engine::SceneObject& object = PlaceItem("Items/Turret", {0.f, 0.f, 0.f}, Vector3::Forward());
    game::Turret& turret = *object.GetComponent<game::Turret>();
    StepFrames(3, kFrame);
    const std::vector<Color32> ready = Shoot("turret-ready.png");
    EXPECT_EQ(Count(ready, Flash), 0) << "no flash before it fires";
    EXPECT_GT(Count(ready, Amber), 100) << "the full ammunition bar";

    // It fires along its barrel: the flash shows for a moment, the tracer flies ahead.
    turret.ShootAtTarget();
    StepFrames(1, kFrame);
    const std::vector<Color32> firing = Shoot("turret-firing.png");
    EXPECT_GT(Count(firing, Flash), 300) << "the muzzle flash";
}

}  // namespace
