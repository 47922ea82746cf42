#pragma once
// PNG files of rendered images (stb_image_write behind this interface).

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Screenshot {
public:
    // Writes `pixels` (width * height, the bottom row first, as the renderer reads them) to `path`
    // as an 8-bit RGBA PNG, top row first as PNG wants. `opaque` writes alpha 255 everywhere (what a
    // screen shows). False, with an error logged naming the path, when the size does not match or
    // the file cannot be written.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels,
                         bool opaque = true);
    // Whether this run draws a picture that CaptureScreen can save: a render system whose backend
    // is the OpenGL one. Headless runs (the null backend) have none.
    static bool ScreenAvailable();
    // Saves the last image drawn to the screen to `path` as a PNG, each pixel enlarged to
    // `superSize` x `superSize` (1..kMaxSuperSize; values outside are clamped). False without a
    // screen image (nothing logged: see ScreenAvailable) or when reading or writing fails (logged).
    static constexpr int kMaxSuperSize = 8;
    static bool CaptureScreen(const std::string& path, int superSize = 1);
};

}  // namespace engine
