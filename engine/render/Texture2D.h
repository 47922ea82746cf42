#pragma once
// A 2D image with its pixels in memory (RGBA8), built in code or loaded through Resources from
// ".png", ".jpg" and ".tga" files, or described without pixels by a ".texture.json" file for
// content that has no image yet:
//   { "width": 256, "height": 128, "format": "RGBA32", "filterMode": "Bilinear", "wrapMode": "Clamp",
//     "mipmap": false }                  all optional; width and height default to 1
// Pixel (0, 0) is the lower left corner. Changes through SetPixel reach the renderer at Apply().

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { RGBA32, RGB24, Alpha8 };

const char* TextureFormatName(TextureFormat format);
std::optional<TextureFormat> ParseTextureFormat(std::string_view name);

class Texture2D final : public Texture {
public:
    // Opaque white pixels. Sizes below 1 count as 1.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmap = false);
    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                             bool mipmap = false);

    TextureFormat Format() const { return m_format; }
    bool MipMap() const { return m_mipmap; }

    // False for a described texture that was never written to: its pixels read as opaque white
    // and no memory is held for them.
    bool HasPixels() const { return !m_pixels.empty(); }
    // Width * Height pixels, bottom row first; empty when !HasPixels().
    const std::vector<Color32>& Pixels32() const { return m_pixels; }

    // Coordinates outside the image wrap or clamp by the wrap mode.
    Color GetPixel(int x, int y) const;
    // u, v in [0, 1] across the image, bilinear between pixel centres, wrapped like GetPixel.
    Color GetPixelBilinear(float u, float v) const;
    // Outside the image: ignored.
    void SetPixel(int x, int y, Color color);
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // `pixels` must hold Width() * Height() values; otherwise an error is logged and nothing changes.
    bool SetPixels(const std::vector<Color>& pixels);
    bool SetPixels32(std::vector<Color32> pixels);
    // Hands the pixel changes to the renderer.
    void Apply();
    // True when pixels were set since the last Apply().
    bool HasPendingChanges() const { return m_pending; }
    // New size with opaque white pixels.
    void Resize(int width, int height);
    // Replaces size and pixels with the decoded image (PNG, JPEG, TGA); false and an error logged
    // (naming `sourceName`) on bad data, the texture unchanged.
    bool LoadImage(const std::string& bytes, std::string_view sourceName = "image data");

    // Loaders. Null (logged, naming `path`) on bad data.
    static std::shared_ptr<Texture2D> FromImage(std::string_view path, const std::string& bytes);
    static std::shared_ptr<Texture2D> FromDescription(std::string_view path, const std::string& bytes);

    // Shared 4 x 4 textures for shader defaults: "white", "black", "gray" (or "grey"), "bump"
    // (flat normal, 0.5 0.5 1), "red". Null for other names.
    static std::shared_ptr<Texture2D> BuiltIn(std::string_view name);
    static std::shared_ptr<Texture2D> WhiteTexture() { return BuiltIn("white"); }
    static std::shared_ptr<Texture2D> BlackTexture() { return BuiltIn("black"); }

private:
    size_t Index(int x, int y) const;
    void EnsurePixels();

    TextureFormat m_format = TextureFormat::RGBA32;
    bool m_mipmap = false;
    bool m_pending = false;
    std::vector<Color32> m_pixels;
};

}  // namespace engine
