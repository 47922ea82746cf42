/*
 * Opens font files through FreeType and draws their characters, on first request, into one atlas
 * texture per font. Load finds a file and FromBytes opens it; ForLanguage first picks the file
 * name from a JSON family table. GetGlyph and GetMetrics share one FreeType face, which has a
 * single active size at a time. New glyphs reach the renderer through ApplyAtlas. Emptying a full
 * atlas makes earlier glyph references and texture coordinates stale, which the generation counter
 * signals.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/PlatformLog.h"
#include "engine/data/DataPath.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

constexpr int kGlyphPadding = 1;  // pixels of empty atlas around each glyph, against bleeding
constexpr const char* kFontFolder = "Fonts/";
constexpr const char* kFamiliesFile = "Fonts/Fonts.json";
constexpr const char* kSuffixes[] = {".ttf", ".otf", ".ttc"};

// Started once, on first use. A failed start is kept as null and not tried again.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            PlatformLog::Error("Font::Library() ... FreeType did not start; no text can be drawn");
            return static_cast<FT_Library>(nullptr);
        }
        return made;
    }();
    return library;
}

// Weak pointers, so the cache does not keep a font alive once its last user lets go.
std::map<std::string, std::weak_ptr<Font>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<Font>, std::less<>> cache;
    return cache;
}

struct Families {
    bool loaded = false;
    nlohmann::json table;
};
Families& FamilyTable() {
    static Families families;
    return families;
}

}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

// The face arrives unopened: FromBytes opens it once the bytes have reached their final address in
// m_bytes.
Font::Font(std::string name, std::string bytes, std::unique_ptr<Face> face)
    : m_name(std::move(name)), m_bytes(std::move(bytes)), m_face(std::move(face)) {
    m_atlas = Texture2D::Create(kAtlasSize, kAtlasSize);
    m_atlas->SetName("Font atlas " + m_name);
    m_atlas->SetFilterMode(FilterMode::Bilinear);
    m_atlas->SetWrapMode(TextureWrapMode::Clamp);
    m_material = Material::Create("GUI/Text Shader");
    m_material->SetName("UI text " + m_name);
    m_material->SetMainTexture(m_atlas);
    ResetAtlas();
    ApplyAtlas();
}

// Defined here, where Face is complete. Members go in reverse order of declaration, so m_face
// closes before the m_bytes it reads from are freed.
Font::~Font() = default;

std::shared_ptr<Font> Font::FromBytes(std::string name, std::string bytes) {
    FT_Library library = Library();
    if (!library) return nullptr;
    // FreeType reads the face from the buffer for as long as it is open: the font holds the bytes.
    auto font = std::shared_ptr<Font>(new Font(std::move(name), std::move(bytes), std::make_unique<Face>()));
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font->m_bytes.data()),
                           static_cast<FT_Long>(font->m_bytes.size()), 0, &font->m_face->face) != 0 ||
        font->m_face->face == nullptr) {
        font->m_face->face = nullptr;
        PlatformLog::Error("Font::FromBytes() ... '" + font->m_name + "' is not a font FreeType can read; no font is made");
        return nullptr;
    }
    FT_Select_Charmap(font->m_face->face, FT_ENCODING_UNICODE);
    return font;
}

std::shared_ptr<Font> Font::Load(std::string_view name) {
    auto& cache = Cache();
    // An entry whose font is gone fails to lock; the load then goes on and overwrites it.
    if (auto it = cache.find(name); it != cache.end())
        if (auto font = it->second.lock()) return font;
    // The first existing file decides: a .ttf hides an .otf of the same name, and if it cannot be
    // read or opened no further suffix is tried.
    for (const char* suffix : kSuffixes) {
        const std::string relative = std::string(kFontFolder) + std::string(name) + suffix;
        if (!DataPath::Exists(relative)) continue;
        std::optional<std::string> bytes = DataPath::ReadText(relative);
        if (!bytes) break;
        auto font = FromBytes(std::string(name), std::move(*bytes));
        if (!font) return nullptr;
        font->SetPath(std::string(kFontFolder) + std::string(name));
        cache[std::string(name)] = font;
        return font;
    }
    PlatformLog::Error("Font::Load() ... no font file 'Fonts/" + std::string(name) +
                       "' (.ttf, .otf or .ttc) in the data folder; texts using it are not drawn");
    return nullptr;
}

std::shared_ptr<Font> Font::ForLanguage(std::string_view family, std::string_view languageCode) {
    Families& families = FamilyTable();
    if (!families.loaded) {
        // Set before reading, so a missing or malformed file is not read again until ClearCache.
        families.loaded = true;
        std::optional<std::string> text;
        if (DataPath::Exists(kFamiliesFile)) text = DataPath::ReadText(kFamiliesFile);
        if (text) {
            // With exceptions off, bad JSON comes back as a discarded value, which is not an
            // object.
            families.table = nlohmann::json::parse(*text, nullptr, false);
            if (!families.table.is_object()) {
                PlatformLog::Error(std::string("Font::ForLanguage() ... ") + kFamiliesFile +
                                   " is not a JSON object; font families are taken as file names");
                families.table = nlohmann::json::object();
            }
        } else {
            families.table = nlohmann::json::object();
        }
    }
    const auto entry = families.table.find(std::string(family));
    if (entry == families.table.end() || !entry->is_object()) return Load(family);
    // The exact language goes before the default. Once a name is found, its Load result is final,
    // even when null.
    for (const std::string& key : {std::string(languageCode), std::string("default")}) {
        const auto file = entry->find(key);
        if (file != entry->end() && file->is_string()) return Load(file->get<std::string>());
    }
    PlatformLog::Error("Font::ForLanguage() ... the family '" + std::string(family) + "' names no file for '" +
                       std::string(languageCode) + "' and no \"default\"; it is loaded as a file name");
    return Load(family);
}

// Fonts still in use live on; a later Load of the same name makes a separate Font with its own
// atlas.
void Font::ClearCache() {
    Cache().clear();
    FamilyTable() = Families{};
}

bool Font::HasCharacter(char32_t c) const {
    return m_face && m_face->face && FT_Get_Char_Index(m_face->face, static_cast<FT_ULong>(c)) != 0;
}

// m_currentSize starts at 0, below the smallest clamped size, so the first request reaches
// FreeType.
void Font::SetPixelSize(int pixelSize) {
    if (pixelSize == m_currentSize) return;
    FT_Set_Pixel_Sizes(m_face->face, 0, static_cast<FT_UInt>(pixelSize));
    m_currentSize = pixelSize;
}

// The reference points into a vector, so it holds only until a size not seen before is added.
const Font::Metrics& Font::GetMetrics(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    for (const auto& [size, metrics] : m_metrics)
        if (size == pixelSize) return metrics;
    SetPixelSize(pixelSize);
    const FT_Size_Metrics& m = m_face->face->size->metrics;
    Metrics metrics;
    // FreeType gives these in 1/64 pixel: an ascender of 1184 is 18.5 pixels.
    metrics.ascender = static_cast<float>(m.ascender) / 64.f;
    metrics.descender = static_cast<float>(m.descender) / 64.f;
    metrics.lineHeight = static_cast<float>(m.height) / 64.f;
    if (metrics.lineHeight <= 0.f) metrics.lineHeight = metrics.ascender - metrics.descender;
    m_metrics.emplace_back(pixelSize, metrics);
    return m_metrics.back().second;
}

void Font::ResetAtlas() {
    m_glyphs.clear();
    m_penX = m_penY = m_rowHeight = 0;
    // Empty texels are white with zero alpha, so bilinear filtering at a glyph's edge fades its
    // coverage without darkening its colour.
    m_atlas->SetPixels32(std::vector<Color32>(static_cast<size_t>(kAtlasSize) * kAtlasSize, Color32(255, 255, 255, 0)));
    m_atlasChanged = true;
    ++m_generation;
}

// Fills the atlas in rows. Padding goes on the far sides only, so a 10 by 12 glyph takes 11 by 13.
// With the pen at 1020 it would end at 1031, past 1024, so a new row starts beyond the tallest
// glyph of the last one. False means no room is left.
bool Font::Pack(int width, int height, int& x, int& y) {
    const int w = width + kGlyphPadding, h = height + kGlyphPadding;
    if (w > kAtlasSize || h > kAtlasSize) return false;
    if (m_penX + w > kAtlasSize) {
        m_penX = 0;
        m_penY += m_rowHeight;
        m_rowHeight = 0;
    }
    if (m_penY + h > kAtlasSize) return false;
    x = m_penX;
    y = m_penY;
    m_penX += w;
    m_rowHeight = std::max(m_rowHeight, h);
    return true;
}

const Font::Glyph& Font::GetGlyph(char32_t c, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // Size 16 and 'A' (65) give 16 * 2^32 + 65, so sizes of one character do not collide.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint64_t>(c);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;

    Glyph glyph;
    SetPixelSize(pixelSize);
    FT_Face face = m_face->face;
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
    glyph.present = index != 0;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.advance = static_cast<float>(slot->advance.x) / 64.f;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        int x = 0, y = 0;
        // A blank such as a space has no bitmap: it takes no atlas room and keeps its advance.
        if (w > 0 && h > 0) {
            if (!Pack(w, h, x, y)) {
                // Full: start the atlas again; glyphs handed out before are stale from now on.
                ResetAtlas();
                SetPixelSize(pixelSize);
                FT_Load_Glyph(face, index, FT_LOAD_RENDER);
                if (!Pack(w, h, x, y)) {
                    // Too big even for an empty atlas: stored with zero size, so asking again does
                    // not empty the atlas again.
                    m_glyphs.emplace(key, glyph);
                    return m_glyphs.find(key)->second;
                }
            }
            const FT_Bitmap& shown = face->glyph->bitmap;
            // Bitmap rows run from the top down, atlas rows from the bottom up: for a height of 3,
            // row 0 lands at y + 2.
            for (int row = 0; row < h; ++row) {
                const unsigned char* line = shown.buffer + row * shown.pitch;
                for (int col = 0; col < w; ++col)
                    m_atlas->SetPixel(x + col, y + (h - 1 - row), Color(1.f, 1.f, 1.f, static_cast<float>(line[col]) / 255.f));
            }
            m_atlasChanged = true;
            glyph.width = w;
            glyph.height = h;
            const float size = static_cast<float>(kAtlasSize);
            glyph.uvMin = {static_cast<float>(x) / size, static_cast<float>(y) / size};
            glyph.uvMax = {static_cast<float>(x + w) / size, static_cast<float>(y + h) / size};
        }
    }
    // A glyph that failed to load is stored too, with zero advance, and is not tried again until
    // the atlas is reset.
    return m_glyphs.emplace(key, glyph).first->second;
}

void Font::ApplyAtlas() {
    if (!m_atlasChanged) return;
    m_atlas->Apply();
    m_atlasChanged = false;
}

}  // namespace engine
