// A placed mine drawn by the OpenGL renderer on a lit floor: its ring pulsing out over the ground,
// its blast (flash and fireball), and the scorch mark left where it lay once the smoke has gone.
// Skipped without a display; the mine_blast_screenshot test runs it under Xvfb and keeps the
// pictures (KORVANTH_MINE_SCREENSHOTS names the folder).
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
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/PrimitiveMesh.h"
#include "engine/window/Screenshot.h"
#include "game/combat/ExplosionCache.h"
#include "game/combat/Item.h"
#include "game/combat/Mine.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"
#include "support/GlScreenshotFixture.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr float kFrame = 1.f / 50.f;  // one physics step per frame

class MineBlastScreenshotTest : public test::GlScreenshotTest {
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
        return test::ScreenshotSupport::Shoot(*gl, "KORVANTH_MINE_SCREENSHOTS", name, width, height);
    }
    template <class Test>
    static int Count(const std::vector<Color32>& pixels, Test test) {
        int n = 0;
        for (const Color32& c : pixels) n += test(c) ? 1 : 0;
        return n;
    }
    // The ring: red, well above green and blue.
    static bool Ring(Color32 c) { return c.r > 120 && c.r > c.g + 60 && c.r > c.b + 60 && !Fire(c); }
    // Fire: bright, red over green over blue.
    static bool Fire(Color32 c) { return c.r > 200 && c.r > c.b + 60 && c.g > c.b; }
    // The scorch: near black on the light floor.
    static bool Scorch(Color32 c) { return c.r < 40 && c.g < 40 && c.b < 40; }
};

TEST_F(MineBlastScreenshotTest, AMinesRingPulsesItsBlastBurnsAndItsMarkStays) {
    game::ObjectLayer::Setup();
    engine::SceneObject& cameraObject = engine::SceneObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.f, 3.f, -5.f});
    cameraObject.GetTransform().SetRotation(engine::Quaternion::LookRotation(Vector3(0.f, -3.f, 5.f)));
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.45f, 0.47f, 0.5f, 1.f});
    engine::SceneObject& floor = engine::SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
    // The visible ground: a light grey quad lying on the floor.
    engine::SceneObject& ground = engine::SceneObject::Create("Ground");
    ground.GetTransform().SetRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));
    engine::PrimitiveMesh& quad = ground.AddComponent<engine::PrimitiveMesh>();
    quad.SetSize({20.f, 20.f, 0.f});
    quad.SetColor({0.62f, 0.6f, 0.56f, 1.f});
    quad.Rebuild();
    ground.AddComponent<engine::MeshRenderer>().SetSharedMaterial(engine::Material::Create("Sprites/Default"));
    engine::Physics::SyncTransforms();

    engine::SceneObject& missionObject = engine::SceneObject::Create("Mission");
    game::Mission& mission = missionObject.AddComponent<game::Mission>();
    missionObject.SetActive(false);  // only its blast pool
    std::shared_ptr<engine::Prefab> blast = engine::Resources::Load<engine::Prefab>("Items/Explosions/Mine");
    ASSERT_NE(blast, nullptr);
    mission.m_ExplosionCache.Definition.push_back({blast, 1});
    mission.m_ExplosionCache.Init();

    std::shared_ptr<engine::Prefab> minePrefab = engine::Resources::Load<engine::Prefab>("Items/Mine");
    ASSERT_NE(minePrefab, nullptr);
    engine::SceneObject& mineObject = engine::Instantiate(*minePrefab);
    mineObject.SetActiveRecursively(true);
    game::Item::InitData data;
    data.Pos = {0.f, 0.f, 0.f};
    data.Dir = Vector3::Forward();
    mineObject.BroadcastMessage("Init", data);
    game::Mine& mine = *mineObject.GetComponent<game::Mine>();
    // 1 s of activation delay, then 0.9 s into the first pulse: the ring at 60 % of its radius.
    StepFrames(static_cast<int>(1.9f / kFrame), kFrame);
    const std::vector<Color32> ring = Shoot("mine-ring.png");
    EXPECT_GT(Count(ring, Ring), 300) << "the ring shows on the ground";

    mine.Explode();
    StepFrames(6, kFrame);
    const std::vector<Color32> fire = Shoot("mine-blast.png");
    EXPECT_GT(Count(fire, Fire), 400) << "the flash and the fireball show";
    StepFrames(static_cast<int>(3.f / kFrame), kFrame);
    const std::vector<Color32> mark = Shoot("mine-mark.png");
    EXPECT_GT(Count(mark, Scorch), 300) << "the scorch mark stays";
    EXPECT_LT(Count(mark, Fire), 50) << "the fire is out";
}

}  // namespace
