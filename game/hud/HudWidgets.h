#pragma once
// How the HUD's controllers find their own-GUI widgets in their layout (HudComponent::FindMainLayout)
// by object name: a missing widget gives null quietly (its operations then do nothing).

#include <string>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Button;
class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Widget;

class HudWidgets {
public:
    // The layout's widget of that name; null without the layout or the widget.
    static GUIBase_Widget* Widget(GUIBase_Layout* layout, const std::string& name);
    static GUIBase_Button* Button(GUIBase_Layout* layout, const std::string& name);
    // The first label at or below the widget (its active descendants included).
    static GUIBase_Label* FirstLabel(GUIBase_Widget* widget);

    // Null-safe queued show and hide of a widget.
    static void Show(GUIBase_Widget* widget, bool show, bool recursive);
};

}  // namespace game
