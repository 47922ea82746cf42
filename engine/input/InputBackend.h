#pragma once
// Where input comes from. Input polls the backend once at the start of every frame and turns the
// reported events into the frame's state (touch phases, key edges, axis values); backends report
// only what happened, never per-frame state.

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

struct InputEvent {
    enum class Type {
        Key,         // code: KeyCode (keyboard and mouse buttons), down
        MouseMove,   // position
        MouseWheel,  // position: scroll delta (x, y), in lines
        TouchDown,   // surface, finger, position
        TouchMove,
        TouchUp,
        TouchCancel,
        Text,                  // text: UTF-8 typed
        JoystickConnected,     // joystick, text: name
        JoystickDisconnected,  // joystick
        JoystickAxis,          // joystick, index: axis 0..27, value -1..1
        JoystickButton,        // joystick, index: button 0..19, down
        SecondarySurface,      // value: width of the secondary surface in pixels, down: enabled
    };
    enum Surface { kPrimary = 0, kSecondary = 1 };

    Type type = Type::Key;
    KeyCode code = KeyCode::None;
    int surface = kPrimary;
    int finger = 0;    // small finger number (see Touch::fingerId)
    int joystick = 0;  // 1..kMaxJoysticks
    int index = 0;
    bool down = false;
    float value = 0.0f;
    Vector2 position;  // pixels from the bottom-left corner
    std::string text;

    static InputEvent KeyChange(KeyCode code, bool down) {
        InputEvent e;
        e.type = Type::Key, e.code = code, e.down = down;
        return e;
    }
    static InputEvent TouchChange(Type type, int surface, int finger, Vector2 position) {
        InputEvent e;
        e.type = type, e.surface = surface, e.finger = finger, e.position = position;
        return e;
    }
};

class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual const char* Name() const = 0;
    // Appends, in order, what happened since the previous call.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    // Forget anything queued or held (a new runtime starts from nothing held).
    virtual void Reset() {}
    // The mouse stands in for a finger (a system without a touch screen): its left button reports
    // as touches.
    virtual bool MouseIsFinger() const { return false; }
};

}  // namespace engine
