// A shipped zombie drawn by the OpenGL renderer whole, then halfway through its dissolve with a
// coloured burning edge. Skipped without a display; CTest's agent_dissolve_screenshot runs it under
// Xvfb and keeps the pictures (KORVANTH_AGENT_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CharactersFixture.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Screenshot.h"
#include "game/characters/AgentHuman.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;
using engine::SceneObject;

constexpr char kFolder[] = "KORVANTH_AGENT_SCREENSHOTS";

// Sorts a screenshot's pixels by colour. The two tests can't both match one pixel, since blue must
// be above 200 for one and below 60 for the other.
class AgentDissolveScreenshotTest : public test::ScreenshotTest<test::CharactersTest, kFolder> {
protected:
    // Matches the camera's pure blue clear colour with some tolerance. The camera's background and
    // these limits have to change together.
    static bool Backdrop(Color32 c) { return c.b > 200 && c.r < 40 && c.g < 40; }
    static bool Edge(Color32 c) { return c.g > 200 && c.r < 60 && c.b < 60; }
    static int Count(const std::vector<Color32>& pixels, bool (*test)(Color32)) {
        int n = 0;
        for (Color32 c : pixels) n += test(c) ? 1 : 0;
        return n;
    }
};

TEST_F(AgentDissolveScreenshotTest, AZombieDissolvesWithAGlowingEdge) {
    const auto prefab = engine::Resources::Load<engine::Prefab>("Zombies/Walker1_1");
    ASSERT_NE(prefab, nullptr) << log.Text();
    // Unrotated at the origin, the zombie faces +z, towards the camera placed at z = 3.2.
    SceneObject& zombie = engine::Instantiate(*prefab, {0.f, 0.f, 0.f}, engine::Quaternion::Identity());
    auto* agent = zombie.GetComponent<game::AgentHuman>();
    ASSERT_NE(agent, nullptr);
    ASSERT_NE(agent->Renderer(), nullptr) << "the template's model has no skinned renderer";

    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.f, 0.f, 1.f, 1.f});
    camera.SetFieldOfView(40.f);
    cameraObject.GetTransform().SetPosition({0.f, 1.f, 3.2f});
    cameraObject.GetTransform().LookAt({0.f, 0.95f, 0.f});

    StepFrames(3);
    const std::vector<Color32> whole = Shoot("agent-whole.png");
    // The model is whatever isn't backdrop, so glowing edge pixels count as part of it too.
    const int wholeModel = kWidth * kHeight - Count(whole, Backdrop);
    EXPECT_GT(wholeModel, kWidth * kHeight / 20) << "the zombie fills a good part of the picture";
    // With no green on the intact zombie, green found in the next picture must come from the
    // dissolve.
    EXPECT_EQ(Count(whole, Edge), 0);

    // Halfway through a 2 s dissolve, the alien gun's green on the burning edge.
    agent->FadeoutMaterial = engine::Material::Create("Mannequin/Dissolve");
    // Pure green, so that Edge recognises it and Backdrop doesn't.
    agent->FadeoutOverride = {true, {0.f, 1.f, 0.f, 1.f}};
    // The start time is passed negated and lies one second back: at a level time of 5 s the
    // argument is -4.
    agent->SetFadeoutMaterial(-(engine::Time::TimeSinceLevelLoad() - 1.f), 0.f, 2.f);
    StepFrames(1);
    const std::vector<Color32> half = Shoot("agent-dissolving.png");
    const int halfModel = kWidth * kHeight - Count(half, Backdrop);
    // The limits scale with the first picture: of 10000 model pixels, between 2000 and 8000 must
    // remain, with more than 200 of them green.
    EXPECT_LT(halfModel, wholeModel * 8 / 10) << "holes are eaten through the body";
    EXPECT_GT(halfModel, wholeModel / 5) << "but half of it is still there";
    EXPECT_GT(Count(half, Edge), wholeModel / 50) << "the edge glows in the override colour";

    // Past its end nothing of the zombie is drawn.
    StepFrames(75);
    const std::vector<Color32> gone = Shoot("agent-gone.png");
    // An exact match is required, so even a single leftover body or edge pixel fails.
    EXPECT_EQ(Count(gone, Backdrop), kWidth * kHeight);
}

}  // namespace
