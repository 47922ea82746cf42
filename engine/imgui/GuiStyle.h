#pragma once
// How an immediate-mode widget looks: font size, colours, text placement, padding and layout
// preferences; a skin is the set of styles the widgets use by default.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Pixels inside each edge of a widget's rectangle kept clear of text.
struct GuiOffset {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
};

struct GuiStyle {
    std::string name;
    int font = 0;                           // an id from ImmediateGui::LoadFont; 0: the default font
    int fontSize = 0;                       // pixels; 0: the skin's font size
    Color textColor = Color::White();
    Color backgroundColor = Color::Clear(); // filled behind the text; clear: nothing
    Color activeBackgroundColor = Color::Clear();  // pressed buttons and toggles that are on; clear: the background
    std::shared_ptr<Texture> background;   // drawn over the background colour when set
    bool wordWrap = false;                 // breaks text at the rectangle's width
    TextAnchor alignment = TextAnchor::UpperLeft;
    GuiOffset padding;
    // Automatic layout: a fixed size (0: from the content) and whether the widget takes spare room.
    float fixedWidth = 0.f;
    float fixedHeight = 0.f;
    bool stretchWidth = true;
    bool stretchHeight = false;
};

struct GuiSkin {
    int fontSize = 13;  // pixels, the default font's own size
    GuiStyle box;
    GuiStyle button;
    GuiStyle label;
    GuiStyle toggle;
    GuiStyle window;
    GuiStyle textField;
    std::vector<GuiStyle> customStyles;

    // "box", "button", "label", "toggle", "window", "textfield" (any case) or a custom style's name.
    // An unknown name logs a warning and gives the label style.
    const GuiStyle& Find(std::string_view name) const;
    // Grey boxes and buttons with white text.
    static const GuiSkin& Default();
};

}  // namespace engine
