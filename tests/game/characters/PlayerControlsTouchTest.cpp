// The touch scheme: the fixed and floating move sticks, the drag-to-look area, the left-handed
// layout, the look turn with other fingers down, and the back key after a touch.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ControlSchemesFixture.h"
#include "game/characters/JoystickFixed.h"
#include "game/characters/JoystickFloating.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using game::GuiOptions;

class PlayerControlsTouchTest : public test::ControlSchemesTest {
protected:
    void Use(GuiOptions::E_ControlScheme scheme, bool leftHanded = false) {
        GuiOptions::m_ControlScheme = scheme;
        GuiOptions::leftHandAiming = leftHanded;
        StartStates();
    }
};

constexpr Vector2 kCenter{150.f, 150.f};  // the fixed stick, from MoveStick's position

// One touch put down (and then moved) on the fixed stick; what the stick, the hub and the HUD's pad
// show after each frame.
TEST_F(PlayerControlsTouchTest, FixedStickTurnsTouchesIntoMoveForce) {
    struct Row {
        std::string name;
        Vector2 down;                 // offset from the centre
        float downForce;              // after the first frame
        Vector3 direction;            // the hub's move direction after the first frame
        std::optional<Vector2> move;  // offset moved to in the second frame
        float movedForce = 0.f;
    };
    const std::vector<Row> rows = {
        // First frame unclamped: (1.2 x 70 - 20) / 50; once moving, at most 1.
        {"at 1.2 radii", {1.2f * kRadius, 0.f}, 1.28f, Vector3::Right(), Vector2{1.2f * kRadius + 1.f, 0.f}, 1.f},
        {"half a radius up", {0.f, 35.f}, 0.3f, Vector3::Forward(), Vector2{0.f, 45.f}, 0.5f},
        {"inside the dead zone", {10.f, 10.f}, 0.f, Vector3::Zero(), Vector2{-25.f, 0.f}, 0.1f},
        {"beyond 1.5 radii: not taken", {110.f, 0.f}, 0.f, Vector3::Zero(), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Use(GuiOptions::E_ControlScheme::Scheme2);
        input->Touch(0, kCenter + row.down, TouchPhase::Began);
        Frame();
        game::JoystickBase& stick = *Touch().MoveJoystick();
        EXPECT_NEAR(stick.Force, row.downForce, 1e-4f);
        EXPECT_NEAR((states->Move.Direction - row.direction).Magnitude(), 0.f, 1e-4f);
        if (row.downForce > 0.f) {
            EXPECT_NEAR(states->Move.Force, row.downForce, 1e-4f);
            EXPECT_TRUE(hud->JoystickPressed());
            EXPECT_NEAR((hud->JoystickKnob() - (kCenter + stick.Dir * kRadius)).Magnitude(), 0.f, 1e-3f);
        }
        if (row.move) {
            input->Touch(0, kCenter + *row.move, TouchPhase::Moved);
            Frame();
            EXPECT_NEAR(stick.Force, row.movedForce, 1e-4f);
            EXPECT_LE(stick.Dir.Magnitude(), 1.f + 1e-5f);
        } else {
            EXPECT_FALSE(stick.On());
        }
        input->Touch(0, kCenter, TouchPhase::Ended);
        Frame();
        EXPECT_FALSE(stick.On());
        EXPECT_FALSE(hud->JoystickPressed());
        EXPECT_EQ(states->Move.Force, 0.f);
    }
}

TEST_F(PlayerControlsTouchTest, StickLetsGoWhenItsFingerLeavesTheMoveHalf) {
    Use(GuiOptions::E_ControlScheme::Scheme2);
    input->Touch(0, kCenter + Vector2(50.f, 0.f), TouchPhase::Began);
    Frame();
    ASSERT_TRUE(Touch().MoveJoystick()->On());
    input->Touch(0, {600.f, 150.f}, TouchPhase::Moved);  // over to the look half
    Frame();
    EXPECT_FALSE(Touch().MoveJoystick()->On());
    EXPECT_EQ(Touch().MoveJoystick()->Force, 0.f);
    EXPECT_FALSE(hud->JoystickPressed());
    EXPECT_EQ(Touch().ViewJoystick().FingerID, -1);  // nor does it start looking
}

TEST_F(PlayerControlsTouchTest, FingerSlidesOntoAFreeStickButALookTouchNeverMovesIt) {
    Use(GuiOptions::E_ControlScheme::Scheme2);
    // Down on the move half away from the stick, then onto it: it takes the finger.
    input->Touch(0, {400.f, 150.f}, TouchPhase::Began);
    Frame();
    EXPECT_FALSE(Touch().MoveJoystick()->On());
    input->Touch(0, kCenter + Vector2(0.f, 60.f), TouchPhase::Moved);
    Frame();
    EXPECT_EQ(Touch().MoveJoystick()->FingerID, 0);
    EXPECT_NEAR((states->Move.Direction - Vector3::Forward()).Magnitude(), 0.f, 1e-4f);
    input->Touch(0, kCenter, TouchPhase::Ended);
    Frame();

    // Down on the look half: it looks; dragged over the stick it still never moves it.
    input->Touch(1, {700.f, 150.f}, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Touch().ViewJoystick().FingerID, 1);
    input->Touch(1, {520.f, 150.f}, TouchPhase::Moved);
    Frame();
    input->Touch(1, kCenter, TouchPhase::Moved);
    Frame();
    EXPECT_FALSE(Touch().MoveJoystick()->On());
    EXPECT_EQ(states->Move.Force, 0.f);
}

TEST_F(PlayerControlsTouchTest, FloatingStickCentresOnTheFingerAndHoldsItsKnobAtTheRadius) {
    Use(GuiOptions::E_ControlScheme::Scheme1);
    auto& stick = static_cast<game::JoystickFloating&>(*Touch().MoveJoystick());
    EXPECT_EQ(stick.TouchArea, engine::Rect(0.f, 0.f, 500.f, 410.f));  // the left half below 82 %
    input->Touch(0, {200.f, 200.f}, TouchPhase::Began);
    Frame();
    EXPECT_EQ(stick.Center, Vector2(200.f, 200.f));
    EXPECT_TRUE(hud->JoystickBaseShown());
    EXPECT_EQ(hud->JoystickBase(), Vector2(200.f, 200.f));
    input->Touch(0, {200.f + 3.f * kRadius, 200.f}, TouchPhase::Moved);
    Frame();
    EXPECT_FLOAT_EQ(stick.Force, 1.f);
    EXPECT_NEAR(hud->JoystickKnob().x, 200.f + kRadius, 1e-3f);
    EXPECT_NEAR((states->Move.Direction - Vector3::Right()).Magnitude(), 0.f, 1e-4f);
    input->Touch(0, {200.f, 200.f + 0.5f * kRadius}, TouchPhase::Moved);
    Frame();
    EXPECT_NEAR(stick.Force, 0.5f, 1e-4f);

    // Another finger's update or end is refused with its message.
    log.Clear();
    engine::Touch stray;
    stray.fingerId = 5;
    stick.OnTouchUpdate(stray);
    stick.OnTouchEnd(stray);
    EXPECT_TRUE(log.Contains("inconsistent finger id in joystick update"));
    EXPECT_TRUE(log.Contains("Inconsistent finger id"));
    EXPECT_TRUE(stick.On());

    input->Touch(0, {200.f, 200.f}, TouchPhase::Ended);
    Frame();
    EXPECT_FALSE(hud->JoystickBaseShown());
    EXPECT_FALSE(hud->JoystickPressed());
}

// Where a touch lands decides whether it moves or looks, by layout and scheme.
TEST_F(PlayerControlsTouchTest, HandednessPicksTheMoveAndLookHalves) {
    struct Row {
        bool leftHanded;
        GuiOptions::E_ControlScheme scheme;
        Vector2 at;
        bool moves, looks;
    };
    const std::vector<Row> rows = {
        {false, GuiOptions::E_ControlScheme::Scheme1, {100.f, 100.f}, true, false},
        {false, GuiOptions::E_ControlScheme::Scheme1, {800.f, 100.f}, false, true},
        {true, GuiOptions::E_ControlScheme::Scheme1, {800.f, 100.f}, true, false},
        {true, GuiOptions::E_ControlScheme::Scheme1, {100.f, 100.f}, false, true},
        {false, GuiOptions::E_ControlScheme::Scheme1, {800.f, 450.f}, false, false},  // the top 18 %
        {true, GuiOptions::E_ControlScheme::Scheme1, {100.f, 450.f}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.leftHanded) + " " + std::to_string(row.at.x) + "," + std::to_string(row.at.y));
        Use(row.scheme, row.leftHanded);
        input->Touch(0, row.at, TouchPhase::Began);
        Frame();
        EXPECT_EQ(Touch().MoveJoystick()->On(), row.moves);
        EXPECT_EQ(Touch().ViewJoystick().FingerID == 0, row.looks);
        input->Touch(0, row.at, TouchPhase::Ended);
        Frame();
    }
}

