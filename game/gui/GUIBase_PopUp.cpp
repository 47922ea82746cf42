/*
 * Opens a set of buttons while a child button is held and, on release, tests their rectangles
 * against the pointer to tell the delegate which one was chosen. The release itself leaves the
 * buttons shown; Update hides them once no touch or mouse button is down.
 */
#include "game/gui/GUIBase_PopUp.h"

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

namespace {

const auto s_type =
    ComponentType<GUIBase_PopUp>("GUIBase_PopUp").Field("m_PopUpButtons", &GUIBase_PopUp::m_PopUpButtons);

}  // namespace

void GUIBase_PopUp::Start() {
    m_Widget = GetComponent<GUIBase_Widget>();
}

void GUIBase_PopUp::ShowButtons(bool show) {
    for (const Ref<GUIBase_Button>& ref : m_PopUpButtons) {
        const GUIBase_Button* button = ref.Get();
        if (GUIBase_Widget* w = button != nullptr ? button->GetComponent<GUIBase_Widget>() : nullptr)
            w->ShowImmediate(show, true);
    }
    m_PopUpButtonsVisible = show;
}

void GUIBase_PopUp::Update() {
    if (m_PopUpButtonsVisible && Input::TouchCount() == 0 && !Input::GetMouseButton(0)) ShowButtons(false);
}

void GUIBase_PopUp::ChildButtonPressed(float /*v*/) {
    ShowButtons(true);
}

void GUIBase_PopUp::ChildButtonReleased() {
    if (!m_PopUpDelegate) return;
    Vector2 pos;
    if (Input::TouchCount() > 0) {
        pos = Input::GetTouch(0).position;
    } else {
        const Vector3 mouse = Input::MousePosition();
        pos = Vector2(mouse.x, mouse.y);
    }
    // Input counts y from the bottom of the screen, the widget rectangles from the top: on a
    // screen 480 high, 100 becomes 380.
    pos.y = static_cast<float>(Screen::Height()) - pos.y;
    for (size_t i = 0; i < m_PopUpButtons.size(); ++i) {
        const GUIBase_Button* button = m_PopUpButtons[i].Get();
        const GUIBase_Widget* w = button != nullptr ? button->GetComponent<GUIBase_Widget>() : nullptr;
        // The first hit wins, and null entries still count towards the index. A release outside
        // them all reports nothing.
        if (w != nullptr && w->GetRectInScreenCoords().Contains(pos)) {
            const PopUpDelegate popUp = m_PopUpDelegate;
            popUp(static_cast<int>(i));
            return;
        }
    }
}

GUIBase_Widget* GUIBase_PopUp::Widget() const {
    return m_Widget.Get();
}

}  // namespace game
