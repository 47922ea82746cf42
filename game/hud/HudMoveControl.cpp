/*
 * Keeps the move stick's state as screen points (m_Base for the pad, m_Thumb and m_ThumbDown for
 * the finger) and copies it to the own-GUI widgets and the engine-UI pad. Init finds both sets, so
 * it has to come first. StoreControlsOrigPositions then records the laid-out home before
 * UpdateControlsPosition moves the widget away from it. ShowWidgets sets the pad up for the chosen
 * scheme, and a touch runs through JoystickBaseShow, JoystickDown, JoystickUpdate, JoystickUp and
 * JoystickBaseHide.
 */
#include "game/hud/HudMoveControl.h"

#include "engine/ui/Canvas.h"
#include "game/foundation/GuiOptions.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/Hud.h"
#include "game/hud/HudWidgets.h"

namespace game {
namespace {

bool FixedStick() { return GuiOptions::m_ControlScheme == GuiOptions::E_ControlScheme::Scheme2; }
bool FloatingStick() { return GuiOptions::m_ControlScheme == GuiOptions::E_ControlScheme::Scheme1; }

void SetActive(SceneObject* object, bool on) {
    if (object != nullptr && object->ActiveSelf() != on) object->SetActive(on);
}

// Own-GUI space (pixels, y down) to the screen (pixels, y up).
Vector2 GuiToScreen(Vector2 gui) { return {gui.x, static_cast<float>(Screen::Height()) - gui.y}; }

}  // namespace

// The flip is its own inverse: on a screen 720 pixels high y 100 becomes 620, and GuiToScreen
// turns 620 back into 100.
Vector3 HudMoveControl::ScreenToWidget(Vector2 point) {
    return {point.x, static_cast<float>(Screen::Height()) - point.y, 0.f};
}

void HudMoveControl::Init() {
    GUIBase_Layout* layout = FindMainLayout();
    m_DPad = HudWidgets::Widget(layout, s_DPadName);
    m_DPadjoy = HudWidgets::Widget(layout, s_DPadJoyName);
    const Hud* hud = Hud::Instance();
    m_Dpad = hud != nullptr ? hud->Dpad : Ref<SceneObject>();
    // The pad's laid-out place until the stick's position is known.
    if (const SceneObject* pad = m_Dpad.Get()) m_Base = m_Thumb = HudWidgets::ScreenPosition(*pad);
}

// Searched by name on each call instead of being cached; null when there is no pad or no child of
// that name, and callers hand that null straight to PlaceAt.
SceneObject* HudMoveControl::Thumb() const {
    SceneObject* pad = m_Dpad.Get();
    if (pad == nullptr) return nullptr;
    for (Transform* child : pad->GetTransform().Children())
        if (child->Owner().Name() == s_DPadThumbName) return &child->Owner();
    return nullptr;
}

void HudMoveControl::PlaceAt(SceneObject* object, Vector2 screen) { HudWidgets::PlaceAtScreen(object, screen); }

void HudMoveControl::ShowWidgets(bool on) {
    if (FixedStick()) {
        HudWidgets::Show(m_DPad.Get(), false, false);
        if (on) {
            // The pad goes first: its thumb is a child and is carried along, so the thumb is
            // centred after the move. Both are placed before the pad is switched on, so it doesn't
            // appear at its old place.
            m_Base = GuiToScreen(GuiOptions::MoveStick.Positon());
            PlaceAt(m_Dpad.Get(), m_Base);
            PlaceAt(Thumb(), m_Base);
        }
        SetActive(m_Dpad.Get(), on);
        HudWidgets::Show(m_DPadjoy.Get(), false, false);
    } else if (FloatingStick()) {
        // Hidden whatever `on` says, because under this scheme JoystickBaseShow brings the pad up.
        SetActive(m_Dpad.Get(), false);
        HudWidgets::Show(m_DPadjoy.Get(), false, false);
    }
    // A held thumb is dropped, so ThumbScreenPosition reports the pad's centre until the next
    // JoystickDown.
    m_ThumbDown = false;
}

void HudMoveControl::StoreControlsOrigPositions() {
    if (const GUIBase_Widget* base = m_DPad.Get()) {
        const Vector3 p = base->GetTransform().Position();
        GuiOptions::MoveStick.OrigPos = Vector2(p.x, p.y);
    } else if (m_Dpad.Get() != nullptr) {
        // Without the own-GUI base the engine-UI pad's laid-out place is the home.
        const Vector3 gui = ScreenToWidget(m_Base);
        GuiOptions::MoveStick.OrigPos = Vector2(gui.x, gui.y);
    }
}

void HudMoveControl::UpdateControlsPosition() {
    const Vector2 position = GuiOptions::MoveStick.Positon();
    if (GUIBase_Widget* base = m_DPad.Get()) {
        const Vector3 now = base->GetTransform().Position();
        base->GetTransform().SetPosition({position.x, position.y, now.z});
        base->SetModify();
    }
    // The floating pad's place comes from the touch, so a changed saved position doesn't move it.
    if (FixedStick()) {
        m_Base = GuiToScreen(position);
        PlaceAt(m_Dpad.Get(), m_Base);
        PlaceAt(Thumb(), m_Base);
    }
}

void HudMoveControl::JoystickBaseShow(Vector2 center) {
    if (GUIBase_Widget* base = m_DPad.Get()) {
        const Vector3 at = ScreenToWidget(center);
        base->GetTransform().SetPosition({at.x, at.y, base->GetTransform().Position().z});
        base->Show(true, false);
    }
    // JoystickUp sends the thumb back here, so the base is recorded even when the widgets are
    // missing.
    m_Base = center;
    PlaceAt(m_Dpad.Get(), center);
    PlaceAt(Thumb(), center);
    SetActive(m_Dpad.Get(), true);
}

void HudMoveControl::JoystickBaseHide() { SetActive(m_Dpad.Get(), false); }

void HudMoveControl::JoystickDown(Vector2 center) {
    if (GUIBase_Widget* thumb = m_DPadjoy.Get()) {
        const Vector3 at = ScreenToWidget(center);
        thumb->GetTransform().SetPosition({at.x, at.y, thumb->GetTransform().Position().z});
        thumb->Show(true, false);
    }
    m_Thumb = center;
    m_ThumbDown = true;
    PlaceAt(Thumb(), center);
}

// m_ThumbDown isn't touched here, so ThumbScreenPosition follows these points only after a
// JoystickDown.
void HudMoveControl::JoystickUpdate(Vector2 center) {
    if (GUIBase_Widget* thumb = m_DPadjoy.Get()) {
        const Vector3 at = ScreenToWidget(center);
        thumb->GetTransform().SetPosition({at.x, at.y, thumb->GetTransform().Position().z});
        thumb->SetModify();
    }
    m_Thumb = center;
    PlaceAt(Thumb(), center);
}

void HudMoveControl::JoystickUp() {
    HudWidgets::Show(m_DPadjoy.Get(), false, false);
    m_ThumbDown = false;
    m_Thumb = m_Base;
    PlaceAt(Thumb(), m_Base);  // the thumb back in the middle of the pad
}

// ActiveInHierarchy also counts the parents: a pad that is on under a hidden parent is not shown.
bool HudMoveControl::PadShown() const {
    const SceneObject* pad = m_Dpad.Get();
    return pad != nullptr && pad->ActiveInHierarchy();
}

Vector2 HudMoveControl::PadScreenPosition() const { return m_Base; }

Vector2 HudMoveControl::ThumbScreenPosition() const { return m_ThumbDown ? m_Thumb : m_Base; }

}  // namespace game
