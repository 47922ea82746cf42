// A frag grenade's blast drawn by the OpenGL renderer over a grey scene: the flash and fireball a
// moment after it bursts, and the smoke that hangs on after. Skipped without a display; the
// grenade_blast_screenshot test runs it under Xvfb and keeps the pictures
// (KORVANTH_GRENADE_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Screenshot.h"
#include "game/combat/ProjectileGrenadeFrag.h"
#include "support/CombatScreenshotFixture.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr float kFrame = 1.f / 50.f;  // one physics step per frame

class GrenadeBlastScreenshotTest : public test::CombatScreenshotTest {
protected:
    GrenadeBlastScreenshotTest() : CombatScreenshotTest("KORVANTH_GRENADE_SCREENSHOTS", kFrame) {}

    // Fire: bright, red over green over blue.
    static bool Fire(Color32 c) { return c.r > 200 && c.r > c.b + 60 && c.g > c.b; }
    // Smoke: darker than the grey background and not coloured.
    static bool Smoke(Color32 c) { return c.r < 100 && c.g < 100 && c.b < 100; }
};

TEST_F(GrenadeBlastScreenshotTest, AFragGrenadesBlastFlashesBurnsAndSmokes) {
    StageCamera({0.f, 1.6f, -6.f}, Vector3(0.f, 0.f, 1.f));
    StageFloor();
    engine::Physics::SyncTransforms();
    ASSERT_NE(BlastPool("Items/Explosions/Grenade"), nullptr);

    // A grenade rolled out to lie 1 m ahead of the camera's feet line, then its fuse runs out.
    engine::SceneObject& grenadeObject = PlaceItem("Items/GrenadeFrag", {0.f, 0.3f, 0.f}, Vector3::Down());
    StepFrames(10, kFrame);
    grenadeObject.GetComponent<game::ProjectileGrenadeFrag>()->Explode();
    StepFrames(6, kFrame);
    const std::vector<Color32> fire = Shoot("grenade-blast.png");
    EXPECT_GT(Count(fire, Fire), 400) << "the flash and the fireball show";
    StepFrames(30, kFrame);
    const std::vector<Color32> smoke = Shoot("grenade-smoke.png");
    EXPECT_GT(Count(smoke, Smoke), 400) << "the smoke hangs on";
    EXPECT_LT(Count(smoke, Fire), Count(fire, Fire)) << "the fire has died down";
}

}  // namespace
