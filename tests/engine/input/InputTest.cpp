// Touch phases, key edges, named axes, joysticks and text from scripted input, frame by frame.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "engine/data/ProjectSettings.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::ScriptedInput;
using engine::TouchPhase;
using engine::Vector2;

// One eighth is a power of two, so a float holds it exactly: 4 * 1/8 = 0.5 and 2 * 1/8 = 0.25 come
// out with no rounding to blur the expected values.
constexpr float kFrame = 1.f / 8.f;  // long frames keep axis steps exact

// Two entries share the name "Horizontal", so one GetAxis call has to answer for both the keys and
// the stick. "Vertical" listens to joystick 2 alone, and "Fire" takes button 0 of whichever
// joystick presses it. No entry is called "Jump"; the key axis test relies on that gap for its
// unknown-name check, so adding one would break it.
constexpr const char* kAxes = R"({"inputAxes": [
  {"name": "Horizontal", "type": "key", "positiveButton": "right", "negativeButton": "left",
   "altPositiveButton": "d", "altNegativeButton": "a", "gravity": 2, "sensitivity": 4, "snap": true},
  {"name": "Horizontal", "type": "joystick", "axis": 0, "dead": 0.2},
  {"name": "Vertical", "type": "joystick", "axis": 1, "joystickNumber": 2, "invert": true},
  {"name": "Fire", "type": "key", "positiveButton": "left ctrl", "altPositiveButton": "joystick button 0"},
  {"name": "Mouse X", "type": "mouse", "axis": 0, "sensitivity": 0.1}
]})";

// Swaps the real devices for a script and the project's axes for the table above. Each test queues
// events on the script and then calls Step, which is when Input picks them up; queries made before
// the Step still show the previous frame.
class InputTest : public test::EngineTest {
protected:
    // The axes go into process-wide settings, not into the fixture, which is why the destructor
    // has to put them back.
    InputTest() : script(ScriptedInput::Install()) {
        engine::ProjectSettings::LoadFromText(kAxes, "test axes");
    }
    // Loading an empty object drops the test axes again, so a later test in the same process
    // doesn't inherit them.
    ~InputTest() override { engine::ProjectSettings::LoadFromText("{}", "defaults"); }

    // A reference to what Install returned; the fixture doesn't own it and has nothing to free.
    ScriptedInput& script;
};

// The rows form one continuous story: each expectation depends on which fingers earlier rows left
// down, so rows can't be reordered or removed singly.
TEST_F(InputTest, TouchPhasesFollowTheFingersFrameByFrame) {
    // Mind the field order: scripted tuples put the position before the phase, expected tuples the
    // phase before the position.
    struct Frame {
        std::vector<std::tuple<int, Vector2, TouchPhase>> script;
        // Expected touches this frame: finger, phase, position.
        std::vector<std::tuple<int, TouchPhase, Vector2>> touches;
    };
    // Row 3 sends Moved for finger 0 at the spot it already holds, (15, 12), and expects
    // Stationary: the phase follows the change in position, not the event's label. Finger 1 gets
    // no event there and is still listed. An ended or canceled finger shows for one frame and is
    // gone in the next, hence the empty rows.
    const std::vector<Frame> frames{
        {{{0, {10, 10}, TouchPhase::Began}}, {{0, TouchPhase::Began, {10, 10}}}},
        {{}, {{0, TouchPhase::Stationary, {10, 10}}}},
        {{{0, {15, 12}, TouchPhase::Moved}, {1, {50, 50}, TouchPhase::Began}},
         {{0, TouchPhase::Moved, {15, 12}}, {1, TouchPhase::Began, {50, 50}}}},
        {{{0, {15, 12}, TouchPhase::Moved}},
         {{0, TouchPhase::Stationary, {15, 12}}, {1, TouchPhase::Stationary, {50, 50}}}},
        {{{0, {16, 12}, TouchPhase::Ended}, {1, {50, 50}, TouchPhase::Canceled}},
         {{0, TouchPhase::Ended, {16, 12}}, {1, TouchPhase::Canceled, {50, 50}}}},
        {{}, {}},
        // Down and up inside one frame: Began shows first, Ended the frame after.
        {{{2, {5, 5}, TouchPhase::Began}, {2, {6, 5}, TouchPhase::Ended}}, {{2, TouchPhase::Began, {5, 5}}}},
        {{}, {{2, TouchPhase::Ended, {6, 5}}}},
        {{}, {}},
    };
    for (size_t f = 0; f < frames.size(); ++f) {
        // A frame's events must all be queued before the Step that delivers them.
        for (const auto& [finger, position, phase] : frames[f].script) script.Touch(finger, position, phase);
        Step(kFrame);
        // Asserts instead of expecting, because the loop below indexes GetTouch by the expected
        // count, and a wrong count would make those reads meaningless.
        ASSERT_EQ(Input::TouchCount(), static_cast<int>(frames[f].touches.size())) << "frame " << f;
        for (size_t i = 0; i < frames[f].touches.size(); ++i) {
            const auto& [finger, phase, position] = frames[f].touches[i];
            const engine::Touch touch = Input::GetTouch(static_cast<int>(i));
            EXPECT_EQ(touch.phase, phase) << "frame " << f << " touch " << i;
            EXPECT_EQ(touch.position, position) << "frame " << f << " touch " << i;
            EXPECT_EQ(touch.fingerId, finger);
        }
    }
}

