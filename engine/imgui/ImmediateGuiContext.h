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
#include <string_view>

#include "engine/math/Vector2.h"

struct ImDrawData;

namespace engine {

class GuiFrameState;
class Texture;
class Texture2D;
struct GuiStyle;
struct GuiWidget;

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

    // ----- engine-internal -----
    GuiFrameState& State();
    void Draw(const GuiWidget& widget, const GuiStyle& style, const Texture* texture);
    // Pixels; wrapWidth > 0 breaks lines at that width.
    Vector2 MeasureText(std::string_view text, float fontSize, float wrapWidth) const;

private:
    void TakePointerFromInput();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
