#pragma once
// A CoreTest drawn for real: a hidden 1280 x 720 window (opened once per test suite; every test is
// skipped without a display), the OpenGL renderer over the shipped shaders, the immediate GUI, and
// a main camera clearing to a dark slate.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "game/core/CoreFixture.h"
#include "support/ScreenshotSupport.h"

namespace test {

class GuiWindowTest : public CoreTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;  // the desktop profile's screen

    static void SetUpTestSuite() { s_window = ScreenshotSupport::OpenWindow(kWidth, kHeight, s_reason); }
    static void TearDownTestSuite() { s_window.reset(); }

    void SetUp() override {
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        engine::Screen::SetResolution(kWidth, kHeight);
        gl = &ScreenshotSupport::StartRendering(render);
        gui.emplace();
        engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetBackgroundColor(engine::Color(0.1f, 0.12f, 0.16f, 1.f));
    }
    void TearDown() override {
        if (!s_window) return;
        runtime.reset();
        gui.reset();
        ScreenshotSupport::StopRendering(render);
    }

    static engine::Color32 At(const std::vector<engine::Color32>& pixels, int x, int y) {  // GUI (x, y), y from the top
        return pixels[static_cast<size_t>((kHeight - 1 - y) * kWidth + x)];
    }

    static inline std::unique_ptr<engine::Window> s_window;
    static inline std::string s_reason;
    engine::GlRenderBackend* gl = nullptr;
    std::optional<engine::RenderSystem> render;
    std::optional<engine::ImmediateGuiContext> gui;
};

}  // namespace test
