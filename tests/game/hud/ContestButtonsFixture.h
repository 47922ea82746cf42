#pragma once
// The mission's GUI scene with the HUD for the contest buttons: "empty" and "Gui_16_9" loaded on a
// 1280 x 720 screen over the shipped data, a main camera at (0, 1.6, 0) looking along +z, and the
// scene's HUD ("Hud"), whose contest results are recorded. The render system (null or OpenGL) is
// the test's own.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/core/CoreFixture.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/GuiHUD.h"

namespace test {

class ContestButtonsTest : public CoreTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    ~ContestButtonsTest() override {
        runtime.reset();
        render.reset();
        engine::RenderSystem::ResetGlobals();
    }

    // Over the render system in `render`, which the test sets up first. False (with the reason in
    // the log) when a scene does not load.
    bool BuildScene() {
        engine::Screen::SetResolution(kWidth, kHeight);
        if (!engine::SceneLoader::LoadSceneNow("empty")) return false;
        if (!engine::SceneLoader::LoadSceneNow("Gui_16_9", engine::LoadSceneMode::Additive)) return false;
        engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0.25f, 0.27f, 0.3f, 1.f));
        camera->SetFieldOfView(50.f);
        cameraObject.GetTransform().SetPosition({0.f, 1.6f, 0.f});
        engine::SceneObject* shipped = engine::SceneObject::Find("Hud");
        hud = shipped != nullptr ? shipped->GetComponent<game::GuiHUD>() : nullptr;
        if (hud == nullptr) {
            engine::PlatformLog::Error("ContestButtonsTest: the GUI scene has no HUD 'Hud'");
            return false;
        }
        StepFrames(3);  // the GUI platform and its layouts initialise
        hud->Show();
        return true;
    }

    void StartContest(const std::vector<engine::SceneObject*>& points) {
        hud->StartContest(points, [this](engine::SceneObject* object, game::HudContestResult result) {
            results.emplace_back(object, result);
        });
    }
    // Where a point shows on the screen: pixels, y up (as touches come).
    engine::Vector2 OnScreen(const engine::SceneObject& point) const {
        const engine::Vector3 p = camera->WorldToScreenPoint(point.GetTransform().Position());
        return {p.x, p.y};
    }
    // A tap: down in one frame, up in the next.
    void Tap(engine::Vector2 screen) {
        input->Touch(0, screen, engine::TouchPhase::Began);
        Step();
        input->Touch(0, screen, engine::TouchPhase::Ended);
        Step();
    }
    game::GUIBase_Widget* Button(int k) const { return hud->ContestButtons().ButtonWidget(k); }
    // Button k's rectangle holds the screen point (y up).
    bool Covers(int k, engine::Vector2 screen) const {
        const game::GUIBase_Widget* widget = Button(k);
        if (widget == nullptr) return false;
        int x = 0, y = 0, w = 0, h = 0;
        widget->GetScreenCoords(x, y, w, h);
        const float guiY = static_cast<float>(kHeight) - screen.y;
        return screen.x >= static_cast<float>(x) && screen.x <= static_cast<float>(x + w) &&
               guiY >= static_cast<float>(y) && guiY <= static_cast<float>(y + h);
    }
    const game::HudContest::Element& Element(int position) const {
        return hud->Contest().Elements()[static_cast<size_t>(position)];
    }

    std::optional<engine::RenderSystem> render;
    engine::Camera* camera = nullptr;
    game::GuiHUD* hud = nullptr;
    std::vector<std::pair<engine::SceneObject*, game::HudContestResult>> results;
};

}  // namespace test
