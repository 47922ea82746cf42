#pragma once
// The immediate-mode GUI that components draw with in their OnGUI entry point: boxes, labels,
// buttons, toggles and textures at given rectangles, inside groups. A button answers true in the
// GUI pass of the frame it was clicked in. Coordinates are GUI coordinates: pixels of the screen,
// origin at the top left, y down; inside a group, relative to the group's corner and clipped to it.
//
// It needs the runtime's ImmediateGuiContext (see there); without one, nothing is drawn and every
// widget answers false. The colour tint, the enabled flag, the skin and the transform are reset at
// the start of each GUI pass.
//
// Every widget of a pass is recorded (Widgets()), which tests and tools read. Input comes from the
// input layer (SetPointer, QueueEvent) or from scripts: ScriptClick queues a click that the first
// matching button or toggle of the next GUI pass takes.

#include <string>
#include <string_view>
#include <vector>

#include "engine/imgui/GuiEvent.h"
#include "engine/imgui/GuiStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

enum class GuiWidgetKind { Box, Label, Button, Toggle, Texture };

const char* GuiWidgetKindName(GuiWidgetKind kind);

// One widget as drawn.
struct GuiWidget {
    GuiWidgetKind kind = GuiWidgetKind::Label;
    Rect rect;              // screen GUI coordinates, after groups and the transform
    Rect clip;              // the part of rect that can show (inside every open group)
    std::string text;
    std::string styleName;
    bool value = false;     // toggles: the state shown
    bool clicked = false;   // buttons and toggles: clicked in this pass
};

class ImmediateGui {
public:
    // ----- Widgets -----
    static void Box(const Rect& rect, std::string_view text);
    static void Box(const Rect& rect, std::string_view text, const GuiStyle& style);
    static void Label(const Rect& rect, std::string_view text);
    static void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
    // True when clicked in this pass.
    static bool Button(const Rect& rect, std::string_view text);
    static bool Button(const Rect& rect, std::string_view text, const GuiStyle& style);
    // The new value: flipped when clicked in this pass.
    static bool Toggle(const Rect& rect, bool value, std::string_view text);
    static bool Toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style);
    // Stretched over the rectangle; a null texture draws nothing but is recorded.
    static void DrawTexture(const Rect& rect, const Texture* texture);

    // Later rectangles are relative to the group's corner and clipped to it. Groups nest.
    static void BeginGroup(const Rect& rect);
    // An EndGroup without a BeginGroup logs an error.
    static void EndGroup();

    // ----- State of the pass -----
    // Multiplies every colour drawn.
    static Color GetColor();
    static void SetColor(Color tint);
    // Disabled widgets draw dimmed and take no clicks.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    static const GuiSkin& Skin();
    // Copied; in force until the end of the pass or ResetSkin.
    static void SetSkin(const GuiSkin& skin);
    static void ResetSkin();
    // Scales later widgets about a point (screen GUI coordinates) after the present transform.
    static void ScaleAroundPivot(Vector2 scale, Vector2 pivot);
    static void ResetMatrix();
    // Width and height in pixels of text in a style (wrapped at `wrapWidth` > 0 when the style
    // wraps).
    static Vector2 CalcSize(std::string_view text, const GuiStyle& style, float wrapWidth = 0.f);

    // ----- Input -----
    // The event of this pass: the oldest queued key or pointer event, one per pass, or Repaint.
    static const GuiEvent& CurrentEvent();
    // Marks the event as handled (its type becomes Used).
    static void UseEvent();
    // From the input layer, in GUI coordinates. A button is clicked when the pointer goes down and
    // up inside it.
    static void SetPointer(Vector2 position, bool pressed);
    static void QueueEvent(const GuiEvent& event);
    // The first button or toggle of the next pass whose rectangle holds the point (screen GUI
    // coordinates, inside its clip) takes the click.
    static void ScriptClick(Vector2 point);
    // The first button or toggle of the next pass with this text takes the click.
    static void ScriptClick(std::string_view text);
    static void ScriptKey(KeyCode key);

    // ----- Record -----
    // The widgets of the last finished GUI pass, in drawing order.
    static const std::vector<GuiWidget>& Widgets();
    // The first widget of the last pass with that text; null when none.
    static const GuiWidget* FindWidget(std::string_view text);
    // True while a GUI pass runs.
    static bool InPass();
};

}  // namespace engine
