#pragma once
// The game's view of input for the current frame: touches (primary screen and the secondary touch
// pads of slide-out-pad phones), mouse, keys, joysticks, the named virtual axes and buttons of the
// project settings, and typed text. The state changes only at frame start, when Input polls its
// backend; everything read during a frame is consistent.
//
// Input hooks itself into the current Runtime the first time it is used under it (SetBackend does
// that), so install the backend after making the Runtime. A new Runtime starts with nothing held
// and no touches; the backend stays (and is told to reset).
//
// Named axes and buttons: every InputAxis record of ProjectSettings::Current() with the name
// contributes; the one with the largest magnitude wins.
//   key axes: target = +1 while a positive button is held, -1 for a negative one, 0 for none or
//     both; the value moves toward the target at `sensitivity` per second and back toward 0 at
//     `gravity` per second; with `snap`, pressing the opposite direction jumps to 0 first.
//     GetAxisRaw gives the target itself.
//   joystick axes: the stick value of `joystickNumber` (0: the largest of all joysticks),
//     0 inside the `dead` zone, times `sensitivity`, clamped to -1..1.
//   mouse axes: the mouse movement of this frame along `axis` (pixels, 2 = wheel) x `sensitivity`.
//   `invert` negates. Smoothing runs on real time, so menus work at time scale 0.
// A name no record has logs an error once and reads as 0 / false.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class InputBackend;
class TouchScreenKeyboard;

class Input {
public:
    // Null: no input at all. Installing resets the frame state.
    static void SetBackend(std::unique_ptr<InputBackend> backend);
    static InputBackend* Backend();

    // ----- Touches, in the order they began -----
    static int TouchCount();
    // `index` 0..TouchCount()-1; outside that an error is logged and an empty Canceled touch
    // returned.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    // With multi-touch off only the oldest touch is reported. On by default.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // The secondary surface (touch pads beside the keys of a slide-out-pad phone); positions in
    // pixels of that surface as the pad reports them: from its top-left corner, y down. Both pads
    // report through it.
    static int SecondaryTouchCount();
    static Touch GetSecondaryTouch(int index);
    // Whether the device has the secondary surface switched on (the pad slid out), and its width
    // in pixels; off and 0 on devices without one.
    static bool SecondaryTouchEnabled();
    static float SecondaryTouchWidth();

    // ----- Mouse -----
    // Pixels from the bottom-left corner of the window; z is 0.
    static Vector3 MousePosition();
    // Scroll of this frame, in lines (y up).
    static Vector2 MouseScrollDelta();
    // `button` 0 left, 1 right, 2 middle, 3..6 extra.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The mouse stands in for a finger (no touch screen): the backend reports its left button as
    // touches. False without a backend.
    static bool MouseIsFinger();

    // ----- Keys (keyboard, mouse and joystick buttons) -----
    static bool GetKey(KeyCode code);      // held
    static bool GetKeyDown(KeyCode code);  // pressed during this frame
    static bool GetKeyUp(KeyCode code);    // released during this frame
    // By name (see KeyCodeFromName); an unknown name logs an error and reads false.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    // Any key or button held / pressed this frame.
    static bool AnyKey();
    static bool AnyKeyDown();

    // ----- Named axes and buttons of the project settings -----
    // -1..1, smoothed for key axes.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // A positive (or alt positive) button of the named axes is held / went down / went up.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // Every axis back to 0 and every key and button reads as released until the next frame.
    static void ResetInputAxes();

    // ----- Joysticks -----
    // One entry per joystick number 1..kMaxJoysticks that was ever connected this run, in
    // number order; "" for one that has been unplugged since.
    static std::vector<std::string> GetJoystickNames();
    // Stick value, -1..1; 0 for joysticks not connected. `joystick` 1..kMaxJoysticks, `axis` 0..27.
    static float GetJoystickAxis(int joystick, int axis);

    // ----- Text -----
    // UTF-8 typed during this frame; a backspace adds '\b' and return/enter adds '\n'.
    static const std::string& InputString();

    // ----- engine-internal -----
    // Polls the backend and builds this frame's state; the frame-start hook calls it.
    static void BeginFrame();
    // The keyboard that typed text goes to (TouchScreenKeyboard::Open sets it).
    static void SetKeyboard(std::weak_ptr<TouchScreenKeyboard> keyboard);
};

}  // namespace engine
