#pragma once
// What one GUI pass keeps (engine-internal, shared by ImmediateGui, GuiLayout and the context):
// the record of widgets, the group stack and transform, input for the pass, and the automatic
// layout under construction.

#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/imgui/GuiEvent.h"
#include "engine/imgui/GuiStyle.h"
#include "engine/imgui/ImmediateGui.h"
#include "engine/math/Rect.h"

namespace engine {

class ImmediateGuiContext;
class Texture;

struct GuiLayoutItem {
    enum class Kind { Widget, Space, Flexible, Group };
    Kind kind = Kind::Widget;
    int parent = -1;
    // Widgets.
    GuiWidgetKind widget = GuiWidgetKind::Label;
    std::string text;
    GuiStyle style;
    bool value = false;
    bool clicked = false;
    int sequence = -1;  // among the layout widgets of the pass
    // Options; negative fixed sizes and expand flags mean "not given".
    float fixedWidth = -1.f, fixedHeight = -1.f;
    float minWidth = 0.f, minHeight = 0.f;
    float maxWidth = std::numeric_limits<float>::infinity();
    float maxHeight = std::numeric_limits<float>::infinity();
    int expandWidth = -1, expandHeight = -1;
    // Spaces.
    float space = 0.f;
    // Groups.
    bool vertical = true;
    std::vector<int> children;
    // Worked out when the area closes.
    float preferredWidth = 0.f, preferredHeight = 0.f;
    bool stretchesX = false, stretchesY = false;
    Rect rect;  // group-local coordinates of the area's ImmediateGui group
};

struct GuiLayoutArea {
    bool open = false;
    size_t groupDepth = 0;  // ImmediateGui groups open when the area began
    Rect area;              // group-local
    std::vector<GuiLayoutItem> items;  // items[0] is the root vertical group
    std::vector<int> stack;            // open layout groups
};

struct GuiScriptedClick {
    bool byText = false;
    Vector2 point;
    std::string text;
};

class GuiFrameState {
public:
    struct Group {
        Vector2 origin;  // GUI space, before the transform
        Vector2 size;
        Rect clip;       // screen
    };

    explicit GuiFrameState(ImmediateGuiContext& owner) : m_owner(owner) {}

    void BeginPass(float screenWidth, float screenHeight);
    void EndPass();

    // Group-local rectangle to screen GUI coordinates.
    Rect ToScreen(const Rect& local) const;
    Rect CurrentClip() const;
    Vector2 GroupSize() const;
    // Takes the click meant for a button or toggle at `screen` with `text`; false when none.
    bool TakeClick(const Rect& screen, const Rect& clip, std::string_view text);
    // Records and draws one widget (screen rectangle already worked out).
    void Emit(GuiWidget widget, const GuiStyle& style, const Texture* texture = nullptr);
    Vector2 Measure(std::string_view text, const GuiStyle& style, float wrapWidth) const;

    ImmediateGuiContext& Owner() { return m_owner; }

    bool inPass = false;
    std::vector<GuiWidget> widgets;
    std::vector<GuiWidget> lastWidgets;
    std::vector<Group> groups;
    GuiSkin skin;
    Color tint = Color::White();
    bool enabled = true;
    Vector2 scale = Vector2::One();
    Vector2 translation;
    Vector2 screenSize{1.f, 1.f};

    // Input.
    std::vector<GuiScriptedClick> queuedClicks;
    std::vector<GuiScriptedClick> armedClicks;
    Vector2 pointer;
    bool pointerDown = false;
    bool pointerWasDown = false;
    Vector2 pressedAt;
    bool released = false;      // the pointer went up since the last pass
    bool releaseTaken = false;
    std::deque<GuiEvent> events;
    GuiEvent event;

    // Automatic layout.
    GuiLayoutArea layout;
    std::vector<std::pair<std::string, Rect>> layoutRects;      // this pass, by sequence (screen)
    std::vector<std::pair<std::string, Rect>> lastLayoutRects;  // the previous pass

private:
    ImmediateGuiContext& m_owner;
};

// Resolves and draws the open layout area (GuiLayout.cpp).
void FinishGuiLayoutArea(GuiFrameState& state);

}  // namespace engine
