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

std::vector<engine::Color32> ScreenshotSupport::Shoot(engine::GlRenderBackend& gl, const char* folderVariable,
                                                      const std::string& name, int& width, int& height) {
    namespace fs = std::filesystem;
    std::vector<engine::Color32> pixels;
    width = height = 0;
    EXPECT_TRUE(gl.ReadScreen(pixels, width, height));
    const char* folder = std::getenv(folderVariable);
    const fs::path dir = folder != nullptr && *folder != '\0' ? fs::path(folder) : fs::temp_directory_path();
    fs::create_directories(dir);
    EXPECT_TRUE(engine::Screenshot::WritePng((dir / name).string(), width, height, pixels));
    return pixels;
}

}  // namespace test
