// The desktop's controls: the move axes read their key records (the strongest record of a name
// wins over the pad's stick), the floating stick is the default where the mouse is the finger, and
// a finger that went down over the engine's UI layer (the HUD's fire button) neither moves nor
// looks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlSchemesFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using game::GuiOptions;

// Feeds scripted keys, pad axes and touches into the runtime and checks the move axes, the stick's
// force, the look's yaw and the button clicks that come out. The axis test reads the input
// directly after a step; the others choose a scheme in GuiOptions, then call StartStates(), which
// replaces the hub with one built for that scheme, and then send touches with a Frame() after
// each. The order matters, as the schemes are built from the options at that moment.
// UiHeldFingerTest adds a canvas with two buttons, so that the same touches can start on or beside
// the engine's UI.
class DesktopControlsTest : public test::ControlSchemesTest {};

TEST_F(DesktopControlsTest, TheMoveAxesReadTheirKeysAndTheStrongestRecordWins) {
    const int pad = input->ConnectJoystick("Pad");
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        float stickY;  // the pad's left stick, down positive
        float horizontal, vertical;
    };
    // The stick counts down as positive, so -0.6 reads as 0.6 forward. With S held as well the
    // result is -1, the larger magnitude, and not the sum of -0.4.
    const std::vector<Case> cases = {
        {"nothing", {}, 0.f, 0.f, 0.f},
        {"W", {KeyCode::W}, 0.f, 0.f, 1.f},
        {"S", {KeyCode::S}, 0.f, 0.f, -1.f},
        {"A", {KeyCode::A}, 0.f, -1.f, 0.f},
        {"D", {KeyCode::D}, 0.f, 1.f, 0.f},
        {"arrows", {KeyCode::UpArrow, KeyCode::LeftArrow}, 0.f, -1.f, 1.f},
        {"W and S cancel", {KeyCode::W, KeyCode::S}, 0.f, 0.f, 0.f},
        {"the stick alone", {}, -0.6f, 0.f, 0.6f},
        {"a full key beats a half stick", {KeyCode::S}, -0.6f, 0.f, -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (KeyCode key : c.keys) input->KeyDown(key);
        input->SetJoystickAxis(pad, 1, c.stickY);
        Step();
        EXPECT_NEAR(Input::GetAxisRaw("HorizontalMove"), c.horizontal, 1e-5f);
        EXPECT_NEAR(Input::GetAxisRaw("VerticalMove"), c.vertical, 1e-5f);
        // Keys and stick are shared by the cases and are returned to neutral here, so that nothing
        // held in one case counts in the next.
        for (KeyCode key : c.keys) input->KeyUp(key);
        input->SetJoystickAxis(pad, 1, 0.f);
        StepFrames(30);  // the key axes settle back
    }
}

TEST_F(DesktopControlsTest, TheFloatingStickIsTheDefaultWhereTheMouseIsTheFinger) {
    EXPECT_EQ(GuiOptions::DefaultControlScheme(), GuiOptions::E_ControlScheme::Scheme2);
    // With no stored choice, Load() takes the default of the moment, which is why the loaded
    // scheme follows the mouse setting in the next lines too.
    GuiOptions::Load();
    EXPECT_EQ(GuiOptions::m_ControlScheme, GuiOptions::E_ControlScheme::Scheme2);
    input->SetMouseIsFinger(true);
    EXPECT_EQ(GuiOptions::DefaultControlScheme(), GuiOptions::E_ControlScheme::Scheme1);
    GuiOptions::Load();
    EXPECT_EQ(GuiOptions::m_ControlScheme, GuiOptions::E_ControlScheme::Scheme1);
    // A stored choice holds.
    GuiOptions::m_ControlScheme = GuiOptions::E_ControlScheme::Scheme2;
    // The stored Scheme2 differs from the current default, Scheme1, so getting it back shows that
    // the stored value was used.
    GuiOptions::Save();
    GuiOptions::Load();
    EXPECT_EQ(GuiOptions::m_ControlScheme, GuiOptions::E_ControlScheme::Scheme2);

    // The floating stick rises under a drag anywhere on the left half.
    GuiOptions::m_ControlScheme = GuiOptions::E_ControlScheme::Scheme1;
    StartStates();
    // The two points lie near opposite ends of the left half, which ends at x = 500. The drag of
    // 60 goes well past the dead zone of 20 and stays within the radius of 70; upwards on the
    // screen means forward, positive z.
    for (const Vector2 down : {Vector2{60.f, 60.f}, Vector2{460.f, 330.f}}) {
        input->Touch(0, down, TouchPhase::Began);
        Frame();
        input->Touch(0, down + Vector2{0.f, 60.f}, TouchPhase::Moved);
        Frame();
        EXPECT_GT(states->Move.Force, 0.5f) << down.x << ", " << down.y << " scheme "
                                            << static_cast<int>(GuiOptions::m_ControlScheme) << " on " << Touch().MoveJoystick()->On();
        EXPECT_GT(states->Move.Direction.z, 0.9f);
        input->Touch(0, down, TouchPhase::Ended);
        Frame();
    }
}

