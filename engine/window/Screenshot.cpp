/*
 * Writes pixels to PNG files and captures the screen through the current render system's GL
 * backend. CaptureScreen reads the pixels, enlarges them if asked and ends in WritePng, which
 * turns the bottom-first rows over. A failure at one of these steps comes back as false.
 */
#include "engine/window/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <cstring>

#include <algorithm>

#include "engine/core/PlatformLog.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"

namespace engine {

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels, bool opaque) {
    // The sides are tested first, since a negative one would turn huge as size_t; multiplying as
    // size_t keeps a large image from overflowing int.
    if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        PlatformLog::Error("Screenshot::WritePng() ... '" + path + "': " + std::to_string(pixels.size()) +
                           " pixels do not make a " + std::to_string(width) + " x " + std::to_string(height) + " image");
        return false;
    }
    const size_t row = static_cast<size_t>(width);
    std::vector<Color32> flipped(pixels.size());
    // PNG stores the top row first: with height 3, rows 0, 1, 2 are taken from rows 2, 1, 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * row], &pixels[static_cast<size_t>(height - 1 - y) * row],
                    row * sizeof(Color32));
    // Alpha below 255 would leave the picture partly see-through.
    if (opaque)
        for (Color32& c : flipped) c.a = 255;
    // The last argument is the length of a row in bytes, not pixels.
    const int ok = stbi_write_png(path.c_str(), width, height, 4, flipped.data(), width * static_cast<int>(sizeof(Color32)));
    if (ok == 0) {
        PlatformLog::Error("Screenshot::WritePng() ... '" + path + "' could not be written (check that its folder exists and is writable)");
        return false;
    }
    return true;
}

namespace {

GlRenderBackend* ScreenBackend() {
    // Callers must test for null: there may be no render system yet.
    RenderSystem* render = RenderSystem::Current();
    return render != nullptr ? render->BackendAs<GlRenderBackend>() : nullptr;
}

// Each pixel becomes a factor x factor block; rows stay bottom first.
std::vector<Color32> Enlarge(const std::vector<Color32>& pixels, int width, int height, int factor) {
    const size_t outWidth = static_cast<size_t>(width) * static_cast<size_t>(factor);
    std::vector<Color32> out(outWidth * static_cast<size_t>(height) * static_cast<size_t>(factor));
    for (int y = 0; y < height * factor; ++y) {
        // Integer division repeats rows: with factor 2, output rows 0 and 1 read source row 0,
        // rows 2 and 3 source row 1. Columns work the same way.
        const Color32* source = &pixels[static_cast<size_t>(y / factor) * static_cast<size_t>(width)];
        Color32* row = &out[static_cast<size_t>(y) * outWidth];
        for (size_t x = 0; x < outWidth; ++x) row[x] = source[x / static_cast<size_t>(factor)];
    }
    return out;
}

}  // namespace

bool Screenshot::ScreenAvailable() { return ScreenBackend() != nullptr; }

bool Screenshot::CaptureScreen(const std::string& path, int superSize) {
    GlRenderBackend* gl = ScreenBackend();
    if (gl == nullptr) return false;
    std::vector<Color32> pixels;
    int width = 0, height = 0;
    if (!gl->ReadScreen(pixels, width, height)) return false;
    // A superSize of 0 or less counts as 1, which writes the pixels as read, without the enlarged
    // copy.
    const int factor = std::clamp(superSize, 1, kMaxSuperSize);
    if (factor == 1) return WritePng(path, width, height, pixels);
    return WritePng(path, width * factor, height * factor, Enlarge(pixels, width, height, factor));
}

}  // namespace engine
