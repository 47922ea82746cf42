// The two cutters drawn by the OpenGL renderer over a grey floor: the laser cutter running with its
// three red beams sweeping round it at chest height, one of them stopped by a wall beside it, and
// the blade cutter with its blades folded down, and each with its orange budget bar. Skipped
// without a display; the cutter_screenshot test runs it under Xvfb and keeps the picture
// (KORVANTH_CUTTER_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/PrimitiveMesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/CutterLaser.h"
#include "game/combat/CutterMechanical.h"
#include "game/combat/DirectionalMeshSensor.h"
#include "game/combat/Item.h"
#include "game/core/ObjectLayer.h"
#include "support/GlScreenshotFixture.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr float kFrame = 1.f / 30.f;

class CutterScreenshotTest : public test::GlScreenshotTest {
protected:
    void SetUp() override {
        GlScreenshotTest::SetUp();
        if (IsSkipped()) return;
        {
            engine::LogCapture quiet;
            engine::ProjectSettings::Load();
        }
        engine::AudioSystem::SetDevice(std::make_unique<engine::SilentAudioDevice>());
    }
    void TearDown() override {
        GlScreenshotTest::TearDown();
        engine::AudioSystem::SetDevice(nullptr);
    }
    template <class T>
    T& Place(const std::string& path, const Vector3& at) {
        std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
        EXPECT_NE(prefab, nullptr) << path;
        engine::SceneObject& object = engine::Instantiate(*prefab);
        object.SetActiveRecursively(true);
        game::Item::InitData data;
        data.Pos = at;
        data.Dir = Vector3::Forward();
        object.BroadcastMessage("Init", data);
        return *object.GetComponent<T>();
    }
    // The beams' red: bright red, little green or blue.
    static bool Beam(Color32 c) { return c.r > 180 && c.g < 90 && c.b < 90; }
    // The bars' orange.
    static bool Bar(Color32 c) { return c.r > 180 && c.g > 90 && c.g < 180 && c.b < 60; }
};

TEST_F(CutterScreenshotTest, TheLaserSweepsItsBeamsAndTheBladesRunDown) {
    game::ObjectLayer::Setup();
    engine::SceneObject& cameraObject = engine::SceneObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.f, 2.6f, -4.5f});
    cameraObject.GetTransform().SetRotation(engine::Quaternion::LookRotation(Vector3(0.f, -0.4f, 1.f)));
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.45f, 0.47f, 0.5f, 1.f});
    engine::SceneObject& floor = engine::SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
    // A wall to the laser's right that stops the beams sweeping past it.
    engine::SceneObject& wall = engine::SceneObject::Create("Wall");
    wall.GetTransform().SetPosition({-2.f, 1.f, 0.f});
    wall.AddComponent<engine::BoxCollider>().SetSize({0.2f, 2.f, 3.f});
    wall.AddComponent<engine::PrimitiveMesh>().SetShape(engine::PrimitiveShape::Cube);
    wall.GetComponent<engine::PrimitiveMesh>()->SetSize({0.2f, 2.f, 3.f});
    wall.GetComponent<engine::PrimitiveMesh>()->SetColor({0.3f, 0.3f, 0.32f, 1.f});
    wall.GetComponent<engine::PrimitiveMesh>()->Rebuild();
    wall.AddComponent<engine::MeshRenderer>().SetMaterial(engine::Resources::Load<engine::Material>("Level/PropLit"));
    engine::Physics::SyncTransforms();

    game::CutterLaser& laser = Place<game::CutterLaser>("Items/CutterLaser", {-0.7f, 0.f, 0.5f});
    game::CutterMechanical& blades = Place<game::CutterMechanical>("Items/CutterMechanical", {1.3f, 0.f, 0.f});
    for (int frame = 0; frame < 3 * 30 && laser.GetState() != game::Cutter::State::Active; ++frame) StepFrames(1, kFrame);
    ASSERT_EQ(laser.GetState(), game::Cutter::State::Active);
    StepFrames(10, kFrame);
    EXPECT_EQ(blades.GetState(), game::Cutter::State::Active);
    EXPECT_FLOAT_EQ(blades.BladesTilt(), 0.f) << "down and cutting";
    int width = 0, height = 0;
    const std::vector<Color32> pixels =
        test::ScreenshotSupport::Shoot(*gl, "KORVANTH_CUTTER_SCREENSHOTS", "cutters.png", width, height);
    int beam = 0, bar = 0;
    for (const Color32& c : pixels) {
        beam += Beam(c) ? 1 : 0;
        bar += Bar(c) ? 1 : 0;
    }
    EXPECT_GT(beam, 300) << "the beams show";
    EXPECT_GT(bar, 100) << "the bars show";
}

}  // namespace