// A button of the engine's UI layer on each half: one over the move side, one over the look side.
class UiHeldFingerTest : public test::ControlSchemesTest {
protected:
    // The two buttons lie on opposite halves of the screen, and only the right one counts its
    // clicks.
    UiHeldFingerTest() {
        engine::SceneObject& canvas = engine::SceneObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        left = &Button(canvas, "LeftButton", {100.f, 100.f});
        right = &Button(canvas, "FireButton", {850.f, 100.f});
        right->onClick.AddListener([this] { ++clicks; });
    }
    engine::Button& Button(engine::SceneObject& canvas, const std::string& name, Vector2 centre) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
        object.GetTransform().SetParent(&canvas.GetTransform(), false);
        // Both anchors in the lower left corner make the position a distance from there. A button
        // centred on (850, 100) with a side of 100 covers x from 800 to 900 and y from 50 to 150.
        rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect.SetSizeDelta({100.f, 100.f});
        rect.SetAnchoredPosition(centre);
        object.AddComponent<engine::Image>();
        return object.AddComponent<engine::Button>();
    }
    // Moves in ten equal parts, one per frame, and ends exactly at from + by. The finger is left
    // down, so a test can look at the stick or the look while it is still held.
    void Drag(int finger, Vector2 from, Vector2 by) {
        input->Touch(finger, from, TouchPhase::Began);
        Frame();
        for (int i = 1; i <= 10; ++i) {
            input->Touch(finger, from + by * (static_cast<float>(i) / 10.f), TouchPhase::Moved);
            Frame();
        }
    }
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    int clicks = 0;
};

TEST_F(UiHeldFingerTest, AFingerDownOverTheUiNeitherLooksNorTakesTheStick) {
    struct Case {
        const char* name;
        GuiOptions::E_ControlScheme scheme;
        Vector2 down;
        bool overUi;
    };
    const std::vector<Case> cases = {
        {"the fire button", GuiOptions::E_ControlScheme::Scheme1, {850.f, 100.f}, true},
        {"beside it, the look area", GuiOptions::E_ControlScheme::Scheme1, {700.f, 250.f}, false},
        {"a button over the floating stick's half", GuiOptions::E_ControlScheme::Scheme1, {100.f, 100.f}, true},
        {"the floating stick's half", GuiOptions::E_ControlScheme::Scheme1, {300.f, 250.f}, false},
        {"a button over the fixed stick", GuiOptions::E_ControlScheme::Scheme2, {130.f, 130.f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuiOptions::m_ControlScheme = c.scheme;
        StartStates();
        float yaw = 0.f, force = 0.f;
        input->Touch(0, c.down, TouchPhase::Began);
        Frame();
        for (int i = 1; i <= 10; ++i) {
            // The finger ends 50 from where it went down, beyond the dead zone. From (130, 130) it
            // reaches (170, 160) and leaves the button, whose edge is at 150, yet it must still
            // move nothing: the place of the first touch decides.
            input->Touch(0, c.down + Vector2{4.f * static_cast<float>(i), 3.f * static_cast<float>(i)}, TouchPhase::Moved);
            Frame();
            // Absolute values are added up so that turns in opposite directions cannot cancel out
            // and pass for no look at all.
            yaw += std::abs(states->View.YawAdd);
            force = std::max(force, states->Move.Force);
        }
        // Both are read before the release below, while the finger can still be holding a stick or
        // the look.
        const bool moved = Touch().MoveJoystick()->On();
        const bool looked = Touch().ViewJoystick().FingerID == 0;
        input->Touch(0, c.down, TouchPhase::Ended);
        Frame();
        if (c.overUi) {
            EXPECT_FALSE(moved);
            EXPECT_FALSE(looked);
            EXPECT_EQ(yaw, 0.f);
            EXPECT_EQ(force, 0.f);
        } else {
            EXPECT_TRUE(moved || looked);
        }
    }
    // Pressed and released on the fire button, it is the button's click.
    GuiOptions::m_ControlScheme = GuiOptions::E_ControlScheme::Scheme1;
    StartStates();
    // The case that starts on the fire button may have clicked it already, so the count begins
    // anew here.
    clicks = 0;
    input->Touch(0, {850.f, 100.f}, TouchPhase::Began);
    Frame();
    input->Touch(0, {850.f, 100.f}, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiHeldFingerTest, ALookFingerSlidingOntoAButtonKeepsLooking) {
    GuiOptions::m_ControlScheme = GuiOptions::E_ControlScheme::Scheme1;
    StartStates();
    // Each move covers 15, so the seventh, at x = 805, is the first one over the button. The look
    // keeps its finger because that finger went down outside the UI.
    Drag(0, {700.f, 100.f}, {150.f, 0.f});  // from the look area onto the fire button
    EXPECT_EQ(Touch().ViewJoystick().FingerID, 0);
}

}  // namespace
