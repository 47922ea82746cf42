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
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/PrimitiveMesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/CutterLaser.h"
#include "game/combat/CutterMechanical.h"
#include "game/combat/DirectionalMeshSensor.h"
#include "support/CombatScreenshotFixture.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr float kFrame = 1.f / 30.f;

class CutterScreenshotTest : public test::CombatScreenshotTest {
protected:
    CutterScreenshotTest() : CombatScreenshotTest("KORVANTH_CUTTER_SCREENSHOTS", 0.f) {}

    void SetUp() override {
        CombatScreenshotTest::SetUp();
        if (IsSkipped()) return;
        engine::AudioSystem::SetDevice(std::make_unique<engine::SilentAudioDevice>());
    }
    void TearDown() override {
        CombatScreenshotTest::TearDown();
        engine::AudioSystem::SetDevice(nullptr);
    }
    template <class T>
    T& Place(const std::string& path, const Vector3& at) {
        return *PlaceItem(path, at, Vector3::Forward(), InitTo::Children).GetComponent<T>();
    }
    // The beams' red: bright red, little green or blue.
    static bool Beam(Color32 c) { return c.r > 180 && c.g < 90 && c.b < 90; }
    // The bars' orange.
    static bool Bar(Color32 c) { return c.r > 180 && c.g > 90 && c.g < 180 && c.b < 60; }
};

TEST_F(CutterScreenshotTest, TheLaserSweepsItsBeamsAndTheBladesRunDown) {
    StageCamera({0.f, 2.6f, -4.5f}, Vector3(0.f, -0.4f, 1.f));
    StageFloor();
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
    const std::vector<Color32> pixels = Shoot("cutters.png");
    EXPECT_GT(Count(pixels, Beam), 300) << "the beams show";
    EXPECT_GT(Count(pixels, Bar), 100) << "the bars show";
}

}  // namespace
