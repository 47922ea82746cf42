#pragma once
// A text drawn with a font rasterised at run time: colour and alpha (the graphic's colour),
// alignment in its rectangle, wrapping at its width. Its glyph quads are kept while text, font,
// size, rectangle and font atlas stay the same.
//
// Texts that run long (German and French ones do):
//   overflow Truncate   lines below the rectangle's height are left out; the last shown line, and
//                       any line wider than the rectangle (without wrapping), ends in an ellipsis
//                       ("…", or "..." when the font lacks it) cut to fit the width
//   bestFit             the largest size from minSize to maxSize at which the text fits the
//                       rectangle; minSize when none does (then truncated if asked)

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

enum class TextOverflow { Overflow, Truncate };

class Text final : public Graphic {
public:
    // ----- Data -----
    std::string text;            // UTF-8
    // Font family (data/Fonts/Fonts.json) or file name, used until SetFont gives a font; empty: none.
    std::string fontName = "Default";
    int fontSize = 14;           // units of the canvas
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.f;
    TextOverflow overflow = TextOverflow::Overflow;
    bool bestFit = false;
    int minSize = 10;  // units, bestFit
    int maxSize = 40;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // The font in use: the one set, else the family's default font (loaded on first need).
    const std::shared_ptr<Font>& GetFont();
    void SetFont(std::shared_ptr<Font> font);
    int FontSize() const { return fontSize; }
    void SetFontSize(int size) { fontSize = size; }

    void SetOverflow(TextOverflow value);
    // bestFit on, between `min` and `max` units.
    void SetBestFit(bool on, int min, int max);

    // The lines as laid out in the current rectangle, as UTF-8 (measuring, tests).
    std::vector<std::string> LaidOutLines();
    // The lines and the size as drawn in the last canvas pass (truncated, best fit), as UTF-8.
    std::vector<std::string> ShownLines() const;
    int ShownFontSize() const { return m_builtSettings.fontSize; }
    // The width the text takes on one line, and the height of its lines in the current width.
    float PreferredWidth();
    float PreferredHeight();

    void PopulateMesh(UiQuadList& out, const Rect& rect) override;
    bool IsMeshCurrent(const Rect& rect) const override;
    const std::shared_ptr<Material>& DefaultMaterial() const override;

    // Screen pixels per unit for the glyphs (the canvas sets its scale before each pass).
    void SetPixelsPerUnit(float value) { m_pixelsPerUnit = value; }

private:
    struct OverflowSettings {
        TextOverflow overflow = TextOverflow::Overflow;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        bool operator==(const OverflowSettings&) const = default;
    };
    TextLayoutSettings Settings() const;
    OverflowSettings Overflow() const { return {overflow, bestFit, minSize, maxSize}; }
    // Whether `m_codepoints` fits `rect` at these settings.
    bool Fits(Font& font, const TextLayoutSettings& settings, const Rect& rect);
    // Replaces `m_codepoints` with the lines that fit `rect`, the last cut with an ellipsis.
    void Truncate(Font& font, const TextLayoutSettings& settings, const Rect& rect);
    // Every change of how the text overflows goes through here.
    void MarkChanged();

    std::shared_ptr<Font> m_font;
    std::string m_loadedName;      // fontName the font was loaded for
    bool m_fontSet = false;        // SetFont was called
    float m_pixelsPerUnit = 1.f;
    // What the kept quads were built from.
    std::string m_builtText;
    const Font* m_builtFont = nullptr;
    uint64_t m_builtGeneration = 0;
    TextLayoutSettings m_builtSettings;  // as drawn: the best-fit size, no wrapping once truncated
    TextLayoutSettings m_askedSettings;  // as asked for
    OverflowSettings m_builtOverflow;
    Rect m_builtRect;
    bool m_built = false;
    std::u32string m_codepoints;
    std::vector<TextLayout::Line> m_lines;
    std::u32string m_cut;  // Truncate's work space
};

}  // namespace engine
