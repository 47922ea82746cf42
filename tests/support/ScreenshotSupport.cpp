/*
 * Opens a hidden window, runs the OpenGL renderer over the shipped shaders and saves its screen as
 * a PNG for the screenshot fixtures. StartRendering hands out a reference to a backend that the
 * render system owns, so Shoot may use it only until StopRendering.
 */
#include "support/ScreenshotSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"

namespace test {

std::unique_ptr<engine::Window> ScreenshotSupport::OpenWindow(int width, int height, std::string& reason) {
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    options.resizable = false;
    return engine::Window::Open(options, &reason);
}

engine::GlRenderBackend& ScreenshotSupport::StartRendering(std::optional<engine::RenderSystem>& render) {
    engine::RenderSystem::ResetGlobals();
    engine::GlRenderBackendOptions options;
    options.shaderFolders = {std::filesystem::path(KORVANTH_DATA_DIR) / "Shaders"};
    auto backend = std::make_unique<engine::GlRenderBackend>(options);
    // Taken before the move below empties the pointer; the object itself stays where it is.
    engine::GlRenderBackend& gl = *backend;
    render.emplace(std::move(backend));
    return gl;
}

void ScreenshotSupport::StopRendering(std::optional<engine::RenderSystem>& render) {
    // The system is destroyed first, so the globals are reset only once it can no longer use them.
    render.reset();
    engine::RenderSystem::ResetGlobals();
}

std::vector<engine::Color32> ScreenshotSupport::Shoot(engine::GlRenderBackend& gl, const char* folderVariable,
                                                      const std::string& name, int& width, int& height) {
    namespace fs = std::filesystem;
    std::vector<engine::Color32> pixels;
    width = height = 0;
    EXPECT_TRUE(gl.ReadScreen(pixels, width, height));
    const char* folder = std::getenv(folderVariable);
    // An unset or empty variable falls back to the system's temporary folder.
    const fs::path dir = folder != nullptr && *folder != '\0' ? fs::path(folder) : fs::temp_directory_path();
    fs::create_directories(dir);
    EXPECT_TRUE(engine::Screenshot::WritePng((dir / name).string(), width, height, pixels));
    return pixels;
}

}  // namespace test
