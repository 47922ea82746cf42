// SDL events, pushed into SDL's own queue without a window, read back as frame input.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// There is no window to ask for a size, so the fixture sets 200 by 100 itself. Mouse-as-touch
// starts off, and the one test that needs it switches it on.
class SdlInputTest : public test::EngineTest {
protected:
    SdlInputTest() {
        auto backend = std::make_unique<engine::SdlInput>();
        // The raw pointer must be taken before the move below, which leaves the unique_ptr empty.
        sdl = backend.get();
        sdl->SetScreenSize({200, 100});
        sdl->SetMouseAsTouch(false);
        Input::SetBackend(std::move(backend));
    }
    // Removes the backend so that the next test doesn't read from it.
    ~SdlInputTest() override { Input::SetBackend(nullptr); }

    // SDL_PushEvent copies the event into the queue and returns 1 when it was added, 0 when
    // filtered out. The assertion leaves this helper only; the calling test carries on.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // SDL gives finger positions as fractions of the surface from 0 to 1, with y growing
    // downwards.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    // A nonzero repeat marks a press generated by the keyboard's auto-repeat.
    static void Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        Push(e);
    }

    // Input owns the backend; this pointer is for changing its settings and is usable only while
    // that backend stays installed.
    engine::SdlInput* sdl = nullptr;
};

// SDL finger ids can be any number, so they are mapped to small ones from 0 up. Positions are
// scaled and y is flipped: (0.25 * 200, (1 - 0.25) * 100) = (50, 75).
TEST_F(SdlInputTest, FingerEventsBecomeTouchPhasesWithSmallIdsFromBottomLeft) {
    Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 75));

    Finger(SDL_FINGERDOWN, 4242, 0.5f, 0.5f);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    Finger(SDL_FINGERMOTION, 9001, 0.30f, 0.25f);
    Finger(SDL_FINGERUP, 4242, 0.5f, 0.5f);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // 0.05 of the 200 pixel width is 10. The tolerance is there because 0.30f has no exact float
    // value.
    EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 10.f, 1e-4f);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    // The ended touch disappears in this same Step, so the count stays at 2.
    Finger(SDL_FINGERDOWN, 777, 0.9f, 0.9f);  // takes the freed number
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

// One mouse event has to feed three readings: the button, the pointer position and touch 0.
TEST_F(SdlInputTest, MouseActsAsFingerZeroWhenAskedTo) {
    sdl->SetMouseAsTouch(true);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 20;
    down.button.y = 9;
    Push(down);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Mouse coordinates are whole pixel rows, so the flip is 100 - 1 - 9 = 90, unlike the
    // fractional finger flip, which has no minus one.
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(20, 90, 0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 30;
    move.motion.y = 9;
    Push(move);
    // Copied from the press, so the button and y = 9 carry over and only type and x change.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.x = 30;
    Push(up);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    // Move and release share a frame: the phase shows the release, yet the delta still carries the
    // 10 pixels moved.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
}

TEST_F(SdlInputTest, KeysAndTextIgnoringRepeats) {
    Key(SDL_KEYDOWN, SDLK_LEFT);
    Key(SDL_KEYDOWN, SDLK_F5);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "ok");
    Push(text);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F5));
    EXPECT_EQ(Input::InputString(), "ok");
    // The repeated press must not make a new down edge, while the key still reads as held.
    Key(SDL_KEYDOWN, SDLK_LEFT, 1);
    Key(SDL_KEYUP, SDLK_F5);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F5));
}

// No device is opened or announced. Ids 31 and 32 become joysticks 1 and 2 in the order their
// first events arrive.
TEST_F(SdlInputTest, JoystickAndControllerEventsUseTheFixedLayout) {
    SDL_Event axis{};
    axis.type = SDL_JOYAXISMOTION;
    axis.jaxis.which = 31;
    axis.jaxis.axis = 3;
    // SDL's axis range is lopsided, -32768 to 32767, and both ends must map to exactly -1 and 1.
    // Dividing by 32767 alone would give about -1.00003 here and fail.
    axis.jaxis.value = -32768;
    Push(axis);
    SDL_Event button{};
    button.type = SDL_JOYBUTTONDOWN;
    button.jbutton.which = 31;
    button.jbutton.button = 2;
    Push(button);

    SDL_Event trigger{};
    trigger.type = SDL_CONTROLLERAXISMOTION;
    trigger.caxis.which = 32;
    // The right trigger is reported twice: alone on axis 9 as 1, and on the shared axis 2 as 0 - 1
    // = -1.
    trigger.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    trigger.caxis.value = 32767;
    Push(trigger);
    SDL_Event a{};
    a.type = SDL_CONTROLLERBUTTONDOWN;
    a.cbutton.which = 32;
    a.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Push(a);
    // Arrives as a button event but is read as an axis: up gives +1 on axis 6.
    SDL_Event dpad = a;
    dpad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_UP;
    Push(dpad);
    Step();

    EXPECT_EQ(Input::GetJoystickNames().size(), 2u);
    EXPECT_FLOAT_EQ(Input::GetJoystickAxis(1, 3), -1.f);
    EXPECT_TRUE(Input::GetKeyDown(engine::JoystickButton(1, 2)));
    EXPECT_FLOAT_EQ(Input::GetJoystickAxis(2, 9), 1.f);
    EXPECT_FLOAT_EQ(Input::GetJoystickAxis(2, 2), -1.f);  // left minus right trigger
    EXPECT_FLOAT_EQ(Input::GetJoystickAxis(2, 6), 1.f);
    EXPECT_TRUE(Input::GetKey(engine::JoystickButton(2, 0)));
}

}  // namespace
