#pragma once
// A runtime with the null renderer, scripted input, an 800 x 480 screen, the shipped data folder
// (fonts) and an event system; helpers to build UI objects and to tap and drag.

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/data/SceneDocument.h"
#include "engine/core/Transform.h"
#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace test {

class UiTest : public EngineTest {
protected:
    static constexpr int kScreenWidth = 800;
    static constexpr int kScreenHeight = 480;

    UiTest() {
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::RenderSystem::ResetGlobals();
        engine::Screen::SetResolution(kScreenWidth, kScreenHeight);
        auto backend = std::make_unique<engine::NullRenderBackend>();
        null = backend.get();
        render.emplace(std::move(backend));
        input = &engine::ScriptedInput::Install();
        engine::SceneObject& es = engine::SceneObject::Create("EventSystem");
        events = &es.AddComponent<engine::EventSystem>();
    }
    ~UiTest() override {
        engine::Input::SetBackend(nullptr);
        render.reset();
        engine::RenderSystem::ResetGlobals();
        engine::Resources::Clear();
        engine::Font::ClearCache();
        engine::Graphic::ReleaseUnusedMaterials();
    }

    // An overlay canvas on layer 5 filling the screen (one unit per pixel unless a reference
    // resolution is given).
    engine::Canvas& MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
        engine::SceneObject& object = engine::SceneObject::Create(std::move(name));
        object.SetLayer(5);
        engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    // A child with a RectTransform of `size` at `position` (anchored at the parent's centre).
    static engine::RectTransform& MakeRect(engine::Component& parent, std::string name, engine::Vector2 position,
                                           engine::Vector2 size) {
        engine::SceneObject& object = engine::SceneObject::Create(std::move(name));
        object.SetLayer(parent.Owner().Layer());
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    template <class T>
    static T& MakeGraphic(engine::Component& parent, std::string name, engine::Vector2 position, engine::Vector2 size) {
        engine::RectTransform& rect = MakeRect(parent, std::move(name), position, size);
        return rect.Owner().AddComponent<T>();
    }

    // Screen point of a canvas-centre-relative position on an unscaled overlay canvas.
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) {
        return {canvasPoint.x + kScreenWidth * 0.5f, canvasPoint.y + kScreenHeight * 0.5f};
    }

    // The root objects of a scene file of tests/data (e.g. "ui/Scenes/UiDemo.json") made in the
    // active scene; empty (and a failure) when it does not parse.
    static std::vector<engine::SceneObject*> LoadTestScene(const std::string& path) {
        std::ifstream in(std::string(KORVANTH_TEST_DATA_DIR) + "/" + path);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto document = engine::SceneDocument::Parse(text.str(), path, engine::SceneDocument::Form::Scene, error);
        if (!document) {
            ADD_FAILURE() << path << ": " << error;
            return {};
        }
        return document->Instantiate(engine::SceneManager::ActiveScene(), {});
    }

    void Tap(engine::Vector2 screen, int finger = 0) {
        input->Touch(finger, screen, engine::TouchPhase::Began);
        Step();
        input->Touch(finger, screen, engine::TouchPhase::Ended);
        Step();
    }

    engine::NullRenderBackend* null = nullptr;
    std::optional<engine::RenderSystem> render;
    engine::ScriptedInput* input = nullptr;
    engine::EventSystem* events = nullptr;
};

}  // namespace test
