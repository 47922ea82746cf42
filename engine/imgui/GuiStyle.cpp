/*
 * Builds the built-in skin and looks styles up by name. The default skin is made at the first
 * request and shared by reference from then on; a caller who wants another look changes a copy. A
 * lookup returns a reference into the skin itself, so the result stays good only while that skin
 * lives and its list of custom styles is left alone.
 */
#include "engine/imgui/GuiStyle.h"

#include <algorithm>
#include <cctype>

#include "engine/core/PlatformLog.h"

namespace engine {

namespace {

// Sizes are compared first because std::equal gets no end for b and would read past a shorter one.
// The casts are needed since std::tolower is undefined for the negative values a plain char can
// hold.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

GuiSkin MakeDefault() {
    GuiSkin skin;
    const GuiOffset padding{6.f, 6.f, 3.f, 3.f};
    skin.box.name = "box";
    skin.box.backgroundColor = Color(0.1f, 0.1f, 0.1f, 0.75f);
    skin.box.alignment = TextAnchor::UpperCenter;
    skin.box.padding = padding;
    skin.button.name = "button";
    skin.button.backgroundColor = Color(0.25f, 0.27f, 0.32f, 0.95f);
    skin.button.activeBackgroundColor = Color(0.45f, 0.5f, 0.6f, 1.f);
    skin.button.alignment = TextAnchor::MiddleCenter;
    skin.button.padding = padding;
    skin.label.name = "label";
    skin.label.wordWrap = true;
    skin.label.padding = GuiOffset{2.f, 2.f, 2.f, 2.f};
    skin.toggle.name = "toggle";
    skin.toggle.activeBackgroundColor = Color(0.45f, 0.5f, 0.6f, 1.f);
    skin.toggle.alignment = TextAnchor::MiddleLeft;
    // Draw puts the check box from 3 to 15 pixels, so the text starts 3 pixels after it.
    skin.toggle.padding = GuiOffset{18.f, 2.f, 2.f, 2.f};  // room for the check box
    skin.toggle.stretchWidth = false;
    // A copy of the finished box style: later changes to box don't reach window. The name must be
    // replaced, or Find would not see it as a window.
    skin.window = skin.box;
    skin.window.name = "window";
    skin.window.backgroundColor = Color(0.08f, 0.08f, 0.1f, 0.9f);
    skin.textField = skin.box;
    skin.textField.name = "textfield";
    skin.textField.alignment = TextAnchor::MiddleLeft;
    skin.textField.backgroundColor = Color(0.f, 0.f, 0.f, 0.6f);
    return skin;
}

}  // namespace

const GuiStyle& GuiSkin::Find(std::string_view name) const {
    for (const GuiStyle* s : {&box, &button, &label, &toggle, &window, &textField})
        if (SameName(s->name, name)) return *s;
    // Custom names must match in case, and a custom style called "Box" is never reached because
    // the built-in box matches first.
    for (const GuiStyle& s : customStyles)
        if (s.name == name) return s;
    PlatformLog::Warning("GuiSkin::Find() ... no style named '" + std::string(name) + "'; the label style is used");
    return label;
}

const GuiSkin& GuiSkin::Default() {
    static const GuiSkin skin = MakeDefault();
    return skin;
}

}  // namespace engine
