// A placed sentry gun drawn by the OpenGL renderer over a grey floor, seen from beside and behind:
// standing ready with its full ammunition bar, then firing at a zombie ahead, its muzzle flash lit
// and its tracers flying. Skipped without a display; the turret_screenshot test runs it under Xvfb
// and keeps the pictures (KORVANTH_TURRET_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/window/Screenshot.h"
#include "game/combat/Item.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/Turret.h"
#include "game/core/ObjectLayer.h"
#include "support/GlScreenshotFixture.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr float kFrame = 1.f / 50.f;

class TurretScreenshotTest : public test::GlScreenshotTest {
protected:
    void SetUp() override {
        GlScreenshotTest::SetUp();
        if (IsSkipped()) return;
        {
            engine::LogCapture quiet;
            engine::ProjectSettings::Load();
        }
        engine::Time::SetFixedDeltaTime(kFrame);
    }
    std::vector<Color32> Shoot(const std::string& name) {
        int width = 0, height = 0;
        return test::ScreenshotSupport::Shoot(*gl, "KORVANTH_TURRET_SCREENSHOTS", name, width, height);
    }
    template <class Test>
    static int Count(const std::vector<Color32>& pixels, Test test) {
        int n = 0;
        for (const Color32& c : pixels) n += test(c) ? 1 : 0;
        return n;
    }
    // The flash's pale yellow core.
    static bool Flash(Color32 c) { return c.r > 200 && c.g > 170 && c.b > 70 && c.b < c.g - 40; }
    // The bar's amber.
    static bool Amber(Color32 c) { return c.r > 180 && c.g > 120 && c.g < 220 && c.b < 60; }
};

TEST_F(TurretScreenshotTest, APlacedTurretStandsReadyThenFires) {
    game::ObjectLayer::Setup();
    engine::SceneObject& cameraObject = engine::SceneObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.95f, 0.85f, -0.55f});
    cameraObject.GetTransform().SetRotation(
        engine::Quaternion::LookRotation(Vector3(0.f, 0.45f, 0.55f) - Vector3(0.95f, 0.85f, -0.55f)));
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.45f, 0.47f, 0.5f, 1.f});
    engine::SceneObject& floor = engine::SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
    engine::Physics::SyncTransforms();
    engine::SceneObject::Create("Projectiles").AddComponent<game::ProjectileManager>();

    std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>("Items/Turret");
    ASSERT_NE(prefab, nullptr);
    engine::SceneObject& object = engine::Instantiate(*prefab);
    object.SetActiveRecursively(true);
    game::Item::InitData data;
    data.Pos = {0.f, 0.f, 0.f};
    data.Dir = Vector3::Forward();
    object.SendMessage("Init", data);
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
