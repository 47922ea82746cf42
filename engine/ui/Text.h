#pragma once
// A text drawn with a font rasterised at run time: colour and alpha (the graphic's colour),
// alignment in its rectangle, wrapping at its width. Its glyph quads are kept while text, font,
// size, rectangle and font atlas stay the same.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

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

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // The font in use: the one set, else the family's default font (loaded on first need).
    const std::shared_ptr<Font>& GetFont();
    void SetFont(std::shared_ptr<Font> font);
    int FontSize() const { return fontSize; }
    void SetFontSize(int size) { fontSize = size; }

    // The lines as laid out in the current rectangle, as UTF-8 (measuring, tests).
    std::vector<std::string> LaidOutLines();
    // The width the text takes on one line, and the height of its lines in the current width.
    float PreferredWidth();
    float PreferredHeight();

    void PopulateMesh(UiQuadList& out, const Rect& rect) override;
    bool IsMeshCurrent(const Rect& rect) const override;
    const std::shared_ptr<Material>& DefaultMaterial() const override;

    // Screen pixels per unit for the glyphs (the canvas sets its scale before each pass).
    void SetPixelsPerUnit(float value) { m_pixelsPerUnit = value; }

private:
    TextLayoutSettings Settings() const;

    std::shared_ptr<Font> m_font;
    std::string m_loadedName;      // fontName the font was loaded for
    bool m_fontSet = false;        // SetFont was called
    float m_pixelsPerUnit = 1.f;
    // What the kept quads were built from.
    std::string m_builtText;
    const Font* m_builtFont = nullptr;
    uint64_t m_builtGeneration = 0;
    TextLayoutSettings m_builtSettings;
    Rect m_builtRect;
    bool m_built = false;
    std::u32string m_codepoints;
    std::vector<TextLayout::Line> m_lines;
};

}  // namespace engine
