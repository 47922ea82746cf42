#pragma once
// What the screenshot tests share: a hidden window with an OpenGL 3.3 context, opened once per
// test suite, and the pictures they keep as PNG files.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"

namespace engine {
class GlRenderBackend;
class Window;
}  // namespace engine

namespace test {

struct ScreenshotSupport {
    // Null, with `reason`, when there is no display.
    static std::unique_ptr<engine::Window> OpenWindow(int width, int height, std::string& reason);
    // Puts into `render` a render system drawing with OpenGL from the shipped shaders (the render
    // globals reset first); its backend. StopRendering drops it and resets the globals again.
    static engine::GlRenderBackend& StartRendering(std::optional<engine::RenderSystem>& render);
    static void StopRendering(std::optional<engine::RenderSystem>& render);
    // The last frame `gl` drew, bottom row first, written to `name` in the folder the environment
    // variable `folderVariable` names (the temporary folder when it is unset). Size in `width`,
    // `height`; failures are test failures.
    static std::vector<engine::Color32> Shoot(engine::GlRenderBackend& gl, const char* folderVariable,
                                              const std::string& name, int& width, int& height);
};

// A screenshot test's fixture on top of `Base`: a hidden window of the desktop profile's screen
// (1280 x 720) per suite, an OpenGL render system per test (skipped without a display), and Shoot,
// which keeps the last frame as a PNG in the folder `FolderVariable` names.
template <class Base, const char* FolderVariable>
class ScreenshotTest : public Base {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    static void SetUpTestSuite() { s_window = ScreenshotSupport::OpenWindow(kWidth, kHeight, s_reason); }
    static void TearDownTestSuite() { s_window.reset(); }
    void SetUp() override {
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        gl = &ScreenshotSupport::StartRendering(render);
    }
    void TearDown() override {
        if (s_window) ScreenshotSupport::StopRendering(render);
    }
    // The last frame, bottom row first.
    std::vector<engine::Color32> Shoot(const std::string& name) {
        int width = 0, height = 0;
        std::vector<engine::Color32> pixels = ScreenshotSupport::Shoot(*gl, FolderVariable, name, width, height);
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        return pixels;
    }

    // Pixels that differ (by more than 30 over the three channels) between two pictures in a box of
    // the picture, in pixels from the bottom left; the box is clipped to the picture.
    static int Changed(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b, int x0, int y0,
                       int x1, int y1) {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(kHeight, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(kWidth, x1); ++x) {
                const engine::Color32 p = a[static_cast<size_t>(y * kWidth + x)],
                                      q = b[static_cast<size_t>(y * kWidth + x)];
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30 ? 1 : 0;
            }
        return n;
    }

    static inline std::unique_ptr<engine::Window> s_window;
    static inline std::string s_reason;
    engine::GlRenderBackend* gl = nullptr;
    std::optional<engine::RenderSystem> render;
};

}  // namespace test