// One finger is followed through move, lift and second tap, and stays down afterwards, so the
// later counts include it.
TEST_F(InputTest, TouchDeltasTapsAndSurfaces) {
    script.Touch(0, {10, 10}, TouchPhase::Began);
    Step(kFrame);
    script.Touch(0, {14, 7}, TouchPhase::Moved);
    Step(kFrame);
    // The delta runs from the previous frame's position: (14, 7) - (10, 10) = (4, -3).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, -3));
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, kFrame);
    script.Touch(0, {14, 7}, TouchPhase::Ended);
    Step(kFrame);
    // The finger slid 5 units before lifting and this still counts as one tap.
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    // The new touch lands about 2.2 units from the lift at (14, 7) and one frame later, close
    // enough in both space and time to raise the count to 2.
    script.Touch(0, {16, 8}, TouchPhase::Began);  // quickly again, near: a double tap
    Step(kFrame);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);

    script.Touch(1, {100, 100}, TouchPhase::Began);
    // The same finger number on the secondary surface is a separate touch. The main count stays at
    // 2: finger 0, held since the double tap, plus finger 1.
    script.SecondaryTouch(0, {30, 40}, TouchPhase::Began);
    Step(kFrame);
    EXPECT_EQ(Input::TouchCount(), 2);
    ASSERT_EQ(Input::SecondaryTouchCount(), 1);
    EXPECT_EQ(Input::GetSecondaryTouch(0).position, Vector2(30, 40));
    // Takes effect at once, without a Step: the count falls from 2 to 1 within the same frame.
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::TouchCount(), 1);

    // Cleared first so that the error count covers the next call alone. An index past the end
    // yields a Canceled touch and one logged error.
    log.Clear();
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Canceled);
    EXPECT_EQ(log.ErrorCount(), 1);
}

// The secondary surface is off with no width until the device switches it on; a bad width reads 0.
TEST_F(InputTest, SecondarySurfaceSwitchesOnWithItsWidth) {
    EXPECT_FALSE(Input::SecondaryTouchEnabled());
    EXPECT_EQ(Input::SecondaryTouchWidth(), 0.f);
    script.SetSecondarySurface(true, 966.f);
    EXPECT_FALSE(Input::SecondaryTouchEnabled());  // arrives at the next frame's start
    Step(kFrame);
    EXPECT_TRUE(Input::SecondaryTouchEnabled());
    EXPECT_EQ(Input::SecondaryTouchWidth(), 966.f);
    // NaN compares unequal to everything, itself included, so the width check below would fail if
    // the value were passed through.
    script.SetSecondarySurface(false, std::numeric_limits<float>::quiet_NaN());
    Step(kFrame);
    EXPECT_FALSE(Input::SecondaryTouchEnabled());
    EXPECT_EQ(Input::SecondaryTouchWidth(), 0.f);
}

