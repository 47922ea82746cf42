// Whole GUI scenes: a fixture scene fading and routing touches, checked through the null renderer,
// and the shipped in-mission GUI scene loaded additively.
#include <algorithm>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Time.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"

namespace test {
namespace {

using engine::RenderCallType;
using engine::TouchPhase;
using engine::Vector2;
using game::GUIBase_Callback;
using Fading = game::QVGuiManager::E_Fading;

class GuiSceneTest : public GuiTest {
protected:
    // The queues the UI camera drew in the last frame, in draw order.
    std::vector<int> DrawnQueues() {
        std::vector<int> queues;
        const engine::Camera* camera = manager->GetUiCamera();
        for (const engine::RenderCall* call : Backend().Of(RenderCallType::DrawMesh))
            if (call->camera == camera) queues.push_back(call->queue);
        return queues;
    }
    // One frame, recording only its draws.
    void DrawFrame(float seconds = 1.f / 60.f) {
        Backend().Clear();
        Step(seconds);
    }
    TestCallback& CallbackOf(const std::string& name) {
        return *engine::SceneObject::Find(name)->GetComponent<TestCallback>();
    }
    float FadeAlphaInMesh() const {
        const game::QVGuiRenderer& r = *manager->GetFadeRenderer();
        return static_cast<float>(
                   r.GetMesh()->Colors32()[static_cast<size_t>(4 * manager->GetFadeSprite()->Index())].a) /
               255.f;
    }
    // A tap (begin, then end) at a point in GUI space, a frame each.
    void Tap(int finger, Vector2 guiPos) {
        Touch(finger, guiPos, TouchPhase::Began);
        Step();
        Touch(finger, guiPos, TouchPhase::Ended);
        Step();
    }

    game::QVGuiManager* manager = nullptr;
};

TEST_F(GuiSceneTest, FixtureSceneFadesAndRoutesTouches) {
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("GuiFixture")) << log.Text();
    manager = game::QVGuiManager::Instance();
    ASSERT_NE(manager, nullptr);
    DrawFrame();
    ASSERT_EQ(log.ErrorCount(), 0) << log.Text();
    // Everything is hidden: only the fade renderer draws, opaque.
    EXPECT_EQ(DrawnQueues(), std::vector<int>{4000});
    EXPECT_EQ(manager->FadeState(), Fading::Black);
    EXPECT_FLOAT_EQ(FadeAlphaInMesh(), 1.f);

    // Game time is paused: the GUI runs on real time.
    engine::Time::SetTimeScale(0.f);
    manager->FadeIn();
    Step(0.1f);  // the fade starts at the end of this frame
    Step(0.5f);
    EXPECT_EQ(manager->FadeState(), Fading::IntoTransparent);
    EXPECT_NEAR(FadeAlphaInMesh(), 0.5f, 1.f / 255.f);
    Step(0.6f);
    EXPECT_EQ(manager->FadeState(), Fading::None);
    EXPECT_TRUE(manager->GetFadeSprite()->Hidden());

    manager->ShowPivot(manager->GetPivot("MenuPivot"), true);
    manager->ShowPivot(manager->GetPivot("HudPivot"), true);
    game::GUIBase_Layout* menu = manager->GetLayout("Menu_Layout");
    ASSERT_NE(menu, nullptr);
    Step(0.1f);
    EXPECT_TRUE(menu->IsPlayingAnimation());
    // The button sits at design (240, 160): screen (480, 320). Input waits for the in-animation.
    Tap(0, Vector2(480.f, 320.f));
    EXPECT_TRUE(CallbackOf("Button").received.empty());
    Step(0.5f);
    ASSERT_TRUE(menu->ShowDone());

