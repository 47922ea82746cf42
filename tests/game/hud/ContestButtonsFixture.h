#pragma once
// The mission's GUI scene with the HUD for the contest buttons: "empty" and "Gui_16_9" loaded on a
// 1280 x 720 screen over the shipped data, a main camera at (0, 1.6, 0) looking along +z, and the
// scene's HUD ("Hud"), initialised for a mission that never runs (its object stays inactive) and
// shown, whose contest results are recorded. The render system (null or OpenGL) is the test's own.

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/core/CoreFixture.h"
#include "game/core/Mission.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/ContestButton.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/HudWidgets.h"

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
    // the log) when a scene does not load. With `init` false the hub is neither initialised nor
    // shown (the test puts its own controllers in first).
    bool BuildScene(bool init = true) {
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
        if (init) InitHud();
        return true;
    }
    void InitHud() {
        engine::SceneObject& stub = engine::SceneObject::Create("MissionStub");
        stub.SetActive(false);
        mission = &stub.AddComponent<game::Mission>();
        hud->Init(*mission);
        hud->Show();
        Step();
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
    game::GUIBase_Widget* Button(int k) const { return hud->Contest().ButtonWidget(k); }
    game::ContestButton* View(int k) const { return hud->Contest().View(k); }
    // Button k's view is on screen.
    bool Shown(int k) const { return View(k) != nullptr && View(k)->Owner().ActiveInHierarchy(); }
    // Button k's view and its own-GUI button both stand at the screen point (y up), within a pixel.
    bool StandsAt(int k, engine::Vector2 screen) const {
        const game::GUIBase_Widget* widget = Button(k);
        const game::ContestButton* view = View(k);
        if (widget == nullptr || view == nullptr) return false;
        const engine::Vector3 gui = widget->GetTransform().Position();
        const engine::Vector2 seen = game::HudWidgets::ScreenPosition(view->Owner());
        const float guiY = static_cast<float>(kHeight) - screen.y;
        return std::abs(gui.x - screen.x) < 1.f && std::abs(gui.y - guiY) < 1.f && std::abs(seen.x - screen.x) < 1.f &&
               std::abs(seen.y - screen.y) < 1.f;
    }
    const game::HudContest::Element& Element(int position) const {
        return hud->Contest().Elements()[static_cast<size_t>(position)];
    }

    std::optional<engine::RenderSystem> render;
    game::Mission* mission = nullptr;
    engine::Camera* camera = nullptr;
    game::GuiHUD* hud = nullptr;
    std::vector<std::pair<engine::SceneObject*, game::HudContestResult>> results;
};

}  // namespace test