// A down or up edge is true for exactly one Step, while GetKey stays true from press to release.
// The same press is read by code and by name to show that both reach one key.
TEST_F(InputTest, KeyEdgesLastOneFrame) {
    script.KeyDown(KeyCode::A);
    Step(kFrame);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKey("a"));
    EXPECT_TRUE(Input::AnyKeyDown());
    Step(kFrame);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_FALSE(Input::AnyKeyDown());
    script.KeyUp(KeyCode::A);
    Step(kFrame);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Step(kFrame);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::AnyKey());

    // A tap inside one frame: down this frame, up the next.
    script.KeyDown(KeyCode::Space);
    // Queued before any Step, so press and release fall into one frame. The release is held back
    // to the next Step; otherwise a quick tap would be over before GetKeyDown could see it.
    script.KeyUp(KeyCode::Space);
    // Mouse buttons are key codes too: Mouse1 is what GetMouseButton(1) reads. It gets no release,
    // so it is still held after the second Step.
    script.KeyDown(KeyCode::Mouse1);
    Step(kFrame);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Step(kFrame);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButton(1));
}

// Covers the smoothed value next to the raw one. Raw jumps straight to -1, 0 or 1 from the held
// keys, and the smoothed axis walks towards it.
TEST_F(InputTest, KeyAxesFollowSensitivityGravityAndSnap) {
    // An empty optional means no key event of that kind in the frame. Axis state carries over from
    // row to row.
    struct Frame {
        std::optional<KeyCode> down, up;
        float axis, raw;
    };
    // sensitivity 4/s and gravity 2/s over frames of 1/8 s: steps of 0.5 and 0.25.
    const std::vector<Frame> frames{
        {KeyCode::RightArrow, {}, 0.5f, 1.f},  {{}, {}, 1.f, 1.f},
        {{}, KeyCode::RightArrow, 0.75f, 0.f}, {{}, {}, 0.5f, 0.f},
        {KeyCode::A, {}, -0.5f, -1.f},  // the alt negative button: snaps to 0 first, then a step
        {KeyCode::D, {}, -0.25f, 0.f},  // both directions held: target 0, back at gravity
        {{}, KeyCode::A, 0.5f, 1.f},    // only D left: snaps from -0.25 to 0, then a step
    };
    for (size_t f = 0; f < frames.size(); ++f) {
        if (frames[f].down) script.KeyDown(*frames[f].down);
        if (frames[f].up) script.KeyUp(*frames[f].up);
        Step(kFrame);
        // On release the axis falls by gravity: 1 - 2 * 1/8 = 0.75, then 0.5, while raw is already
        // 0.
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), frames[f].axis) << "frame " << f;
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), frames[f].raw) << "frame " << f;
    }
    // D is still held in the script here. The reset clears both the axis value and the held key
    // immediately, with no Step in between.
    Input::ResetInputAxes();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
    EXPECT_FALSE(Input::GetKey(KeyCode::D));

    // Both lookups of the unknown name return a neutral value, and together they leave one error
    // with this text.
    log.Clear();
    EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no input axis named 'Jump'"), 1) << log.Text();
}

// Joysticks are numbered from 1 in the order they connect, while their axes and buttons count from
// 0.
TEST_F(InputTest, JoystickAxesAndButtons) {
    EXPECT_EQ(script.ConnectJoystick("Pad A"), 1);
    EXPECT_EQ(script.ConnectJoystick("Pad B"), 2);
    // 0.1 is below the "Horizontal" dead value of 0.2, so that axis must read exactly 0. Joystick
    // 2's 0.6 is above zero but "Vertical" is inverted, giving -0.6.
    script.SetJoystickAxis(1, 0, 0.1f);  // inside the dead zone
    script.SetJoystickAxis(2, 1, 0.6f);
    // A press on a numbered joystick also sets the matching key without a number. That is how
    // "Fire", bound to "joystick button 0", answers to joystick 2.
    script.KeyDown(KeyCode::Joystick2Button0);
    Step(kFrame);
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Pad A", "Pad B"}));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.6f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Joystick2Button0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Joystick1Button0));
    EXPECT_TRUE(Input::GetButtonDown("Fire"));

    script.SetJoystickAxis(1, 0, -0.7f);
    Step(kFrame);
    // Outside the dead zone the value passes through as it is. Rescaling the remaining range would
    // give -0.625 instead.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.7f);
    EXPECT_TRUE(Input::GetButton("Fire"));
    EXPECT_FALSE(Input::GetButtonDown("Fire"));

    script.DisconnectJoystick(2);
    Step(kFrame);
    // The slot of the lost joystick stays in the list with an empty name, so numbers don't shift.
    // Its held button is released, which gives "Fire" an up edge, and its axis drops to 0.
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Pad A", ""}));
    EXPECT_TRUE(Input::GetButtonUp("Fire"));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.f);
}

