/*
 * Feeds the engine's input from SDL. Poll pumps SDL, takes the input events out of its queue and
 * passes them one by one to HandleEvent, which translates them into InputEvents in m_pending; Poll
 * then moves those to the caller. Two tables give SDL's ids small stable numbers: m_pads for
 * joysticks and controllers, m_fingers for touches. A device SDL knows as a game controller is
 * read through controller events, other devices through raw joystick events. Without a touch
 * device, the left mouse button also reports as finger 0.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/core/PlatformLog.h"

namespace engine {

namespace {

constexpr float kAxisScale = 1.0f / 32767.0f;

// Sint16 reaches one step further down than up: 32767 maps to 1, but -32768 would give about
// -1.00003, so the lower end is clamped to keep the -1..1 range that JoystickAxis events promise.
float AxisValue(Sint16 raw) {
    return std::max(-1.0f, static_cast<float>(raw) * kAxisScale);
}

// Works on the SDL keycode, not the scancode, so a key counts as the character the current
// keyboard layout puts on it. Keys without a counterpart give None, and HandleEvent drops those.
KeyCode Translate(SDL_Keycode sym) {
    // Letters, digits and punctuation share their ASCII codes with KeyCode.
    if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9))
        return static_cast<KeyCode>(sym);
    switch (sym) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_CLEAR:
            return KeyCode::Clear;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_1:
            return KeyCode::Keypad1;
        case SDLK_KP_2:
            return KeyCode::Keypad2;
        case SDLK_KP_3:
            return KeyCode::Keypad3;
        case SDLK_KP_4:
            return KeyCode::Keypad4;
        case SDLK_KP_5:
            return KeyCode::Keypad5;
        case SDLK_KP_6:
            return KeyCode::Keypad6;
        case SDLK_KP_7:
            return KeyCode::Keypad7;
        case SDLK_KP_8:
            return KeyCode::Keypad8;
        case SDLK_KP_9:
            return KeyCode::Keypad9;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS:
            return KeyCode::KeypadEquals;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_NUMLOCKCLEAR:
            return KeyCode::Numlock;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_SCROLLLOCK:
            return KeyCode::ScrollLock;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        default:
            break;
    }
    // The function keys F1 to F12 are consecutive in SDL, so F5 gives 4 + 1 = 5.
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return FunctionKey(sym - SDLK_F1 + 1);
    return KeyCode::None;
}

// SDL numbers mouse buttons left 1, middle 2, right 3, then extras.
KeyCode MouseKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT:
            return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::Mouse2;
        default:
            // Extra buttons shift down by one because SDL counts from 1: button 4 becomes Mouse3
            // and 7 becomes Mouse6, the last one KeyCode has. Higher ones are dropped.
            return button <= 7 ? MouseButton(button - 1) : KeyCode::None;
    }
}

// Controller buttons in the layout of the header; -1 for buttons read as axes or not mapped.
int ControllerButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return 0;
        case SDL_CONTROLLER_BUTTON_B:
            return 1;
        case SDL_CONTROLLER_BUTTON_X:
            return 2;
        case SDL_CONTROLLER_BUTTON_Y:
            return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return 5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return 6;
        case SDL_CONTROLLER_BUTTON_START:
            return 7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return 9;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return 10;
        // The D-pad directions end up here, but HandleEvent has already turned them into axes 5
        // and 6 before it asks. Button() discards the -1.
        default:
            return -1;
    }
}

}  // namespace

SdlInput::SdlInput() {
    // The two subsystems are started separately, so a failure of the joystick part leaves
    // keyboard, mouse and touch working. Each flag records a successful start, and the destructor
    // relies on it to give back just what was taken, since SDL counts the users of a subsystem.
    m_events = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!m_events)
        PlatformLog::Warning(std::string("SdlInput ... SDL events unavailable (") + SDL_GetError() +
                             "); no input");
    m_joysticks = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_joysticks)
        PlatformLog::Warning(std::string("SdlInput ... joysticks unavailable (") + SDL_GetError() + ")");
    // Decided once, here: a touch device that SDL reports later does not change it.
    m_mouseAsTouch = SDL_GetNumTouchDevices() == 0;
}

SdlInput::~SdlInput() {
    for (Pad& pad : m_pads) {
        // Pads made by PadFor have no handle, so there is nothing to close for them.
        if (pad.handle == nullptr) continue;
        // The handle is stored without its type; the controller flag says which SDL type it is and
        // so which close function fits. Handles have to be closed before the subsystem below is
        // shut down.
        if (pad.controller) {
            SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.handle));
        } else {
            SDL_JoystickClose(static_cast<SDL_Joystick*>(pad.handle));
        }
    }
    if (m_joysticks) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (m_events) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInput::Poll(std::vector<InputEvent>& out) {
    if (m_events) {
        SDL_PumpEvents();
        std::array<SDL_Event, 64> batch;
        // The batch is a fixed 64 events, so the loop repeats until SDL has none left; a busy
        // frame is still delivered whole. An error returns a negative count and ends the loop too.
        // The type range leaves window and quit events in SDL's queue for whoever handles those.
        int count = 0;
        // Input event types only: keyboard 0x300 .. fingers 0x702.
        while ((count = SDL_PeepEvents(batch.data(), static_cast<int>(batch.size()), SDL_GETEVENT,
                                       SDL_KEYDOWN, SDL_FINGERMOTION)) > 0) {
            for (int i = 0; i < count; ++i) HandleEvent(batch[static_cast<size_t>(i)]);
        }
    }
    // Runs even without SDL events. Whatever Reset put into m_pending comes before the events just
    // read, so Input hears of a joystick before its first axis or button.
    for (InputEvent& e : m_pending) out.push_back(std::move(e));
    m_pending.clear();
}

void SdlInput::Reset() {
    m_pending.clear();
    // With the table empty, a finger that is still down has no number any more: its later moves
    // and its release are ignored until it touches again.
    m_fingers.clear();
    // A left button still held now releases without a TouchUp, as Input no longer knows of a
    // touch.
    m_mouseTouchDown = false;
    // Input starts over knowing no joystick: announce the ones still plugged in.
    for (Pad& pad : m_pads) {
        InputEvent e;
        e.type = InputEvent::Type::JoystickConnected;
        e.joystick = pad.number;
        e.text = pad.name;
        m_pending.push_back(std::move(e));
        // The combined trigger axis is computed from these stored values, so they have to start
        // from rest like Input's own state.
        pad.leftTrigger = pad.rightTrigger = 0.0f;
        pad.dpadX = pad.dpadY = 0;
    }
}

// The size of the event's window, used to flip and scale positions. Falls back to m_screenSize
// when the event names no window, the window no longer exists or its size is not positive.
Vector2 SdlInput::ScreenSize(std::uint32_t windowId) const {
    if (windowId != 0) {
        if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            if (w > 0 && h > 0) return {static_cast<float>(w), static_cast<float>(h)};
        }
    }
    return m_screenSize;
}

Vector2 SdlInput::Flip(float x, float y, std::uint32_t windowId) const {
    // SDL counts y down from the top, the engine up from the bottom. The extra 1 maps rows onto
    // rows: in a window 720 high, y 0 becomes 719 and y 719 becomes 0.
    return {x, ScreenSize(windowId).y - 1.0f - y};
}

// Looks up by SDL's instance id, which stays with a device while it is connected. The pointer
// leads into m_pads, so do not keep it across AddPad or RemovePad.
SdlInput::Pad* SdlInput::FindPad(std::int32_t instance) {
    for (Pad& pad : m_pads)
        if (pad.instance == instance) return &pad;
    return nullptr;
}

// Registers a device under the lowest free joystick number and announces it to Input. On success
// the pad takes over the handle, and RemovePad or the destructor closes it. On null, when the
// numbers have run out, the handle still belongs to the caller, who must close it.
SdlInput::Pad* SdlInput::AddPad(std::int32_t instance, bool controller, void* handle, std::string name) {
    int number = 0;
    // Stops at the first number no pad uses: with pads 1 and 3 present the new one gets 2, so
    // unplugging one device never renumbers the others.
    for (int n = 1; n <= kMaxJoysticks && number == 0; ++n)
        if (std::none_of(m_pads.begin(), m_pads.end(), [n](const Pad& p) { return p.number == n; }))
            number = n;
    if (number == 0) {
        PlatformLog::Warning("SdlInput ... '" + name + "' ignored: " + std::to_string(kMaxJoysticks) +
                             " joysticks are already connected");
        return nullptr;
    }
    Pad pad;
    pad.instance = instance;
    pad.number = number;
    pad.controller = controller;
    pad.handle = handle;
    pad.name = name;
    m_pads.push_back(pad);
    InputEvent e;
    e.type = InputEvent::Type::JoystickConnected;
    e.joystick = number;
    e.text = std::move(name);
    m_pending.push_back(std::move(e));
    return &m_pads.back();
}

// Finds the pad an axis, hat or button event belongs to. An unknown instance is registered on the
// spot, without a handle and with a general name, so that its connection is announced ahead of its
// first value. Null when no joystick number is free.
SdlInput::Pad* SdlInput::PadFor(std::int32_t instance, bool controller) {
    if (Pad* pad = FindPad(instance)) return pad;
    return AddPad(instance, controller, nullptr, controller ? "Controller" : "Joystick");
}

// Closes the device, tells Input and frees the joystick number for the next AddPad. An instance
// not in the table is ignored, so a second removal report does no harm.
void SdlInput::RemovePad(std::int32_t instance) {
    const auto it =
        std::find_if(m_pads.begin(), m_pads.end(), [&](const Pad& p) { return p.instance == instance; });
    if (it == m_pads.end()) return;
    if (it->handle != nullptr) {
        if (it->controller) {
            SDL_GameControllerClose(static_cast<SDL_GameController*>(it->handle));
        } else {
            SDL_JoystickClose(static_cast<SDL_Joystick*>(it->handle));
        }
    }
    InputEvent e;
    e.type = InputEvent::Type::JoystickDisconnected;
    e.joystick = it->number;
    m_pending.push_back(std::move(e));
    // Comes last, because the handle and the number above are read through the iterator that this
    // invalidates.
    m_pads.erase(it);
}

void SdlInput::Axis(const Pad& pad, int axis, float value) {
    InputEvent e;
    e.type = InputEvent::Type::JoystickAxis;
    e.joystick = pad.number;
    e.index = axis;
    e.value = value;
    m_pending.push_back(std::move(e));
}

void SdlInput::Button(const Pad& pad, int button, bool down) {
    // Drops the -1 that ControllerButton returns for unmapped buttons, and joystick buttons beyond
    // those KeyCode has codes for.
    if (button < 0 || button >= kJoystickButtonCount) return;
    InputEvent e;
    e.type = InputEvent::Type::JoystickButton;
    e.joystick = pad.number;
    e.index = button;
    e.down = down;
    m_pending.push_back(std::move(e));
}

// Maps SDL's finger ids, which can be large, to small numbers. The touch device is part of the
// key, because two devices may use the same finger id. With allocate false an unknown finger gives
// -1 instead of a new entry.
int SdlInput::FingerNumber(std::int64_t touch, std::int64_t finger, bool allocate) {
    const auto key = std::make_pair(touch, finger);
    if (const auto it = m_fingers.find(key); it != m_fingers.end()) return it->second;
    if (!allocate) return -1;
    // Takes the lowest number not in use: with fingers 0 and 1 down and 0 lifted, the next finger
    // gets 0 again.
    int number = 0;
    while (std::any_of(m_fingers.begin(), m_fingers.end(),
                       [number](const auto& f) { return f.second == number; }))
        ++number;
    m_fingers[key] = number;
    return number;
}

void SdlInput::HandleEvent(const SDL_Event& event) {
    using T = InputEvent::Type;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Held keys make SDL repeat the key-down event. Backends report changes, so just the
            // first press goes through.
            if (event.key.repeat != 0) return;
            const KeyCode code = Translate(event.key.keysym.sym);
            if (code != KeyCode::None)
                m_pending.push_back(InputEvent::KeyChange(code, event.type == SDL_KEYDOWN));
            return;
        }
        case SDL_TEXTINPUT: {
            InputEvent e;
            e.type = T::Text;
            // Copied into the event's own string, because the SDL event lives in Poll's batch,
            // which the next read overwrites.
            e.text = event.text.text;
            m_pending.push_back(std::move(e));
            return;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // SDL's mouse copy of a finger
            InputEvent e;
            e.type = T::MouseMove;
            e.position = Flip(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                              event.motion.windowID);
            m_pending.push_back(e);
            // Moves count as finger movement while the button holds the touch down; a hovering
            // mouse has no touch to move.
            if (m_mouseAsTouch && m_mouseTouchDown)
                m_pending.push_back(
                    InputEvent::TouchChange(T::TouchMove, InputEvent::kPrimary, 0, e.position));
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports a finger as a mouse. Without this check a tap would arrive both as
            // a touch and as a left click.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 position = Flip(static_cast<float>(event.button.x),
                                          static_cast<float>(event.button.y), event.button.windowID);
            // The position goes out ahead of the button change, so that a click is never paired
            // with an older mouse position.
            InputEvent move;
            move.type = T::MouseMove;
            move.position = position;
            m_pending.push_back(move);
            const KeyCode code = MouseKey(event.button.button);
            if (code != KeyCode::None) m_pending.push_back(InputEvent::KeyChange(code, down));
            // The comparison keeps TouchDown and TouchUp strictly alternating: a release whose
            // press was not seen, for instance after Reset, sends no TouchUp.
            if (m_mouseAsTouch && event.button.button == SDL_BUTTON_LEFT && down != m_mouseTouchDown) {
                m_mouseTouchDown = down;
                m_pending.push_back(InputEvent::TouchChange(down ? T::TouchDown : T::TouchUp,
                                                            InputEvent::kPrimary, 0, position));
            }
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // With natural scrolling SDL marks the event as flipped; the sign turns the amounts
            // back to the usual direction. The precise values keep fractions of a line from
            // trackpads and fine wheels.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InputEvent e;
            e.type = T::MouseWheel;
            e.position = Vector2(event.wheel.preciseX, event.wheel.preciseY) * sign;
            m_pending.push_back(e);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            // Just a finger going down may get a new number. Moves and releases of a finger that
            // is not in the table are dropped below.
            const int number = FingerNumber(event.tfinger.touchId, event.tfinger.fingerId, down);
            if (number < 0) return;
            const Vector2 size = ScreenSize(event.tfinger.windowID);
            // SDL gives finger positions as fractions of the window, y from the top. In a window
            // 800 high, y 0.25 becomes 0.75 * 800 = 600 from the bottom.
            const Vector2 position(event.tfinger.x * size.x, (1.0f - event.tfinger.y) * size.y);
            const T type = down ? T::TouchDown : event.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove;
            m_pending.push_back(InputEvent::TouchChange(type, InputEvent::kPrimary, number, position));
            // The number is released after the event was built with it, so the next finger down
            // can have it.
            if (event.type == SDL_FINGERUP) m_fingers.erase({event.tfinger.touchId, event.tfinger.fingerId});
            return;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            if (!m_joysticks) return;
            // In the added events which is a device index, valid for opening; in the later events
            // of the device it is the instance id. Pads are therefore stored under the instance id
            // read from the opened device.
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (controller == nullptr) {
                PlatformLog::Warning(std::string("SdlInput ... a game controller could not be opened (") +
                                     SDL_GetError() + ")");
                return;
            }
            const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (FindPad(instance) != nullptr) {
                SDL_GameControllerClose(controller);  // already open (added twice)
                return;
            }
            const char* name = SDL_GameControllerName(controller);
            // A refused pad leaves the handle here, so it is closed right away. SDL may have no
            // name for a device, hence the fallback.
            if (AddPad(instance, true, controller, name ? name : "Controller") == nullptr)
                SDL_GameControllerClose(controller);
            return;
        }
        case SDL_JOYDEVICEADDED: {
            // Game controllers arrive through SDL_CONTROLLERDEVICEADDED as well; they are opened there.
            if (!m_joysticks || SDL_IsGameController(event.jdevice.which)) return;
            SDL_Joystick* joystick = SDL_JoystickOpen(event.jdevice.which);
            if (joystick == nullptr) {
                PlatformLog::Warning(std::string("SdlInput ... a joystick could not be opened (") +
                                     SDL_GetError() + ")");
                return;
            }
            const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick);
            // The device already has a pad, so this extra open is paired with a close and the pad
            // stays as it is.
            if (FindPad(instance) != nullptr) {
                SDL_JoystickClose(joystick);
                return;
            }
            const char* name = SDL_JoystickName(joystick);
            if (AddPad(instance, false, joystick, name ? name : "Joystick") == nullptr)
                SDL_JoystickClose(joystick);
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            RemovePad(event.cdevice.which);
            return;
        case SDL_JOYDEVICEREMOVED: {
            const Pad* pad = FindPad(event.jdevice.which);
            // A controller is left to SDL_CONTROLLERDEVICEREMOVED, the counterpart of the event
            // that opened it.
            if (pad != nullptr && !pad->controller) RemovePad(event.jdevice.which);
            return;
        }
        case SDL_JOYAXISMOTION: {
            const Pad* known = FindPad(event.jaxis.which);
            // SDL sends raw joystick events for an open controller too. Passing them on would
            // report the same stick twice, the second time with the device's own axis numbers.
            if (known != nullptr && known->controller) return;  // read through the controller events
            if (const Pad* pad = PadFor(event.jaxis.which, false))
                Axis(*pad, event.jaxis.axis, AxisValue(event.jaxis.value));
            return;
        }
        case SDL_JOYHATMOTION: {
            const Pad* known = FindPad(event.jhat.which);
            if (event.jhat.hat != 0 || (known != nullptr && known->controller)) return;
            if (const Pad* pad = PadFor(event.jhat.which, false)) {
                // The first hat becomes axes 5 and 6, the same two as a controller's D-pad. The
                // directions are bits, so right and up together give 1 on both, and a centred hat
                // gives 0 on both.
                const Uint8 hat = event.jhat.value;
                Axis(*pad, 5, (hat & SDL_HAT_RIGHT) ? 1.0f : (hat & SDL_HAT_LEFT) ? -1.0f : 0.0f);
                Axis(*pad, 6, (hat & SDL_HAT_UP) ? 1.0f : (hat & SDL_HAT_DOWN) ? -1.0f : 0.0f);
            }
            return;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            const Pad* known = FindPad(event.jbutton.which);
            if (known != nullptr && known->controller) return;
            if (const Pad* pad = PadFor(event.jbutton.which, false))
                Button(*pad, event.jbutton.button, event.type == SDL_JOYBUTTONDOWN);
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = PadFor(event.caxis.which, true);
            if (pad == nullptr) return;
            const float value = AxisValue(event.caxis.value);
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    // Stick values keep SDL's sign, so pushing a stick down is positive on the y
                    // axes, whereas the D-pad and hat report up as positive on axis 6.
                    Axis(*pad, 0, value);
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    Axis(*pad, 1, value);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    Axis(*pad, 3, value);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    Axis(*pad, 4, value);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    // An event tells of one trigger, but axis 2 combines both, so the pad
                    // remembers each. Left at 1 and right at 0.25 give 1 on axis 8, 0.25 on axis 9
                    // and 0.75 on axis 2.
                    pad->leftTrigger = std::max(0.0f, value);
                    Axis(*pad, 8, pad->leftTrigger);
                    Axis(*pad, 2, pad->leftTrigger - pad->rightTrigger);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    pad->rightTrigger = std::max(0.0f, value);
                    Axis(*pad, 9, pad->rightTrigger);
                    Axis(*pad, 2, pad->leftTrigger - pad->rightTrigger);
                    break;
                default:
                    break;
            }
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* pad = PadFor(event.cbutton.which, true);
            if (pad == nullptr) return;
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            // A press gives the direction's value and a release gives 0: left sends -1 and then 0
            // on axis 5.
            const int step = down ? 1 : 0;
            switch (event.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    pad->dpadX = -step;
                    Axis(*pad, 5, static_cast<float>(pad->dpadX));
                    return;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    pad->dpadX = step;
                    Axis(*pad, 5, static_cast<float>(pad->dpadX));
                    return;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    pad->dpadY = -step;
                    Axis(*pad, 6, static_cast<float>(pad->dpadY));
                    return;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    pad->dpadY = step;
                    Axis(*pad, 6, static_cast<float>(pad->dpadY));
                    return;
                default:
                    Button(*pad, ControllerButton(event.cbutton.button), down);
                    return;
            }
        }
        default:
            // Event types inside Poll's range that have no case above, such as text editing, have
            // left SDL's queue by now and are simply discarded.
            return;
    }
}

}  // namespace engine
