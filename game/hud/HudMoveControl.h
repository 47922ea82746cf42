#pragma once
// The HUD's move pad. With the fixed stick (GuiOptions Scheme2) the engine-UI pad (Hud::Dpad)
// stands at the stick's saved position while the HUD is shown. With the floating stick (Scheme1)
// the pad comes up where the finger lands, its thumb ("DpadJoy", a child of the pad) follows the
// finger and the pad goes when the finger lifts. The own-GUI base "Dpad" and thumb "Dpadjoy" of
// "HUD_Layout" stay hidden but keep the positions: the base's laid-out position is the stick's home
// (GuiOptions::MoveStick), which the touch controls centre the fixed stick on.
//
// The player's sticks call the joystick operations through the hub with screen points (pixels,
// origin at the bottom left); each does nothing when its widget or object is missing.

#include "game/foundation/Engine.h"
#include "game/hud/HudComponent.h"

namespace game {

class GUIBase_Widget;

class HudMoveControl : public HudComponent {
public:
    static constexpr const char* s_DPadJoyName = "Dpadjoy";
    static constexpr const char* s_DPadName = "Dpad";
    static constexpr const char* s_DPadThumbName = "DpadJoy";  // the engine-UI pad's thumb

    void Init() override;
    void LateUpdate(float /*deltaTime*/) override {}
    void Reset() override {}
    void ShowWidgets(bool on) override;
    void StoreControlsOrigPositions() override;
    void UpdateControlsPosition() override;
    bool VisibleOnStart() override { return true; }

    void JoystickBaseShow(Vector2 center);
    void JoystickBaseHide();
    void JoystickDown(Vector2 center);
    void JoystickUpdate(Vector2 center);
    void JoystickUp();

    // The own-GUI position of a screen point: (x, screen height - y, 0).
    static Vector3 ScreenToWidget(Vector2 point);

    // What the player sees (for the hub's queries and the tests).
    bool PadShown() const;
    // The engine-UI pad's centre and its thumb's, in screen pixels (origin bottom left).
    Vector2 PadScreenPosition() const;
    Vector2 ThumbScreenPosition() const;
    bool ThumbDown() const { return m_ThumbDown; }
    SceneObject* Dpad() const { return m_Dpad.Get(); }

private:
    // Moves an engine-UI object so that its pivot sits over the screen point.
    static void PlaceAt(SceneObject* object, Vector2 screen);
    SceneObject* Thumb() const;

    Ref<GUIBase_Widget> m_DPad;
    Ref<GUIBase_Widget> m_DPadjoy;
    Ref<SceneObject> m_Dpad;  // Hud::Dpad
    Vector2 m_Base;           // screen pixels: where the pad stands
    Vector2 m_Thumb;          // screen pixels
    bool m_ThumbDown = false;
};

}  // namespace game
