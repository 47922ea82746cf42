#include "game/gui/GUIBase_Sprite.h"

#include "game/gui/GUIBase_Widget.h"

namespace game {

namespace {

const auto s_type = ComponentType<GUIBase_Sprite>("GUIBase_Sprite");

}  // namespace

void GUIBase_Sprite::Start() {
    if (GUIBase_Widget* widget = Widget()) widget->RegisterCallback(this, E_CT_NONE);
}

bool GUIBase_Sprite::Callback(E_CallbackType /*type*/) {
    return false;
}

GUIBase_Widget* GUIBase_Sprite::Widget() const {
    // Looked up on demand too: other behaviours read a sprite's rectangle before it started.
    if (!m_Widget) m_Widget = GetComponent<GUIBase_Widget>();
    return m_Widget.Get();
}

}  // namespace game
