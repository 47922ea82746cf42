#include "game/hud/HudWidgets.h"

#include "game/foundation/Log.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"

namespace game {
namespace {

void NotFound(const std::string& name) { Log::Error(E_LogGroup::Quill, "'" + name + "' not found!!! Assert should come now"); }

GUIBase_Label* FindLabel(Transform& t) {
    if (!t.Owner().ActiveInHierarchy()) return nullptr;
    if (GUIBase_Label* label = t.Owner().GetComponent<GUIBase_Label>()) return label;
    for (Transform* child : t.Children())
        if (GUIBase_Label* label = FindLabel(*child)) return label;
    return nullptr;
}

}  // namespace

GUIBase_Layout* HudWidgets::MainLayout() {
    QVGuiManager* gui = QVGuiManager::Instance();
    GUIBase_Pivot* pivot = gui != nullptr ? gui->GetPivot(s_PivotMainName) : nullptr;
    if (pivot == nullptr) {
        NotFound(s_PivotMainName);
        return nullptr;
    }
    GUIBase_Layout* layout = pivot->GetLayout(s_LayoutMainName);
    if (layout == nullptr) NotFound(s_LayoutMainName);
    return layout;
}

GUIBase_Widget* HudWidgets::Widget(GUIBase_Layout* layout, const std::string& name) {
    return layout != nullptr ? layout->GetWidget(name, false) : nullptr;
}

GUIBase_Button* HudWidgets::Button(GUIBase_Layout* layout, const std::string& name) {
    GUIBase_Widget* widget = Widget(layout, name);
    return widget != nullptr ? widget->GetComponent<GUIBase_Button>() : nullptr;
}

GUIBase_Label* HudWidgets::FirstLabel(GUIBase_Widget* widget) {
    return widget != nullptr ? FindLabel(widget->GetTransform()) : nullptr;
}

void HudWidgets::Show(GUIBase_Widget* widget, bool show, bool recursive) {
    if (widget != nullptr) widget->Show(show, recursive);
}

}  // namespace game
