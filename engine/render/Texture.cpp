/*
 * Holds the size and sampling settings shared by textures and converts the filter and wrap modes
 * to and from their names. Every setter here bumps the version, even when the value is unchanged.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

const char* FilterModeName(FilterMode mode) {
    switch (mode) {
        case FilterMode::Point: return "Point";
        case FilterMode::Bilinear: return "Bilinear";
        case FilterMode::Trilinear: return "Trilinear";
    }
    return "Bilinear";
}

std::optional<FilterMode> ParseFilterMode(std::string_view name) {
    // Compares against FilterModeName, so both directions share one set of spellings. The match is
    // exact and case-sensitive.
    for (FilterMode mode : {FilterMode::Point, FilterMode::Bilinear, FilterMode::Trilinear})
        if (name == FilterModeName(mode)) return mode;
    return std::nullopt;
}

const char* TextureWrapModeName(TextureWrapMode mode) {
    return mode == TextureWrapMode::Clamp ? "Clamp" : "Repeat";
}

std::optional<TextureWrapMode> ParseTextureWrapMode(std::string_view name) {
    if (name == "Repeat") return TextureWrapMode::Repeat;
    if (name == "Clamp") return TextureWrapMode::Clamp;
    return std::nullopt;
}

// Going through SetSize applies the minimum size and moves the version from 1 to 2.
Texture::Texture(int width, int height) { SetSize(width, height); }

void Texture::SetSize(int width, int height) {
    // Zero or negative sizes become 1, so neither side is ever empty.
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    BumpVersion();
}

void Texture::SetFilterMode(FilterMode mode) {
    m_filterMode = mode;
    BumpVersion();
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    m_wrapMode = mode;
    BumpVersion();
}

void Texture::SetAnisoLevel(int level) {
    m_anisoLevel = std::clamp(level, 0, 16);
    BumpVersion();
}

}  // namespace engine
