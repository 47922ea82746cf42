#pragma once
// Automatic layout for the immediate-mode GUI: widgets placed one after another in vertical and
// horizontal groups instead of at given rectangles. The layout fills the current group of
// ImmediateGui (or the screen), top to bottom; horizontal groups run left to right. Widgets take
// the size of their text plus padding; those that stretch (the style's stretchWidth, or
// ExpandWidth) and flexible spaces share the room left over, within their maximum sizes, so two
// flexible spaces around a button centre it.
//
// The rectangles are known when the outermost layout group of the area ends (at EndGroup of the
// ImmediateGui group, or at the end of the pass); widgets are drawn and recorded then. A button
// answers from the rectangle it had in the previous pass (where it was on screen when clicked), so a
// click by position reaches a layout button from its second pass on; a click by text always does.

#include <initializer_list>
#include <string_view>

#include "engine/imgui/GuiStyle.h"

namespace engine {

struct GuiLayoutOption {
    enum class Kind { Width, Height, MinWidth, MaxWidth, MinHeight, MaxHeight, ExpandWidth, ExpandHeight };
    Kind kind = Kind::Width;
    float value = 0.f;  // pixels; 0 / 1 for the Expand kinds
};

using GuiLayoutOptions = std::initializer_list<GuiLayoutOption>;

class GuiLayout {
public:
    static GuiLayoutOption Width(float pixels) { return {GuiLayoutOption::Kind::Width, pixels}; }
    static GuiLayoutOption Height(float pixels) { return {GuiLayoutOption::Kind::Height, pixels}; }
    static GuiLayoutOption MinWidth(float pixels) { return {GuiLayoutOption::Kind::MinWidth, pixels}; }
    static GuiLayoutOption MaxWidth(float pixels) { return {GuiLayoutOption::Kind::MaxWidth, pixels}; }
    static GuiLayoutOption MinHeight(float pixels) { return {GuiLayoutOption::Kind::MinHeight, pixels}; }
    static GuiLayoutOption MaxHeight(float pixels) { return {GuiLayoutOption::Kind::MaxHeight, pixels}; }
    static GuiLayoutOption ExpandWidth(bool expand) { return {GuiLayoutOption::Kind::ExpandWidth, expand ? 1.f : 0.f}; }
    static GuiLayoutOption ExpandHeight(bool expand) { return {GuiLayoutOption::Kind::ExpandHeight, expand ? 1.f : 0.f}; }

    // Groups stretch across their parent.
    static void BeginVertical(GuiLayoutOptions options = {});
    static void EndVertical();
    static void BeginHorizontal(GuiLayoutOptions options = {});
    static void EndHorizontal();
    // Fixed room along the group's direction, pixels.
    static void Space(float pixels);
    // Takes a share of the room left over.
    static void FlexibleSpace();

    static void Label(std::string_view text, GuiLayoutOptions options = {});
    static void Label(std::string_view text, const GuiStyle& style, GuiLayoutOptions options = {});
    static void Box(std::string_view text, GuiLayoutOptions options = {});
    static void Box(std::string_view text, const GuiStyle& style, GuiLayoutOptions options = {});
    static bool Button(std::string_view text, GuiLayoutOptions options = {});
    static bool Button(std::string_view text, const GuiStyle& style, GuiLayoutOptions options = {});
    static bool Toggle(bool value, std::string_view text, GuiLayoutOptions options = {});
};

}  // namespace engine
