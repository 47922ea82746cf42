#pragma once
// A fixture for pictures drawn by the OpenGL renderer: the shared hidden window, once per suite
// (every test of the suite is skipped without a display), the OpenGL backend over the shipped
// shaders with data/ as the data root and a fixed screen size, and Shoot(), which keeps the last
// frame as a PNG (ScreenshotSupport).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "support/EngineFixture.h"
#include "support/ScreenshotSupport.h"

namespace test {

class GlScreenshotTest : public EngineTest {
protected:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    static void SetUpTestSuite() { s_window = ScreenshotSupport::OpenWindow(kWidth, kHeight, s_reason); }
    static void TearDownTestSuite() { s_window.reset(); }

    void SetUp() override {
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        m_previousRoot = engine::DataPath::Root();
        engine::Resources::Clear();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::Screen::SetResolution(kWidth, kHeight);
        gl = &ScreenshotSupport::StartRendering(render);
    }
    void TearDown() override {
        if (!s_window) return;
        runtime.reset();  // the scene goes before the renderer it draws with
        ScreenshotSupport::StopRendering(render);
        engine::Screen::Reset();
        engine::Resources::Clear();
        engine::DataPath::SetRoot(m_previousRoot);
    }

    // The last frame, bottom row first, also written as `name` into the folder `folderVariable` names.
    std::vector<engine::Color32> Shoot(const std::string& name, const char* folderVariable) {
        int width = 0, height = 0;
        std::vector<engine::Color32> pixels =
            ScreenshotSupport::Shoot(*gl, folderVariable, name, width, height);
        EXPECT_GT(width, 0);
        EXPECT_GT(height, 0);
        return pixels;
    }

    static inline std::unique_ptr<engine::Window> s_window;
    static inline std::string s_reason;
    engine::GlRenderBackend* gl = nullptr;
    std::optional<engine::RenderSystem> render;
    std::filesystem::path m_previousRoot;
};

}  // namespace test
