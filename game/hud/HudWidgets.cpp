/*
 * Finds own-GUI widgets by name and converts between screen points and the positions of engine-UI
 * objects. The look-ups pass null along, so a controller can chain them and give the result to
 * Show without a test of its own.
 */
#include "game/hud/HudWidgets.h"

#include "engine/ui/Canvas.h"

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

GUIBase_Widget* HudWidgets::Widget(GUIBase_Layout* layout, const std::string& name) {
    return layout != nullptr ? layout->GetWidget(name, false) : nullptr;
}

// Null also when the named widget exists but carries no button component.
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

void HudWidgets::PlaceAtScreen(SceneObject* object, Vector2 screen) {
    if (object == nullptr) return;
    Transform& t = object->GetTransform();
    const Transform* parent = t.Parent();
    Vector2 local;
    // The local point is relative to the parent, so an object at the root cannot be placed; a
    // failed conversion leaves it where it was.
    if (parent == nullptr || !engine::Canvas::ScreenPointToLocalPoint(*parent, screen, local)) return;
    const Vector3 now = t.LocalPosition();
    // Writes the position only when x or y differs, so repeated placement at the same point leaves
    // the transform untouched.
    if (now.x != local.x || now.y != local.y) t.SetLocalPosition({local.x, local.y, now.z});
}

Vector2 HudWidgets::ScreenPosition(const SceneObject& object) {
    const Vector3 p = object.GetTransform().Position();
    if (const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
        canvas != nullptr && canvas->DrawingCamera() != nullptr) {
        const Vector3 s = canvas->DrawingCamera()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    return {p.x, p.y};
}

}  // namespace game