TEST_F(InputTest, MouseAxisAndPosition) {
    // The first move only sets a known starting point, so that the next frame's movement is
    // exactly (30, -10).
    script.MouseMove({100, 50});
    Step(kFrame);
    script.MouseMove({130, 40});
    script.MouseWheel({0, 2});
    Step(kFrame);
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(130, 40, 0));
    // Movement times sensitivity: 30 * 0.1 = 3. Frame time plays no part, and a frame without
    // movement reads 0 again.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.f);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
    Step(kFrame);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.f);
}

// InputString holds one frame's text and is emptied by the next Step. An open on-screen keyboard
// is fed from the same typed text, on top of the text it was opened with.
TEST_F(InputTest, TypedTextAndTheOnScreenKeyboard) {
    script.Text("hé");
    Step(kFrame);
    EXPECT_EQ(Input::InputString(), "hé");
    Step(kFrame);
    EXPECT_EQ(Input::InputString(), "");

    auto keyboard = engine::TouchScreenKeyboard::Open("Name");
    EXPECT_TRUE(engine::TouchScreenKeyboard::Visible());
    script.Text("é");
    script.KeyDown(KeyCode::Backspace);  // removes the whole two-byte character
    script.Text("s");
    Step(kFrame);
    // Text and Backspace keep their order in one string, with Backspace appearing as \b. The
    // keyboard plays it back on "Name": add é, remove it, add s, giving "Names".
    EXPECT_EQ(Input::InputString(), "é\bs");
    EXPECT_EQ(keyboard->Text(), "Names");
    EXPECT_TRUE(keyboard->Active());
    // Return finishes the keyboard and hides it, and its text is kept.
    script.KeyDown(KeyCode::Return);
    Step(kFrame);
    EXPECT_TRUE(keyboard->Done());
    EXPECT_FALSE(keyboard->WasCanceled());
    EXPECT_FALSE(engine::TouchScreenKeyboard::Visible());
    keyboard->SetActive(true);  // opened again: takes text until finished again
    script.Text("!");
    Step(kFrame);
    EXPECT_EQ(keyboard->Text(), "Names!");
    EXPECT_FALSE(keyboard->Done());

    auto code = engine::TouchScreenKeyboard::Open("", engine::TouchScreenKeyboardType::NumberPad);
    script.Text("12");
    // Escape cancels and discards what was typed, even the "12" that arrived in the same frame.
    script.KeyDown(KeyCode::Escape);
    Step(kFrame);
    EXPECT_TRUE(code->WasCanceled());
    EXPECT_EQ(code->Text(), "");
}

// Round-trips a sample from each key group, then pins one number, since stored content may refer
// to keys by value.
TEST(KeyCodeTest, NamesReadBackAndNumbersMatchTheContent) {
    for (const KeyCode code :
         {KeyCode::A, KeyCode::Alpha7, KeyCode::Space, KeyCode::LeftControl, KeyCode::UpArrow, KeyCode::F12,
          KeyCode::Keypad3, KeyCode::Mouse2, KeyCode::JoystickButton19, KeyCode::Joystick1Button0,
          KeyCode::Joystick4Button19}) {
        EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(code)), code) << engine::KeyCodeName(code);
    }
    // Capital letters in a name don't matter to the lookup.
    EXPECT_EQ(engine::KeyCodeFromName("Joystick 3 Button 5"), engine::JoystickButton(3, 5));
    EXPECT_EQ(static_cast<int>(engine::JoystickButton(3, 5)), 395);
    // Well-formed names for a joystick or function key without a code give nullopt, not a
    // neighbouring key.
    EXPECT_EQ(engine::KeyCodeFromName("joystick 5 button 0"), std::nullopt);
    EXPECT_EQ(engine::KeyCodeFromName("f13"), std::nullopt);
}

}  // namespace
