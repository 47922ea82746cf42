#pragma once
// The immediate-mode GUI of one runtime, backed by Dear ImGui: made after the Runtime (destroyed
// before it), it hooks itself into the frame:
//   render hooks   a GUI pass begins (a Dear ImGui frame at the screen's size)
//   OnGUI          components draw through ImmediateGui
//   frame end      the pass ends; Dear ImGui turns it into draw lists
// Headless runs work the same: no display is needed, the font atlas is built in memory.
//
// The renderer draws the lists of the last finished pass: DrawData() (Dear ImGui's ImDrawData, for
// a renderer that includes <imgui.h> in its own source). Texture ids in those lists are `const
// engine::Texture*`: the font atlas is FontTexture(), DrawTexture passes the game's textures.

#include <memory>
#include <span>
#include <string_view>

#include "engine/math/Vector2.h"

struct ImDrawData;

namespace engine {

class GuiFrameState;
class Texture;
class Texture2D;
struct GuiStyle;
struct GuiWidget;

// Characters first..last (both included) that a loaded font bakes. The atlas holds the basic
// multilingual plane only: code points past U+FFFF are left out.
struct GuiGlyphRange {
    char32_t first = 0;
    char32_t last = 0;
};

class ImmediateGuiContext {
public:
    struct DrawStats {
        int lists = 0;
        int commands = 0;
        int vertices = 0;
        int indices = 0;
    };

    // Hooks into Runtime::Current() when there is one (otherwise passes are begun and ended by
    // hand). One context at a time.
    ImmediateGuiContext();
    ~ImmediateGuiContext();
    ImmediateGuiContext(const ImmediateGuiContext&) = delete;
    ImmediateGuiContext& operator=(const ImmediateGuiContext&) = delete;

    static ImmediateGuiContext* Current();

    // With a window the pointer comes from Input at the start of each pass: the oldest touch while
    // there is one, otherwise the mouse and its left button. Off by default: headless runs and
    // tests drive the pointer through ImmediateGui::SetPointer and scripted clicks.
    void SetFollowsInput(bool follows);
    bool FollowsInput() const;

    void BeginPass();
    // Does nothing outside a pass.
    void EndPass();
    bool InPass() const;

    // The draw lists of the last finished pass (an open pass is finished first); null before the
    // first pass.
    ImDrawData* DrawData();
    DrawStats Stats();
    const std::shared_ptr<Texture2D>& FontTexture() const;

    // Fonts beside the built-in one (which has ASCII only): the font file data/Fonts/<fileName>
    // (".ttf" or ".otf" added when the name has no suffix) baked at `pixelSize` pixels for
    // printable ASCII and `ranges`; a style draws with it by its id (GuiStyle::font). The same
    // file, size and ranges give the same id. Asked for during a pass, the font joins the atlas
    // before the next pass; until then its id draws with the built-in font. 0 (the built-in font),
    // with an error logged, when the file is refused, missing or not a font.
    int LoadFont(std::string_view fileName, float pixelSize, std::span<const GuiGlyphRange> ranges);
    // Whether font `font` (0: the built-in one) has a glyph of its own for `c` (not the fallback);
    // false for an unknown id or a font not yet in the atlas.
    bool FontHasGlyph(int font, char32_t c) const;

    // ----- engine-internal -----
    GuiFrameState& State();
    void Draw(const GuiWidget& widget, const GuiStyle& style, const Texture* texture);
    // Pixels; wrapWidth > 0 breaks lines at that width. `font` as in GuiStyle::font.
    Vector2 MeasureText(std::string_view text, int font, float fontSize, float wrapWidth) const;

private:
    void TakePointerFromInput();
    void BuildPendingFonts();
    void UploadAtlas();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
