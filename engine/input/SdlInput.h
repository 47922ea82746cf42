#pragma once
// Input from SDL: keyboard, mouse, touch screen, joysticks and game controllers, typed text.
//
// Poll takes only input events from SDL's queue (keys, text, mouse, joysticks, controllers,
// fingers) and leaves window and quit events for the window layer; a window layer that drains the
// queue itself must hand the input events to HandleEvent instead.
//
// Positions are flipped to the bottom-left origin using the size of the event's window (or
// SetScreenSize when there is none). Finger ids become small numbers, the lowest free first. When
// the system has no touch device the left mouse button acts as finger 0, so touch-driven screens
// work with a mouse.
//
// Joysticks: a device SDL knows as a game controller reads in one fixed layout whatever its make:
//   buttons 0 A (bottom), 1 B (right), 2 X (left), 3 Y (top), 4 left shoulder, 5 right shoulder,
//     6 back, 7 start, 8 left stick press, 9 right stick press, 10 guide;
//   axes 0 left stick x (right +), 1 left stick y (down +), 2 left trigger - right trigger,
//     3 right stick x, 4 right stick y (down +), 5 d-pad x (right +), 6 d-pad y (up +),
//     8 left trigger 0..1, 9 right trigger 0..1.
// Other joysticks report their raw axis and button numbers; hat 0 reads as axes 5 and 6.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputBackend.h"

union SDL_Event;

namespace engine {

class SdlInput final : public InputBackend {
public:
    // Starts SDL's event subsystem, and its joystick and game controller subsystems when it can
    // (a warning when it cannot: no joysticks then).
    SdlInput();
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    const char* Name() const override { return "sdl"; }
    void Poll(std::vector<InputEvent>& out) override;
    void Reset() override;

    // Translates one SDL event into input events for the next Poll.
    void HandleEvent(const SDL_Event& event);

    // Window size in the units of mouse positions, used when an event names no window.
    void SetScreenSize(Vector2 size) { m_screenSize = size; }
    bool MouseAsTouch() const { return m_mouseAsTouch; }
    bool MouseIsFinger() const override { return m_mouseAsTouch; }
    void SetMouseAsTouch(bool enabled) { m_mouseAsTouch = enabled; }

private:
    struct Pad {
        std::int32_t instance = -1;
        int number = 0;           // 1..kMaxJoysticks
        bool controller = false;  // game-controller layout
        void* handle = nullptr;   // SDL_GameController* or SDL_Joystick*; null for unknown senders
        float leftTrigger = 0.0f, rightTrigger = 0.0f;
        int dpadX = 0, dpadY = 0;
        std::string name;
    };

    Vector2 ScreenSize(std::uint32_t windowId) const;
    Vector2 Flip(float x, float y, std::uint32_t windowId) const;
    Pad* FindPad(std::int32_t instance);
    // The pad of an event from `instance`; unknown senders (synthetic events) get a number too.
    Pad* PadFor(std::int32_t instance, bool controller);
    Pad* AddPad(std::int32_t instance, bool controller, void* handle, std::string name);
    void RemovePad(std::int32_t instance);
    void Axis(const Pad& pad, int axis, float value);
    void Button(const Pad& pad, int button, bool down);
    int FingerNumber(std::int64_t touch, std::int64_t finger, bool allocate);

    std::vector<InputEvent> m_pending;
    std::vector<Pad> m_pads;
    std::map<std::pair<std::int64_t, std::int64_t>, int> m_fingers;  // (touch device, finger) -> number
    Vector2 m_screenSize{1280.0f, 720.0f};
    bool m_mouseAsTouch = false;
    bool m_mouseTouchDown = false;
    bool m_joysticks = false;  // the joystick subsystems started
    bool m_events = false;
};

}  // namespace engine
