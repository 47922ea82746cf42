/*
 * Decodes an image file held in memory into RGBA8 pixels. Decode() checks the input length, then
 * the header's format and size, and only then decodes the pixels and copies them out with the rows
 * reversed. Each failure returns nullopt, after writing its reason to `error` when the caller gave
 * one.
 */
#include "engine/render/ImageDecoder.h"

#include <climits>
#include <cstring>

// The only translation unit with the decoder's implementation; static linkage keeps it apart from
// any other copy linked into the program.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#include <stb_image.h>

namespace engine {

namespace {
// Larger images are refused rather than risking memory on a damaged header.
constexpr int kMaxSide = 16384;
static_assert(sizeof(Color32) == 4, "pixels are copied as RGBA bytes");
}  // namespace

std::optional<DecodedImage> ImageDecoder::Decode(const std::string& bytes, std::string* error) {
    // stb_image takes the length as an int, so anything above INT_MAX must be refused before the
    // cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        if (error) *error = bytes.empty() ? "the file is empty" : "the file is too large";
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads the header without decoding pixels, so the size limit is applied before the large
    // allocations. At the limit, 16384 x 16384 x 4 bytes is 1 GiB for each buffer.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        if (error) *error = std::string("not a PNG, JPEG or TGA image (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        if (error) *error = "image size " + std::to_string(width) + " x " + std::to_string(height) + " is out of range";
        return std::nullopt;
    }
    // The final 4 asks for RGBA whatever the file holds; `channels` still receives the file's own
    // count and is not used for the copy.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        if (error) *error = std::string("the image data is damaged (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    DecodedImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Files store the top row first.
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 reads file row 2 and output row 2 reads file row 0.
        const stbi_uc* row = pixels + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        std::memcpy(&image.pixels[static_cast<size_t>(y) * static_cast<size_t>(width)], row,
                    static_cast<size_t>(width) * 4);
    }
    stbi_image_free(pixels);
    return image;
}

}  // namespace engine
