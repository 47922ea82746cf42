#include "game/hud/HudWidgets.h"

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

GUIBase_Widget* HudWidgets::Widget(GUIBase_Layout* layout, const std::string& name) {
    return layout != nullptr ? layout->GetWidget(name, false) : nullptr;
}

GUIBase_Button* HudWidgets::Button(GUIBase_Layout* layout, const std::string& name) {
    GUIBase_Widget* widget = Widget(layout, name);
    return widget != nullptr ? widget->GetComponent<GUIBase_Button>() : nullptr;
}

GUIBase_Label* HudWidgets::FirstLabel(GUIBase_Widget* widget) {
    return widget != nullptr ? widget->Owner().GetComponentInChildren<GUIBase_Label>() : nullptr;
}

void HudWidgets::Show(GUIBase_Widget* widget, bool show, bool recursive) {
    if (widget != nullptr) widget->Show(show, recursive);
}

}  // namespace game
