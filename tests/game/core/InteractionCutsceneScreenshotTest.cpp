// A console's cutscene drawn by the OpenGL renderer: the level through the main camera (a grey
// wall), then, while the cutscene plays, the console through the cutscene's own camera (a yellow
// panel), then the wall again. Needs a display: under plain ctest it is skipped; the
// interaction_cutscene_screenshot test runs it under Xvfb and keeps the pictures
// (cutscene-*.png) in the folder KORVANTH_CUTSCENE_SCREENSHOTS names. A gate's cutscene likewise:
// its leaf, put at its start place, through the gate's camera, and the player's view again as soon
// as the cutscene is switched off midway.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/window/PrimitiveMesh.h"
#include "game/core/InteractionObjectCutscene.h"
#include "game/core/PlayCutsceneOnEvent.h"
#include "support/GlScreenshotFixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::SceneObject;

const Color kBackground{0.05f, 0.06f, 0.1f, 1.f};
const Color kWall{0.35f, 0.35f, 0.37f, 1.f};
const Color kPanel{0.95f, 0.8f, 0.1f, 1.f};

class InteractionCutsceneScreenshotTest : public test::GlScreenshotTest {
protected:
    static SceneObject& Quad(const std::string& name, engine::Vector3 at, engine::Vector3 size, Color color) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(at);
        auto& mesh = object.AddComponent<engine::PrimitiveMesh>();
        mesh.SetShape(engine::PrimitiveShape::Quad);
        mesh.SetSize(size);
        mesh.SetColor(color);
        mesh.Rebuild();
        auto material = engine::Material::Create("Sprites/Default");
        material->SetRenderQueue(engine::Shader::kGeometryQueue);
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        return object;
    }
    static SceneObject& CameraAt(const std::string& name, engine::Vector3 at, engine::Vector3 lookAt) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.GetTransform().LookAt(lookAt);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetFieldOfView(50.f);
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(kBackground);
        return object;
    }

    // The last frame as a PNG in the pictures folder; the share of its pixels near `color`.
    float Shoot(const std::string& name, Color color) {
        const std::vector<Color32> pixels = GlScreenshotTest::Shoot(name, "KORVANTH_CUTSCENE_SCREENSHOTS");
        const Color32 want = color.ToColor32();
        int near = 0;
        for (Color32 p : pixels)
            if (std::abs(p.r - want.r) + std::abs(p.g - want.g) + std::abs(p.b - want.b) < 30) ++near;
        return pixels.empty() ? 0.f : static_cast<float>(near) / static_cast<float>(pixels.size());
    }
};

TEST_F(InteractionCutsceneScreenshotTest, TheCutsceneShowsTheConsoleThroughItsOwnCamera) {
    // The wall ahead of the player's camera; the console's panel off to the side, behind it.
    Quad("Wall", {0.f, 1.5f, 4.f}, {3.f, 2.f, 1.f}, kWall);
    Quad("Panel", {20.f, 1.5f, 4.f}, {1.6f, 1.f, 1.f}, kPanel);
    SceneObject& main = CameraAt("Main Camera", {0.f, 1.5f, 0.f}, {0.f, 1.5f, 4.f});
    main.SetTag("MainCamera");
    SceneObject& shot = CameraAt("ConsoleCamera", {20.f, 1.5f, 1.5f}, {20.f, 1.5f, 4.f});
    shot.AddComponent<engine::Animation>();

    SceneObject& console = SceneObject::Create("Console");
    console.SetActive(false);
    auto& cutscene = console.AddComponent<game::InteractionObjectCutscene>();
    cutscene.CutsceneCamera = &shot;
    cutscene.CameraAnim = engine::AnimationClip::Create("ConsolePan", 1.f);
    cutscene.FadeInTime = cutscene.FadeOutTime = 0.f;
    console.SetActive(true);
    StepFrames(2);
    const float wallBefore = Shoot("cutscene-before.png", kWall);
    EXPECT_GT(wallBefore, 0.2f) << "the wall stands ahead of the player";
    EXPECT_LT(Shoot("cutscene-before.png", kPanel), 0.01f);

    cutscene.DoInteraction();
    StepFrames(3);
    const float panel = Shoot("cutscene-console.png", kPanel);
    EXPECT_GT(panel, 0.15f) << "the console's camera shows its panel";
    EXPECT_LT(Shoot("cutscene-console.png", kWall), 0.01f);

    StepFrames(60);
    ASSERT_TRUE(cutscene.IsInteractionFinished());
    EXPECT_NEAR(Shoot("cutscene-after.png", kWall), wallBefore, 0.01f) << "back to the player's view";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(InteractionCutsceneScreenshotTest, TheGateCutsceneShowsItsActorAndASwitchedOffOneCutsBack) {
    Quad("Wall", {0.f, 1.5f, 4.f}, {3.f, 2.f, 1.f}, kWall);
    SceneObject& leaf = Quad("GateLeaf", {40.f, 1.5f, 4.f}, {1.6f, 1.f, 1.f}, kPanel);
    leaf.AddComponent<engine::Animation>();
    SceneObject& start = SceneObject::Create("LeafStart");
    start.GetTransform().SetPosition({20.f, 1.5f, 4.f});
    SceneObject& main = CameraAt("Main Camera", {0.f, 1.5f, 0.f}, {0.f, 1.5f, 4.f});
    main.SetTag("MainCamera");
    SceneObject& shot = CameraAt("GateCamera", {20.f, 1.5f, 1.5f}, {20.f, 1.5f, 4.f});
    shot.AddComponent<engine::Animation>();

    SceneObject& gate = SceneObject::Create("GateCutscene");
    gate.SetActive(false);
    auto& cutscene = gate.AddComponent<game::PlayCutsceneOnEvent>();
    cutscene.CutsceneCamera = &shot;
    cutscene.CameraAnim = engine::AnimationClip::Create("GatePan", 2.f);
    cutscene.FadeInTime = cutscene.FadeOutTime = 0.f;
    cutscene.Actors.emplace_back(nullptr, &leaf, nullptr, &start.GetTransform(), nullptr);
    gate.SetActive(true);
    StepFrames(2);
    const float wallBefore = Shoot("gate-cutscene-before.png", kWall);
    EXPECT_GT(wallBefore, 0.2f);

    ASSERT_TRUE(cutscene.Play());
    StepFrames(3);
    EXPECT_GT(Shoot("gate-cutscene-leaf.png", kPanel), 0.15f) << "the gate's camera shows the leaf at its start place";
    EXPECT_LT(Shoot("gate-cutscene-leaf.png", kWall), 0.01f);

    gate.SetActive(false);  // cut short halfway through its 2 s clip
    StepFrames(2);
    EXPECT_NEAR(Shoot("gate-cutscene-cut.png", kWall), wallBefore, 0.01f) << "back to the player's view";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
