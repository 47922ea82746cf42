#include "engine/window/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <cstring>

#include "engine/core/PlatformLog.h"

namespace engine {

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels, bool opaque) {
    if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        PlatformLog::Error("Screenshot::WritePng() ... '" + path + "': " + std::to_string(pixels.size()) +
                           " pixels do not make a " + std::to_string(width) + " x " + std::to_string(height) + " image");
        return false;
    }
    const size_t row = static_cast<size_t>(width);
    std::vector<Color32> flipped(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * row], &pixels[static_cast<size_t>(height - 1 - y) * row],
                    row * sizeof(Color32));
    if (opaque)
        for (Color32& c : flipped) c.a = 255;
    const int ok = stbi_write_png(path.c_str(), width, height, 4, flipped.data(), width * static_cast<int>(sizeof(Color32)));
    if (ok == 0) {
        PlatformLog::Error("Screenshot::WritePng() ... '" + path + "' could not be written (check that its folder exists and is writable)");
        return false;
    }
    return true;
}

}  // namespace engine
