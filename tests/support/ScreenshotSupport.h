#pragma once
// What the screenshot tests share: a hidden window with an OpenGL 3.3 context, opened once per
// test suite, and the pictures they keep as PNG files.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class GlRenderBackend;
class Window;
}  // namespace engine

namespace test {

struct ScreenshotSupport {
    // Null, with `reason`, when there is no display.
    static std::unique_ptr<engine::Window> OpenWindow(int width, int height, std::string& reason);
    // The last frame `gl` drew, bottom row first, written to `name` in the folder the environment
    // variable `folderVariable` names (the temporary folder when it is unset). Size in `width`,
    // `height`; failures are test failures.
    static std::vector<engine::Color32> Shoot(engine::GlRenderBackend& gl, const char* folderVariable,
                                              const std::string& name, int& width, int& height);
};

}  // namespace test
