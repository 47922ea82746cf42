// The player in a test level driven by its real control schemes from scripted devices: touches on
// the move stick and the look area, and a scripted game pad, each walk the player, turn its aim
// and fire its weapon through the hub, the planner and the weapons holder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "PlayerFixture.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "game/characters/AnimComponent.h"
#include "game/characters/AnimSetPlayer.h"
#include "game/characters/PlayerControlsGamepad.h"
#include "game/characters/PlayerControlsTouch.h"
#include "game/foundation/GuiOptions.h"
#include "game/hud/GuiHUD.h"

namespace {

using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using game::E_WeaponID;

class PlayerInputScenarioTest : public test::PlayerTest {
protected:
    PlayerInputScenarioTest() {
        engine::Screen::SetResolution(1000, 500);
        game::GuiOptions::ResetToStartupValues();
        game::GuiOptions::MoveStick.OrigPos = {150.f, 350.f};  // the fixed stick's centre: (150, 150)
        hud = &engine::SceneObject::Create("Hud").AddComponent<game::GuiHUD>();
        hud->Show();
        // The level: a floor.
        engine::SceneObject& floor = engine::SceneObject::Create("Floor");
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({80.f, 1.f, 80.f});
        engine::Physics::SyncTransforms();
        Animate();
        // The real touch scheme instead of the fixture's scripted one.
        auto touch = std::make_unique<game::PlayerControlsTouch>(player->Controls);
        touch->Start();
        player->Controls.TouchControls = std::move(touch);
        colt = &Weapon(E_WeaponID::Colt1911, 8, 16);
        Spawn(E_WeaponID::Colt1911);
        StepFrames(5);
    }
    ~PlayerInputScenarioTest() override { game::GuiOptions::ResetToStartupValues(); }

    float Yaw() const { return agent->GetTransform().EulerAngles().y; }

    game::GuiHUD* hud = nullptr;
    game::WeaponBase* colt = nullptr;
};

TEST_F(PlayerInputScenarioTest, TouchesWalkAimAndFire) {
    ASSERT_NE(player->Controls.GamepadControls, nullptr);  // present, but no pad is connected
    const float startZ = agent->GetTransform().Position().z;

    // A finger on the stick, pushed up: the player walks forward.
    input->Touch(0, {150.f, 150.f}, TouchPhase::Began);
    Step();
    input->Touch(0, {150.f, 220.f}, TouchPhase::Moved);
    StepFrames(60);
    EXPECT_GT(agent->GetTransform().Position().z, startZ + 1.f);
    EXPECT_NE(agent->BlackBoard.MotionType, game::E_MotionType::None);
    input->Touch(0, {150.f, 220.f}, TouchPhase::Ended);
    StepFrames(10);
    const float stoppedZ = agent->GetTransform().Position().z;
    StepFrames(10);
    EXPECT_NEAR(agent->GetTransform().Position().z, stoppedZ, 0.05f);

    // A second finger holds the fire button while a third drags on the look side: each frame's
    // turn reaches the player although the fire finger is listed after the look finger.
    input->Touch(1, {600.f, 200.f}, TouchPhase::Began);
    Step();
    input->Touch(2, {950.f, 60.f}, TouchPhase::Began);  // the HUD's fire button
    player->Controls.FireDownDelegate();                // what that button does on press
    Step();
    for (int frame = 0; frame < 20; ++frame) {
        input->Touch(1, {600.f + 10.f * static_cast<float>(frame + 1), 200.f}, TouchPhase::Moved);
        Step();
    }
    player->Controls.FireUpDelegate();
    input->Touch(2, {950.f, 60.f}, TouchPhase::Ended);
    input->Touch(1, {800.f, 200.f}, TouchPhase::Ended);
    StepFrames(10);
    // 200 pixels over a quarter width of 250 turn 36 degrees, slowed to 0.7 while the trigger is
    // held and thinned by the smoothing; clearly to the right in any case.
    EXPECT_GT(Yaw(), 10.f);
    EXPECT_LT(Yaw(), 36.f);
    EXPECT_LT(colt->ClipAmmo(), 8);
    EXPECT_GT(engine::Vector3::Dot(agent->BlackBoard.FireDir, agent->GetTransform().Forward()), 0.99f);
}

TEST_F(PlayerInputScenarioTest, GamePadWalksAimsAndFires) {
    // Plugged in after the bindings were first made (with no pad): the pad's defaults follow
    // within a second, while the player walks.
    const int pad = input->ConnectJoystick("Logitech Logitech Dual Action");
    Step();
    const float startZ = agent->GetTransform().Position().z;

    input->SetJoystickAxis(pad, 1, -1.f);  // left stick up
    StepFrames(60);
    EXPECT_GT(agent->GetTransform().Position().z, startZ + 1.f);
    input->SetJoystickAxis(pad, 1, 0.f);
    StepFrames(10);

    input->SetJoystickAxis(pad, 3, 1.f);  // right stick right: 2 degrees a frame at sensitivity 1
    StepFrames(30);
    input->SetJoystickAxis(pad, 3, 0.f);
    StepFrames(5);
    EXPECT_NEAR(Yaw(), 60.f, 1.f);

    input->KeyDown(KeyCode::Joystick1Button6);  // aim
    Step();
    input->KeyUp(KeyCode::Joystick1Button6);
    StepFrames(20);
    EXPECT_TRUE(agent->BlackBoard.Desires.WeaponIronSight);
    input->KeyDown(KeyCode::Joystick1Button7);  // fire
    StepFrames(2);
    input->KeyUp(KeyCode::Joystick1Button7);
    StepFrames(5);
    EXPECT_EQ(colt->ClipAmmo(), 7);
    EXPECT_FALSE(agent->BlackBoard.Desires.WeaponTriggerOn);
}

}  // namespace

