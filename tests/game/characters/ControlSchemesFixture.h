#pragma once
// A control hub with its real schemes on a 1000 x 500 screen, a shown HUD and scripted input: each
// Frame() steps the runtime (which reads the scripted input) and runs the hub's frame step, as the
// player's component does.

#include <vector>

#include "game/characters/PlayerControlStates.h"
#include "game/characters/PlayerControlsTouch.h"
#include "game/core/CoreFixture.h"
#include "game/foundation/GuiOptions.h"
#include "game/hud/GuiHUD.h"

namespace test {

class ControlSchemesTest : public CoreTest {
protected:
    static constexpr int kWidth = 1000, kHeight = 500;
    static constexpr float kRadius = 70.f;    // 0.07 of the width
    static constexpr float kDeadZone = 20.f;  // 0.02 of the width

    ControlSchemesTest() {
        engine::Screen::SetResolution(kWidth, kHeight);
        game::GuiOptions::ResetToStartupValues();
        game::GuiOptions::MoveStick.OrigPos = {150.f, 350.f};  // GUI coordinates: centre (150, 150)
        engine::SceneObject& object = engine::SceneObject::Create("Hud");
        hud = &object.AddComponent<game::GuiHUD>();
        hud->Show();
        Step();
    }
    ~ControlSchemesTest() override { game::GuiOptions::ResetToStartupValues(); }

    // Builds the hub's schemes (after the test chose the device, the options and the game).
    void StartStates() {
        states.emplace();
        states->Start();
        BindCounters();
    }
    void Frame(float seconds = 1.f / 60.f) {
        Step(seconds);
        states->Update();
    }
    game::PlayerControlsTouch& Touch() { return static_cast<game::PlayerControlsTouch&>(*states->TouchControls); }

    // Every callback counts its calls.
    struct Counts {
        int fireDown = 0, fireUp = 0, use = 0, reload = 0, ironSight = 0;
        std::vector<game::E_ItemID> gadgets;
        std::vector<game::E_WeaponID> weapons;
    };
    void BindCounters() {
        states->FireDownDelegate.Bind([this] { ++counts.fireDown; });
        states->FireUpDelegate.Bind([this] { ++counts.fireUp; });
        states->UseDelegate.Bind([this] { ++counts.use; });
        states->ReloadDelegate.Bind([this] { ++counts.reload; });
        states->IronSightDelegate.Bind([this] { ++counts.ironSight; });
        states->UseGadgetDelegate.Bind([this](game::E_ItemID id) { counts.gadgets.push_back(id); });
        states->ChangeWeaponDelegate.Bind([this](game::E_WeaponID id) { counts.weapons.push_back(id); });
    }

    game::GuiHUD* hud = nullptr;
    std::optional<game::PlayerControlStates> states;
    Counts counts;
};

}  // namespace test
