#pragma once
// How the HUD's controllers find their own-GUI widgets: the layout "HUD_Layout" of the pivot
// "MainHUD" in the GUI manager's tree, and widgets in it by object name. A missing pivot or layout
// is logged as "'<name>' not found!!! Assert should come now" and gives null, so a controller goes
// on without its widgets; a missing widget gives null quietly (its operations then do nothing).

#include <string>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Button;
class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Widget;

class HudWidgets {
public:
    static constexpr const char* s_PivotMainName = "MainHUD";
    static constexpr const char* s_LayoutMainName = "HUD_Layout";

    // The HUD's main layout, null (logged) without the pivot or the layout.
    static GUIBase_Layout* MainLayout();
    // The layout's widget of that name; null without the layout or the widget.
    static GUIBase_Widget* Widget(GUIBase_Layout* layout, const std::string& name);
    static GUIBase_Button* Button(GUIBase_Layout* layout, const std::string& name);
    // The first label at or below the widget (its active descendants included).
    static GUIBase_Label* FirstLabel(GUIBase_Widget* widget);

    // Null-safe queued show and hide of a widget.
    static void Show(GUIBase_Widget* widget, bool show, bool recursive);
};

}  // namespace game
