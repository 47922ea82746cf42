// A frag grenade's blast drawn by the OpenGL renderer over a grey scene: the flash and fireball a
// moment after it bursts, and the smoke that hangs on after. Skipped without a display; the
// grenade_blast_screenshot test runs it under Xvfb and keeps the pictures
// (KORVANTH_GRENADE_SCREENSHOTS names the folder).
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
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Screenshot.h"
#include "game/combat/ExplosionCache.h"
#include "game/combat/Item.h"
#include "game/combat/ProjectileGrenadeFrag.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"
#include "support/GlScreenshotFixture.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr float kFrame = 1.f / 50.f;  // one physics step per frame

class GrenadeBlastScreenshotTest : public test::GlScreenshotTest {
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
        return test::ScreenshotSupport::Shoot(*gl, "KORVANTH_GRENADE_SCREENSHOTS", name, width, height);
    }
    template <class Test>
    static int Count(const std::vector<Color32>& pixels, Test test) {
        int n = 0;
        for (const Color32& c : pixels) n += test(c) ? 1 : 0;
        return n;
    }
    // Fire: bright, red over green over blue.
    static bool Fire(Color32 c) { return c.r > 200 && c.r > c.b + 60 && c.g > c.b; }
    // Smoke: darker than the grey background and not coloured.
    static bool Smoke(Color32 c) { return c.r < 100 && c.g < 100 && c.b < 100; }
};

TEST_F(GrenadeBlastScreenshotTest, AFragGrenadesBlastFlashesBurnsAndSmokes) {
    game::ObjectLayer::Setup();
    engine::SceneObject& cameraObject = engine::SceneObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.f, 1.6f, -6.f});
    cameraObject.GetTransform().SetRotation(engine::Quaternion::LookRotation(Vector3(0.f, 0.f, 1.f)));
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.45f, 0.47f, 0.5f, 1.f});
    engine::SceneObject& floor = engine::SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
    engine::Physics::SyncTransforms();

    engine::SceneObject& missionObject = engine::SceneObject::Create("Mission");
    game::Mission& mission = missionObject.AddComponent<game::Mission>();
    missionObject.SetActive(false);  // only its blast pool
    std::shared_ptr<engine::Prefab> blast = engine::Resources::Load<engine::Prefab>("Items/Explosions/Grenade");
    ASSERT_NE(blast, nullptr);
    mission.m_ExplosionCache.Definition.push_back({blast, 1});
    mission.m_ExplosionCache.Init();

    // A grenade rolled out to lie 1 m ahead of the camera's feet line, then its fuse runs out.
    std::shared_ptr<engine::Prefab> grenadePrefab = engine::Resources::Load<engine::Prefab>("Items/GrenadeFrag");
    ASSERT_NE(grenadePrefab, nullptr);
    engine::SceneObject& grenadeObject = engine::Instantiate(*grenadePrefab);
    grenadeObject.SetActiveRecursively(true);
    game::Item::InitData data;
    data.Pos = {0.f, 0.3f, 0.f};
    data.Dir = Vector3::Down();
    grenadeObject.SendMessage("Init", data);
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
