#pragma once
// Input from a script, for tests and headless runs: calls made before a frame arrive at that
// frame's start, in call order. Keys, buttons and axes stay as set until changed.

#include <string>
#include <vector>

#include "engine/input/InputBackend.h"
#include "engine/input/Touch.h"

namespace engine {

class ScriptedInput final : public InputBackend {
public:
    // Makes one, installs it as the Input backend and returns it (Input owns it).
    static ScriptedInput& Install();

    const char* Name() const override { return "scripted"; }
    void Poll(std::vector<InputEvent>& out) override;
    void Reset() override;

    // A finger on the primary screen: Began puts it down, Moved moves it, Ended lifts it,
    // Canceled takes it away; Stationary sends nothing. `position` in pixels from bottom-left.
    void Touch(int fingerId, Vector2 position, TouchPhase phase);
    void SecondaryTouch(int fingerId, Vector2 position, TouchPhase phase);
    // The secondary surface switched on (`width` pixels wide) or off.
    void SetSecondarySurface(bool enabled, float width);

    // Keyboard keys, mouse buttons (KeyCode::Mouse0..) and joystick buttons of one joystick
    // (KeyCode::Joystick1Button0..; the any-joystick codes are refused with an error).
    void KeyDown(KeyCode code);
    void KeyUp(KeyCode code);
    void MouseMove(Vector2 position);
    void MouseWheel(Vector2 lines);
    void Text(std::string utf8);
    // Whether this input claims the mouse as the finger (a desktop without a touch screen).
    void SetMouseIsFinger(bool value) { m_mouseIsFinger = value; }
    bool MouseIsFinger() const override { return m_mouseIsFinger; }

    // The lowest free joystick number 1..kMaxJoysticks; 0 (error logged) when all are taken.
    int ConnectJoystick(std::string name);
    void DisconnectJoystick(int joystick);
    // `value` -1..1 of axis 0..27.
    void SetJoystickAxis(int joystick, int axis, float value);

private:
    void Key(KeyCode code, bool down);
    void Queue(InputEvent event) { m_queue.push_back(std::move(event)); }

    std::vector<InputEvent> m_queue;
    std::vector<bool> m_joysticks = std::vector<bool>(kMaxJoysticks, false);  // connected numbers
    bool m_mouseIsFinger = false;
};

}  // namespace engine