namespace {

// The desktop's keys: W, S, A, D (and the arrows) walk through the move axes; Q, E and the mouse
// wheel change weapons; F is the action key, and S no longer is.
TEST_F(PlayerInputScenarioTest, KeysWalkChangeWeaponsAndAct) {
    Weapon(E_WeaponID::Uzi, 20, 40);
    struct Walk {
        const char* name;
        KeyCode key;
        engine::Vector3 direction;  // world, the player looking along +z
    };
    for (const Walk& walk : std::vector<Walk>{{"W", KeyCode::W, engine::Vector3::Forward()},
                                              {"up arrow", KeyCode::UpArrow, engine::Vector3::Forward()},
                                              {"S", KeyCode::S, engine::Vector3::Back()},
                                              {"A", KeyCode::A, engine::Vector3::Left()},
                                              {"right arrow", KeyCode::RightArrow, engine::Vector3::Right()}}) {
        SCOPED_TRACE(walk.name);
        const engine::Vector3 start = agent->GetTransform().Position();
        const int actions = hud->SimulatedActions();
        input->KeyDown(walk.key);
        StepFrames(60);
        input->KeyUp(walk.key);
        StepFrames(20);
        const engine::Vector3 moved = agent->GetTransform().Position() - start;
        EXPECT_GT(engine::Vector3::Dot(moved, walk.direction), 1.f);
        EXPECT_EQ(hud->SimulatedActions(), actions) << "walking presses no action";
    }
    EXPECT_EQ(weapons->CurrentWeapon, E_WeaponID::Colt1911) << "A and D walk, they change no weapon";

    struct Change {
        const char* name;
        std::function<void()> press;
        E_WeaponID expected;
    };
    const std::vector<Change> changes = {
        {"E", [&] { input->KeyDown(KeyCode::E); }, E_WeaponID::Uzi},
        {"Q", [&] { input->KeyDown(KeyCode::Q); }, E_WeaponID::Colt1911},
        {"wheel down", [&] { input->MouseWheel({0.f, -1.f}); }, E_WeaponID::Uzi},
        {"wheel up", [&] { input->MouseWheel({0.f, 1.f}); }, E_WeaponID::Colt1911},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.press();
        Step();
        input->KeyUp(KeyCode::E);
        input->KeyUp(KeyCode::Q);
        StepFrames(90);  // the change's animation
        EXPECT_EQ(hud->CurrentWeapon(), change.expected);
    }

    const int actions = hud->SimulatedActions();
    input->KeyDown(KeyCode::F);
    Step();
    input->KeyUp(KeyCode::F);
    Step();
    EXPECT_EQ(hud->SimulatedActions(), actions + 1);
}

}  // namespace
