#pragma once
// What the screenshot tests share: a hidden window with an OpenGL 3.3 context, opened once per
// test suite, and the pictures they keep as PNG files.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderSystem.h"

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

}  // namespace test
