#pragma once
// Base of the images a shader samples: Texture2D (pixels in memory) and RenderTexture (drawn into by
// a camera or a blit). Sizes in pixels. The GPU copy is the renderer's: it re-uploads when Version()
// moved since it last looked.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Resource.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

const char* FilterModeName(FilterMode mode);
std::optional<FilterMode> ParseFilterMode(std::string_view name);
const char* TextureWrapModeName(TextureWrapMode mode);
std::optional<TextureWrapMode> ParseTextureWrapMode(std::string_view name);

class Texture : public Resource {
public:
    ~Texture() override = default;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The name it was created or loaded with ("" when none).
    const std::string& TextureName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    FilterMode GetFilterMode() const { return m_filterMode; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(TextureWrapMode mode);
    // 0..16; values outside are clamped.
    int AnisoLevel() const { return m_anisoLevel; }
    void SetAnisoLevel(int level);

    uint64_t Version() const { return m_version; }

protected:
    Texture(int width, int height);
    void SetSize(int width, int height);
    void BumpVersion() { ++m_version; }

private:
    int m_width = 1;
    int m_height = 1;
    std::string m_name;
    FilterMode m_filterMode = FilterMode::Bilinear;
    TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
    int m_anisoLevel = 1;
    uint64_t m_version = 1;
};

}  // namespace engine
