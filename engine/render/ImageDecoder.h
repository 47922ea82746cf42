#pragma once
// PNG, JPEG and TGA files to RGBA8 pixels (stb_image behind this interface).

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    // width * height pixels, the bottom row first (texture coordinates start at the lower left).
    std::vector<Color32> pixels;
};

class ImageDecoder {
public:
    // Nullopt for data that is not a readable image of those formats; `error` (when given) then
    // says why.
    static std::optional<DecodedImage> Decode(const std::string& bytes, std::string* error = nullptr);
};

}  // namespace engine