    // One draw per material, queue and layout, by queue: Fire (layout 1, layer 0), Button (2, 2),
    // Decoration (2, 3), Panel (2, 5), then the fade renderer.
    DrawFrame();
    EXPECT_EQ(DrawnQueues(), (std::vector<int>{10, 22, 23, 25, 4000}));
    game::QVGuiRenderer* buttonRenderer =
        engine::SceneObject::Find("Button")->GetComponent<game::GUIBase_Widget>()->GetGuiRenderer();
    const engine::Vector3 upperLeft = buttonRenderer->GetMesh()->Vertices()[0];
    EXPECT_NEAR(upperLeft.x, -60.f, 1e-3f);  // 60 x 30 design units at scale 2, centred on the origin
    EXPECT_NEAR(upperLeft.y, 30.f, 1e-3f);

    Tap(0, Vector2(480.f, 320.f));  // both the button (layer 2) and the panel (layer 5) are under it
    EXPECT_EQ(CallbackOf("Button").received,
              (std::vector<GUIBase_Callback::E_CallbackType>{GUIBase_Callback::E_CT_ON_TOUCH_BEGIN,
                                                             GUIBase_Callback::E_CT_ON_TOUCH_END}));
    EXPECT_TRUE(CallbackOf("Panel").received.empty());
    Tap(1, Vector2(630.f, 320.f));  // the panel only
    EXPECT_EQ(CallbackOf("Panel").Count(GUIBase_Callback::E_CT_ON_TOUCH_END), 1);
    EXPECT_EQ(CallbackOf("Button").received.size(), 2u);
    Tap(2, Vector2(840.f, 520.f));  // the HUD's fire button, design (420, 260)
    EXPECT_EQ(CallbackOf("Fire").Count(GUIBase_Callback::E_CT_ON_TOUCH_END), 1);

    // Fade out over half a second, then hide the menu: its layout slides out for a quarter second
    // and its renderers stop drawing.
    manager->FadeOut(0.5f);
    Step(0.25f);
    EXPECT_EQ(manager->FadeState(), Fading::OutToBlack);
    EXPECT_NEAR(FadeAlphaInMesh(), 0.5f, 1.f / 255.f);
    Step(0.3f);
    EXPECT_EQ(manager->FadeState(), Fading::Black);
    manager->ShowPivot(manager->GetPivot("MenuPivot"), false);
    Step(0.1f);  // the layout's out-animation starts
    EXPECT_TRUE(menu->IsVisible());
    Step(0.2f);
    EXPECT_TRUE(menu->IsVisible());
    Step(0.1f);
    EXPECT_TRUE(menu->HideDone());
    DrawFrame();
    EXPECT_EQ(DrawnQueues(), (std::vector<int>{10, 4000}));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(GuiSceneTest, MissionGuiSceneLoadsAdditivelyAndReportsInitialised) {
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    {
        engine::LogCapture quiet;
        engine::ProjectSettings::Load();
    }
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("empty")) << log.Text();
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Gui_16_9", engine::LoadSceneMode::Additive)) << log.Text();
    ASSERT_NE(engine::SceneManager::FindScene("Gui_16_9"), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "empty");
    manager = game::QVGuiManager::Instance();
    ASSERT_NE(manager, nullptr);
    game::GUIBase_Platform* platform = manager->FindPlatform("Gui_16_9");
    ASSERT_NE(platform, nullptr);
    EXPECT_FALSE(platform->IsInitialized());
    StepFrames(3);
    EXPECT_TRUE(platform->IsInitialized());
    EXPECT_EQ(platform->GetTransform().Position(), engine::Vector3::Zero());

    // The fade resources belong to the shipped content; without them only their two messages may
    // appear.
    const bool fadeContent = engine::DataPath::Exists("Resources/Gui/FadeMaterial.material.json");
    if (fadeContent) {
        EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
        EXPECT_NE(manager->GetFadeSprite(), nullptr);
    } else {
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.level != engine::LogLevel::Error) continue;
            EXPECT_TRUE(entry.text.find("FadeMaterial") != std::string::npos) << entry.text;
        }
    }
}

}  // namespace
}  // namespace test