TEST_F(PlayerControlsTouchTest, SwitchingTheLayoutRebuildsTheSticks) {
    Use(GuiOptions::E_ControlScheme::Scheme1);
    input->Touch(0, {100.f, 100.f}, TouchPhase::Began);
    Frame();
    ASSERT_TRUE(Touch().MoveJoystick()->On());
    GuiOptions::leftHandAiming = true;
    GuiOptions::TouchControlsChanged().Invoke();  // what the options' left-hand switch raises
    EXPECT_FALSE(Touch().MoveJoystick()->On());    // the finger went with the old stick
    EXPECT_EQ(static_cast<game::JoystickFloating&>(*Touch().MoveJoystick()).TouchArea,
              engine::Rect(500.f, 0.f, 500.f, 410.f));
    EXPECT_EQ(Touch().ViewJoystick().Left, 0.f);
    EXPECT_EQ(Touch().ViewJoystick().Right, 500.f);
}

// A drag over a quarter of the width with sensitivity 1.8 turns 81 degrees; the hub's smoothing
// lets the first sample of a drag turn nothing and the second a third of it.
TEST_F(PlayerControlsTouchTest, DragTurnsByTheSensitivityThroughTheSmoothing) {
    GuiOptions::sensitivity = 1.8f;
    Use(GuiOptions::E_ControlScheme::Scheme2);
    input->Touch(0, {600.f, 200.f}, TouchPhase::Began);
    Frame();
    input->Touch(0, {850.f, 200.f}, TouchPhase::Moved);
    Frame();
    EXPECT_NEAR(Touch().ViewJoystick().Yaw, 81.f, 1e-3f);
    EXPECT_NEAR(states->View.YawAdd, 0.f, 1e-4f);
    input->Touch(0, {850.f, 325.f}, TouchPhase::Moved);  // a quarter of the height up: looks up
    Frame();
    EXPECT_NEAR(Touch().ViewJoystick().Pitch, -54.f, 1e-3f);
    EXPECT_NEAR(Touch().ViewJoystick().Yaw, 0.f, 1e-4f);
    // Samples (0, 81) and (-54, 0), weighted 0 and 1 over 3.
    EXPECT_NEAR(states->View.YawAdd, 0.f, 1e-3f);
    EXPECT_NEAR(states->View.PitchAdd, -54.f / 3.f, 1e-3f);
    input->Touch(0, {850.f, 325.f}, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Touch().ViewJoystick().FingerID, -1);
}

