// The slide-out pad's scheme: the left touch pad as a move stick, the right one as a look drag,
// and the pad's keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlSchemesFixture.h"
#include "game/characters/PlayerControlsXperia.h"
#include "game/foundation/Mathfx.h"

namespace {

using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// Feeds simulated touches on the slide-out pad's second surface, and its keys, into the controls
// and checks what comes out in the states' move and view values, the HUD and the action counters.
// The constructor picks the device before the states start and then switches the surface on, so
// each test begins with a running pad. A test queues input, runs a frame and only then reads the
// results. A touch stays down over later frames until it is ended.
class PlayerControlsXperiaTest : public test::ControlSchemesTest {
protected:
    PlayerControlsXperiaTest() {
        UseDevice("SlidePad");
        engine::SceneObject::Create("Game").AddComponent<game::Game>();
        Step();
        StartStates();
        input->SetSecondarySurface(true, 966.f);
        Frame();
    }
    // The cast is unchecked, so this is valid only while XperiaControls is set and is the
    // slide-out pad's scheme.
    game::PlayerControlsXperia& Pad() { return static_cast<game::PlayerControlsXperia&>(*states->XperiaControls); }
};

TEST_F(PlayerControlsXperiaTest, ThePhoneGetsTheSlideOutPadInsteadOfTheGamePad) {
    EXPECT_NE(states->XperiaControls, nullptr);
    EXPECT_EQ(states->GamepadControls, nullptr);
    EXPECT_NE(states->TouchControls, nullptr);
}

// Left-pad touches (offsets from its centre (180, 180); y down on the pad) and the move they give.
TEST_F(PlayerControlsXperiaTest, LeftPadMovesWithADeadZoneAndEasing) {
    // The expected force goes through the easing curve too: 80 pixels out count as 0.8 of a full
    // push before easing.
    const float eased80 = game::Mathfx::Hermite(0.f, 1.f, 0.8f);
    struct Row {
        std::string name;
        std::vector<Vector2> touches;  // offsets, in list order
        Vector3 direction;
        float force;
    };
    // With y down on the pad, a negative y offset means forward and a positive one back. In the
    // last row both touches are down in the same frame with opposite offsets; adding them up would
    // give no move at all, so the full leftward result shows that the later one replaces the
    // earlier.
    const std::vector<Row> rows = {
        {"25 pixels right: inside the dead zone", {{25.f, 0.f}}, Vector3::Zero(), 0.f},
        {"80 pixels right", {{80.f, 0.f}}, Vector3::Right(), eased80},
        {"80 pixels up the pad: forward", {{0.f, -80.f}}, Vector3::Forward(), eased80},
        {"beyond the pad's radius: full", {{0.f, 150.f}}, Vector3::Back(), 1.f},
        {"200 pixels away: not the pad", {{0.f, 205.f}}, Vector3::Zero(), 0.f},
        {"the last touch wins", {{80.f, 0.f}, {-80.f, 0.f}}, Vector3::Left(), eased80},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (size_t i = 0; i < row.touches.size(); ++i)
            input->SecondaryTouch(static_cast<int>(i), game::PlayerControlsXperia::kLeftPadCenter + row.touches[i],
                                  TouchPhase::Began);
        Frame();
        EXPECT_NEAR((states->Move.Direction - row.direction).Magnitude(), 0.f, 1e-4f);
        EXPECT_NEAR(states->Move.Force, row.force, 1e-4f);
        // The rows share one set of states, so every finger is lifted and a frame run before the
        // next row; a touch left down would leak into its result.
        for (size_t i = 0; i < row.touches.size(); ++i)
            input->SecondaryTouch(static_cast<int>(i), {}, TouchPhase::Ended);
        Frame();
    }
}

TEST_F(PlayerControlsXperiaTest, SurfaceSwitchedOffOrHudHiddenGivesNoMove) {
    input->SetSecondarySurface(false, 966.f);
    // This touch is never ended. The last check finds a move without any new input, which proves
    // that the two zeros before it came from the surface switch and the hidden HUD, not from a
    // lost touch.
    input->SecondaryTouch(0, game::PlayerControlsXperia::kLeftPadCenter + Vector2(80.f, 0.f), TouchPhase::Began);
    Frame();
    EXPECT_EQ(states->Move.Force, 0.f);
    input->SetSecondarySurface(true, 966.f);
    hud->Hide();
    Frame();
    EXPECT_EQ(states->Move.Force, 0.f);
    hud->Show();
    Frame();
    EXPECT_GT(states->Move.Force, 0.f);
}

TEST_F(PlayerControlsXperiaTest, RightPadDragsTheViewWithoutSmoothing) {
    game::GuiOptions::sensitivity = 2.f;
    const Vector2 start = game::PlayerControlsXperia::kRightPadCenter;
    // Finger id 3 is the only touch in the list, so the check below tells the id from the list
    // index.
    input->SecondaryTouch(3, start, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Pad().ViewJoystick.FingerID, 3);
    input->SecondaryTouch(3, start + Vector2(40.f, 20.f), TouchPhase::Moved);
    Frame();  // the first delta counts a quarter: (10, 5)
    // 10 x 0.225 x 2 gives 4.5 degrees of yaw, and 5 x 0.15 x 2 gives 1.5 of pitch.
    EXPECT_NEAR(states->View.YawAdd, 10.f * 0.225f * 2.f, 1e-4f);
    EXPECT_NEAR(states->View.PitchAdd, 5.f * 0.15f * 2.f, 1e-4f);
    input->SecondaryTouch(3, start + Vector2(70.f, 20.f), TouchPhase::Moved);
    Frame();  // the mean of (10, 5) and (30, 0)
    // The mean takes the first delta as already cut to a quarter: (10 + 30) / 2 = 20, or 9
    // degrees. With the raw 40 it would be 35.
    EXPECT_NEAR(states->View.YawAdd, 20.f * 0.225f * 2.f, 1e-4f);
    input->SecondaryTouch(3, start, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Pad().ViewJoystick.FingerID, -1);

    // A touch on the left half never takes the look pad.
    input->SecondaryTouch(0, game::PlayerControlsXperia::kLeftPadCenter, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Pad().ViewJoystick.FingerID, -1);
}

TEST_F(PlayerControlsXperiaTest, PadKeysInvokeTheirActions) {
    hud->SetGadgets({game::E_ItemID::GrenadeFrag, game::E_ItemID::None, game::E_ItemID::Mine});
    input->ConnectJoystick("keypad-game-port");  // the pad's face buttons arrive as joystick buttons
    // Down and up get a frame each, so that both edges are seen; the fire key's two counters
    // depend on it.
    const auto press = [this](KeyCode key) {
        input->KeyDown(key);
        Frame();
        input->KeyUp(key);
        Frame();
    };
    press(KeyCode::RightShift);
    EXPECT_EQ(counts.fireDown, 1);
    EXPECT_EQ(counts.fireUp, 1);
    press(KeyCode::UpArrow);
    EXPECT_EQ(counts.reload, 1);
    press(KeyCode::LeftShift);
    EXPECT_EQ(counts.ironSight, 1);
    press(KeyCode::Joystick1Button1);  // slot 0
    press(KeyCode::Joystick1Button0);  // slot 1: empty, nothing used
    press(KeyCode::Joystick1Button3);  // slot 2
    // Comparing the whole list also checks the order and that the empty slot added no entry.
    EXPECT_EQ(counts.gadgets, (std::vector<game::E_ItemID>{game::E_ItemID::GrenadeFrag, game::E_ItemID::Mine}));
    press(KeyCode::DownArrow);
    EXPECT_EQ(hud->SimulatedActions(), 1);

    // With the actions off only the action key still works.
    states->DisableInput();
    press(KeyCode::RightShift);
    press(KeyCode::DownArrow);
    // The counters run on through the test: fire stays at its earlier 1, while the action key goes
    // from 1 to 2.
    EXPECT_EQ(counts.fireDown, 1);
    EXPECT_EQ(hud->SimulatedActions(), 2);
}

}  // namespace
