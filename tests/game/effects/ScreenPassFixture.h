#pragma once
// The full-screen passes' fixture: the shipped data (shaders), a 1280 x 720 screen, a render system
// over the null backend and a main camera at the origin looking along +z.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace test {

class ScreenPassTest : public EngineTest {
protected:
    ScreenPassTest() : m_previousRoot(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::Screen::SetResolution(1280, 720);
        auto backend = std::make_unique<engine::NullRenderBackend>();
        null = backend.get();
        render.emplace(std::move(backend));
    }
    ~ScreenPassTest() override {
        render.reset();  // before the runtime it hooks into
        engine::RenderSystem::ResetGlobals();
        engine::Resources::Clear();
        engine::DataPath::SetRoot(m_previousRoot);
    }

    engine::Camera& MakeMainCamera(const char* name = "MainCamera") {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.SetTag("MainCamera");
        return object.AddComponent<engine::Camera>();
    }

    std::optional<engine::RenderSystem> render;
    engine::NullRenderBackend* null = nullptr;
    std::filesystem::path m_previousRoot;
};

}  // namespace test