// A second finger down after the look finger (the fire button's) must not cancel the look turn.
TEST_F(PlayerControlsTouchTest, AnotherFingerListedLaterKeepsTheLookTurn) {
    Use(GuiOptions::E_ControlScheme::Scheme2);
    input->Touch(0, {600.f, 200.f}, TouchPhase::Began);
    Frame();
    input->Touch(1, {900.f, 100.f}, TouchPhase::Began);  // held still on the look half
    Frame();
    ASSERT_EQ(Touch().ViewJoystick().FingerID, 0);
    for (int frame = 0; frame < 3; ++frame) {
        input->Touch(0, {610.f + 10.f * static_cast<float>(frame), 200.f}, TouchPhase::Moved);
        Frame();
        ASSERT_EQ(engine::Input::TouchCount(), 2);
        EXPECT_TRUE(Touch().ViewJoystick().Updated);
        // 10 pixels of 250 turn 1.8 degrees; the first move is averaged with the still frame before.
        EXPECT_NEAR(Touch().ViewJoystick().Yaw, frame == 0 ? 0.9f : 1.8f, 1e-4f) << "frame " << frame;
    }
    EXPECT_GT(states->View.YawAdd, 0.f);
    // A frame in which the look finger stays still turns nothing.
    Frame();
    EXPECT_FALSE(Touch().ViewJoystick().Updated);
    EXPECT_EQ(Touch().ViewJoystick().Yaw, 0.f);
}

TEST_F(PlayerControlsTouchTest, DisabledMoveAndViewTakeNoTouches) {
    Use(GuiOptions::E_ControlScheme::Scheme2);
    states->DisableInput();
    states->DisableView();
    input->Touch(0, kCenter + Vector2(40.f, 0.f), TouchPhase::Began);
    input->Touch(1, {700.f, 200.f}, TouchPhase::Began);
    Frame();
    EXPECT_FALSE(Touch().MoveJoystick()->On());
    EXPECT_EQ(Touch().ViewJoystick().FingerID, -1);
    EXPECT_EQ(states->Move.Force, 0.f);
}

// The back key opens the pause menu only when no touch came within 0.25 s.
TEST_F(PlayerControlsTouchTest, BackKeyWaitsAQuarterSecondAfterATouch) {
    Use(GuiOptions::E_ControlScheme::Scheme2);
    input->Touch(0, {700.f, 200.f}, TouchPhase::Began);
    Frame(0.1f);
    input->Touch(0, {700.f, 200.f}, TouchPhase::Ended);
    Frame(0.1f);  // the last frame with a touch
    const float touched = Touch().LastTouchControlTime();
    EXPECT_NEAR(touched, engine::Time::TimeSinceLevelLoad(), 1e-5f);
    Frame(0.1f);  // 0.1 s after it
    input->KeyDown(engine::KeyCode::Escape);
    Frame(0.1f);  // 0.2 s
    EXPECT_EQ(hud->IngameMenuOpenings(), 0);
    input->KeyUp(engine::KeyCode::Escape);
    Frame(0.05f);
    input->KeyDown(engine::KeyCode::Escape);
    Frame(0.05f);  // 0.3 s
    EXPECT_EQ(hud->IngameMenuOpenings(), 1);
}

}  // namespace
