/*
 * Turns method calls into InputEvents and keeps them in m_queue until Poll hands them over in call
 * order. Besides the queue it tracks which joystick numbers are taken, so that ConnectJoystick can
 * give out the lowest free one. Key codes of joystick buttons are split into joystick and button
 * number on the way in.
 */
#include "engine/input/ScriptedInput.h"

#include <memory>

#include "engine/core/PlatformLog.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

InputEvent::Type TouchType(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return InputEvent::Type::TouchDown;
        case TouchPhase::Moved:
            return InputEvent::Type::TouchMove;
        case TouchPhase::Ended:
            return InputEvent::Type::TouchUp;
        // Canceled ends up here; Stationary does not, because both callers return before asking.
        default:
            return InputEvent::Type::TouchCancel;
    }
}

}  // namespace

ScriptedInput& ScriptedInput::Install() {
    auto backend = std::make_unique<ScriptedInput>();
    // The reference is taken before the move, which empties the pointer but leaves the object
    // where it is. It is good for as long as Input keeps this backend.
    ScriptedInput& result = *backend;
    Input::SetBackend(std::move(backend));
    return result;
}

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    for (InputEvent& e : m_queue) out.push_back(std::move(e));
    m_queue.clear();
}

void ScriptedInput::Reset() {
    m_queue.clear();
    // Frees the joystick numbers too, so after a reset a script has to connect its joysticks again
    // and numbering restarts at 1. The mouse-as-finger setting is kept.
    m_joysticks.assign(kMaxJoysticks, false);
}

void ScriptedInput::Touch(int fingerId, Vector2 position, TouchPhase phase) {
    if (phase == TouchPhase::Stationary) return;
    Queue(InputEvent::TouchChange(TouchType(phase), InputEvent::kPrimary, fingerId, position));
}

void ScriptedInput::SecondaryTouch(int fingerId, Vector2 position, TouchPhase phase) {
    if (phase == TouchPhase::Stationary) return;
    Queue(InputEvent::TouchChange(TouchType(phase), InputEvent::kSecondary, fingerId, position));
}

void ScriptedInput::SetSecondarySurface(bool enabled, float width) {
    InputEvent e;
    e.type = InputEvent::Type::SecondarySurface;
    e.down = enabled;
    e.value = width;
    Queue(std::move(e));
}

void ScriptedInput::KeyDown(KeyCode code) {
    Key(code, true);
}
void ScriptedInput::KeyUp(KeyCode code) {
    Key(code, false);
}

void ScriptedInput::Key(KeyCode code, bool down) {
    // A button event must carry the number of one joystick, and the any-joystick codes have none.
    if (code >= KeyCode::JoystickButton0 && code < KeyCode::Joystick1Button0) {
        PlatformLog::Error("ScriptedInput::" + std::string(down ? "KeyDown" : "KeyUp") + "() ... " +
                           KeyCodeName(code) +
                           " names no joystick; use the code of one joystick (Joystick1Button0..)");
        return;
    }
    if (code >= KeyCode::Joystick1Button0 && code <= KeyCode::Joystick4Button19) {
        // Joystick2Button3 is 23 codes after Joystick1Button0: 23 / 20 + 1 is joystick 2 and 23 %
        // 20 is button 3.
        const int offset = static_cast<int>(code) - static_cast<int>(KeyCode::Joystick1Button0);
        InputEvent e;
        e.type = InputEvent::Type::JoystickButton;
        e.joystick = offset / kJoystickButtonCount + 1;
        e.index = offset % kJoystickButtonCount;
        e.down = down;
        Queue(std::move(e));
        return;
    }
    Queue(InputEvent::KeyChange(code, down));
}

void ScriptedInput::MouseMove(Vector2 position) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.position = position;
    Queue(std::move(e));
}

void ScriptedInput::MouseWheel(Vector2 lines) {
    InputEvent e;
    e.type = InputEvent::Type::MouseWheel;
    // The event has no scroll field of its own; position carries the lines.
    e.position = lines;
    Queue(std::move(e));
}

void ScriptedInput::Text(std::string utf8) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = std::move(utf8);
    Queue(std::move(e));
}

int ScriptedInput::ConnectJoystick(std::string name) {
    for (int i = 0; i < kMaxJoysticks; ++i) {
        // With 1 and 2 connected and 1 then unplugged, the next joystick gets number 1 again.
        if (m_joysticks[static_cast<size_t>(i)]) continue;
        m_joysticks[static_cast<size_t>(i)] = true;
        InputEvent e;
        e.type = InputEvent::Type::JoystickConnected;
        e.joystick = i + 1;
        e.text = std::move(name);
        Queue(std::move(e));
        return i + 1;
    }
    PlatformLog::Error("ScriptedInput::ConnectJoystick() ... all " + std::to_string(kMaxJoysticks) +
                       " joystick numbers are taken");
    return 0;
}

void ScriptedInput::DisconnectJoystick(int joystick) {
    if (joystick < 1 || joystick > kMaxJoysticks) return;
    m_joysticks[static_cast<size_t>(joystick - 1)] = false;
    InputEvent e;
    e.type = InputEvent::Type::JoystickDisconnected;
    e.joystick = joystick;
    Queue(std::move(e));
}

// Joystick, axis and value go into the event as given, so keeping to the ranges in the header is
// up to the caller.
void ScriptedInput::SetJoystickAxis(int joystick, int axis, float value) {
    InputEvent e;
    e.type = InputEvent::Type::JoystickAxis;
    e.joystick = joystick;
    e.index = axis;
    e.value = value;
    Queue(std::move(e));
}

}  // namespace engine
