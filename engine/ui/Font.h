#pragma once
// A TrueType / OpenType font rasterised with FreeType at run time. Glyphs are rendered on first
// use, per pixel size, into one atlas texture per font (white, coverage in alpha) that texts draw
// from through "GUI/Text Shader". When the atlas is full it is emptied and refilled with what is
// asked for next; AtlasGeneration() then moves on, so texts lay themselves out again.
//
// Files live in data/Fonts ("<name>.ttf", ".otf" or ".ttc", face 0). data/Fonts/Fonts.json names,
// per font family, the file for each language code ("default" for the others):
//   { "Default": { "default": "DejaVuSans-Subset", "jpn": "WenQuanYiMicroHei-Subset", ... } }

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/Resource.h"
#include "engine/math/Vector2.h"

namespace engine {

class Material;
class Texture2D;

class Font final : public Resource {
public:
    static constexpr int kAtlasSize = 1024;   // pixels, square
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 256;

    struct Glyph {
        float advance = 0.f;   // pixels to the next pen position
        int width = 0;         // bitmap size, pixels
        int height = 0;
        int left = 0;          // bitmap's left edge from the pen, pixels
        int top = 0;           // bitmap's top edge above the baseline, pixels
        Vector2 uvMin;         // in the atlas
        Vector2 uvMax;
        bool present = false;  // false: the font lacks the character (its missing-glyph shape is drawn)
    };
    struct Metrics {
        float ascender = 0.f;   // pixels above the baseline
        float descender = 0.f;  // pixels below the baseline (negative)
        float lineHeight = 0.f; // baseline to baseline
    };

    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // data/Fonts/<name> with one of the suffixes; cached by name. Null (error logged) when the file
    // is missing or not a font.
    static std::shared_ptr<Font> Load(std::string_view name);
    // The file Fonts.json gives `family` for `languageCode` (else its "default"); a family that
    // Fonts.json lacks is loaded as a file name. Null (error logged) when nothing loads.
    static std::shared_ptr<Font> ForLanguage(std::string_view family, std::string_view languageCode);
    // A font from the bytes of a font file. Null (error logged, naming `name`) on bad data.
    static std::shared_ptr<Font> FromBytes(std::string name, std::string bytes);
    // Forgets the cached fonts and the family table (tests; data folder changes).
    static void ClearCache();

    const std::string& FontName() const { return m_name; }
    bool HasCharacter(char32_t c) const;
    // Renders the glyph into the atlas the first time; `pixelSize` is clamped to the limits above.
    const Glyph& GetGlyph(char32_t c, int pixelSize);
    const Metrics& GetMetrics(int pixelSize);

    const std::shared_ptr<Texture2D>& Atlas() const { return m_atlas; }
    // "GUI/Text Shader" showing the atlas; one per font.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    uint64_t AtlasGeneration() const { return m_generation; }
    // Hands new glyphs to the renderer (the canvas calls it after laying out its texts).
    void ApplyAtlas();

private:
    struct Face;
    Font(std::string name, std::string bytes, std::unique_ptr<Face> face);
    void SetPixelSize(int pixelSize);
    void ResetAtlas();
    bool Pack(int width, int height, int& x, int& y);

    std::string m_name;
    std::string m_bytes;  // FreeType reads the face from here for the font's lifetime
    std::unique_ptr<Face> m_face;
    int m_currentSize = 0;
    std::unordered_map<uint64_t, Glyph> m_glyphs;  // (pixel size << 32) | code point
    std::vector<std::pair<int, Metrics>> m_metrics;
    std::shared_ptr<Texture2D> m_atlas;
    std::shared_ptr<Material> m_material;
    uint64_t m_generation = 1;
    int m_penX = 0, m_penY = 0, m_rowHeight = 0;
    bool m_atlasChanged = false;
};

}  // namespace engine
