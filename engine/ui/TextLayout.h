#pragma once
// Lays a text out in a rectangle with a font: lines broken at spaces, and between any two
// characters of Chinese and Japanese writing (never before closing punctuation or small kana,
// never after opening brackets); a word longer than the width is cut where it overflows; "\n"
// always breaks. Korean, like the Latin scripts, breaks at spaces.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/imgui/GuiStyle.h"  // TextAnchor, shared with the immediate-mode GUI
#include "engine/math/Rect.h"

namespace engine {

class Font;
class UiQuadList;

struct TextLayoutSettings {
    int fontSize = 14;               // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;                // false: lines break only at "\n"
    float lineSpacing = 1.f;         // times the font's line height
    // Screen pixels per unit of the rectangle: glyphs are rendered at fontSize x this, so scaled
    // canvases stay sharp, and placed back in units.
    float pixelsPerUnit = 1.f;
};

class TextLayout {
public:
    struct Line {
        size_t begin = 0;  // code point indices, [begin, end); trailing spaces left out
        size_t end = 0;
        float width = 0.f; // pixels
    };

    static void DecodeUtf8(std::string_view text, std::u32string& out);
    static std::string EncodeUtf8(std::u32string_view text);
    static bool IsCjkBreakable(char32_t c);

    // The pixel size glyphs are rendered at for these settings.
    static int RasterSize(const TextLayoutSettings& settings);
    // The lines of `text` in `width` units (ignored without wrapping); widths in units.
    static void BreakLines(Font& font, std::u32string_view text, const TextLayoutSettings& settings, float width,
                           std::vector<Line>& out);
    // The width of `text` on one line, in units.
    static float Width(Font& font, std::u32string_view text, const TextLayoutSettings& settings);
    // The height `lines` lines take, in units.
    static float Height(Font& font, size_t lines, const TextLayoutSettings& settings);
    // Glyph quads of `text` in `rect`, lines broken as above.
    static void Build(Font& font, std::u32string_view text, const TextLayoutSettings& settings, const Rect& rect,
                      UiQuadList& out, std::vector<Line>& lines);
};

}  // namespace engine
