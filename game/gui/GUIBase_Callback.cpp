/*
 * Gives the fallback answers of a widget behaviour: an event or child-button call that reaches
 * this base logs an error, an event is also refused with false, and the touch area keeps its
 * unscaled size.
 */
#include "game/gui/GUIBase_Callback.h"

namespace game {

namespace {

const auto s_type =
    ComponentType<GUIBase_Callback>("GUIBase_Callback").Field("m_Flags", &GUIBase_Callback::m_Flags);

void NotOverridden() {
    PlatformLog::Error("This method should be overriden !!!");
}

}  // namespace

bool GUIBase_Callback::Callback(E_CallbackType /*type*/) {
    NotOverridden();
    return false;
}

void GUIBase_Callback::ChildButtonPressed(float /*v*/) {
    NotOverridden();
}

void GUIBase_Callback::ChildButtonReleased() {
    NotOverridden();
}

void GUIBase_Callback::GetTouchAreaScale(float& scaleWidth, float& scaleHeight) {
    scaleWidth = 1.f;
    scaleHeight = 1.f;
}

}  // namespace game
