// The HUD's move pad, action buttons and pause button on the engine-UI root made in code: the pad
// by control scheme (fixed at the stick's saved place, floating under the finger), the reload
// button enabled only when a reload helps, the buttons hidden with their controllers, and the
// pause button's release inside or beside it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudViewFixture.h"
#include "game/foundation/GuiOptions.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/HudActions.h"
#include "game/hud/HudMoveControl.h"
#include "game/hud/HudPause.h"

namespace {

using game::GuiOptions;
using game::HudComponent;
using engine::Vector2;

// The control scheme and the stick's place are static and outlive a test, so they are reset both
// before and after each one; otherwise the outcome would depend on the order of the tests.
class HudControlsTest : public test::HudViewTest {
protected:
    HudControlsTest() { GuiOptions::ResetToStartupValues(); }
    ~HudControlsTest() override { GuiOptions::ResetToStartupValues(); }
};

TEST_F(HudControlsTest, TheFixedPadStandsAtTheSticksPlaceWhileShown) {
    GuiOptions::m_ControlScheme = GuiOptions::E_ControlScheme::Scheme2;
    // Own-GUI y counts down from the top of a 720 px high screen and engine-UI y up from the
    // bottom, so 520 becomes 720 - 520 = 200.
    GuiOptions::MoveStick.OrigPos = {200.f, 520.f};  // own-GUI space: 200 px from the bottom
    game::HudMoveControl move;
    move.Init();
    move.Show(true);
    EXPECT_TRUE(move.PadShown());
    // Checked twice: the position the controller works out, and the place where the pad's
    // transform really ends up.
    EXPECT_EQ(move.PadScreenPosition(), (Vector2{200.f, 200.f}));
    const engine::Vector3 placed = hudRoot->Dpad->GetTransform().Position();
    EXPECT_NEAR(placed.x, 200.f, 0.5f);
    EXPECT_NEAR(placed.y, 200.f, 0.5f);
    // The thumb follows the stick and comes back to the middle.
    move.JoystickDown({230.f, 210.f});
    // The finger is now 60 px right of the pad's middle at 200, and the thumb stands right under
    // it at 260.
    move.JoystickUpdate({260.f, 200.f});
    EXPECT_NEAR(dpadThumb->GetTransform().Position().x, 260.f, 0.5f);
    move.JoystickUp();
    EXPECT_NEAR(dpadThumb->GetTransform().Position().x, 200.f, 0.5f);
    // Disabled for a game pad: gone; back with the layer.
    move.Enable(HudComponent::EnableLayer::Controls, false);
    EXPECT_FALSE(move.PadShown());
    move.Enable(HudComponent::EnableLayer::Controls, true);
    EXPECT_TRUE(move.PadShown());
}

TEST_F(HudControlsTest, TheFloatingPadShowsOnlyWhileAFingerHoldsItWhereItLanded) {
    GuiOptions::m_ControlScheme = GuiOptions::E_ControlScheme::Scheme1;
    game::HudMoveControl move;
    move.Init();
    move.Show(true);
    // In this scheme Show alone leaves the pad hidden until a finger lands.
    EXPECT_FALSE(move.PadShown());
    // The base is placed where the finger landed before the stick goes down there, so the pad and
    // its thumb start at the same point.
    move.JoystickBaseShow({300.f, 250.f});
    move.JoystickDown({300.f, 250.f});
    EXPECT_TRUE(move.PadShown());
    EXPECT_NEAR(hudRoot->Dpad->GetTransform().Position().x, 300.f, 0.5f);
    EXPECT_NEAR(hudRoot->Dpad->GetTransform().Position().y, 250.f, 0.5f);
    move.JoystickUpdate({340.f, 250.f});
    EXPECT_NEAR(dpadThumb->GetTransform().Position().x, 340.f, 0.5f);
    // Releasing the stick and hiding the base are separate calls; the pad is checked after both.
    move.JoystickUp();
    move.JoystickBaseHide();
    EXPECT_FALSE(move.PadShown());
    move.Show(false);
    move.Show(true);
    EXPECT_FALSE(move.PadShown()) << "showing the controller does not bring the floating pad";
    // The same flip of the y axis: 720 - 250 = 470, with x unchanged.
    EXPECT_EQ(move.ScreenToWidget({300.f, 250.f}), (engine::Vector3{300.f, 470.f, 0.f}));
}

TEST_F(HudControlsTest, ThePadsLaidOutPlaceIsTheSticksHome) {
    // Without the own-GUI base the engine-UI pad's place gives the home, so the fixed stick does not
    // sit in the top-left corner.
    hudRoot->Dpad->GetTransform().SetPosition({180.f, 160.f, 0.f});
    game::HudMoveControl move;
    move.Init();
    // Init leaves the home at zero; only the store call below fills it in.
    EXPECT_EQ(GuiOptions::MoveStick.OrigPos, Vector2::Zero());
    move.StoreControlsOrigPositions();
    // The pad's y of 160 from the bottom is stored as 560 from the top, the own-GUI direction.
    EXPECT_EQ(GuiOptions::MoveStick.OrigPos, (Vector2{180.f, 720.f - 160.f}));
}

TEST_F(HudControlsTest, TheReloadButtonIsEnabledOnlyWhenAReloadHelps) {
    // Eight rounds fill the magazine, so the first case below has no room for more.
    game::WeaponBase& colt = Weapon(game::E_WeaponID::Colt1911, 8, 16);
    // The player has to hold the weapon, since the reload button follows the ammunition of the
    // weapon in hand.
    Spawn(game::E_WeaponID::Colt1911);
    game::HudActions actions;
    actions.Init();
    actions.Show(true);
    engine::Button* reload = hudRoot->ReloadButton.Get();
    struct Case {
        const char* name;
        int clip, reserve;
        bool enabled;
    };
    // A reload helps when the magazine has room and the reserve is not empty. With 7 and 16 both
    // hold; with 3 and 0 there is room but nothing to load.
    for (const Case& c : std::vector<Case>{{"full magazine", 8, 16, false},
                                           {"one shot fired", 7, 16, true},
                                           {"empty reserve", 3, 0, false},
                                           {"empty magazine", 0, 5, true},
                                           {"nothing left", 0, 0, false}}) {
        colt.SetAmmo(c.clip, c.reserve);
        // The button's state is brought up to date here, so the frame has to come after the new
        // ammunition is set.
        actions.LateUpdate(1.f / 60.f);
        EXPECT_EQ(reload->Enabled(), c.enabled) << c.name;
    }
    EXPECT_TRUE(Active(hudRoot->FireButton.Get()));
    EXPECT_TRUE(Active(hudRoot->AimButton.Get()));
    // Switching off a single layer hides all three buttons, although the controller itself is
    // still shown.
    actions.Enable(HudComponent::EnableLayer::Tutorial, false);
    EXPECT_FALSE(Active(hudRoot->FireButton.Get()));
    EXPECT_FALSE(Active(hudRoot->ReloadButton.Get()));
    EXPECT_FALSE(Active(hudRoot->AimButton.Get()));
}

TEST_F(HudControlsTest, TheActionHandlersReachThePlayersControls) {
    int fireDown = 0, fireUp = 0, reload = 0, use = 0, aim = 0;
    Spawn();
    // Each delegate has its own counter, so a handler wired to the wrong control leaves one count
    // at 0 and another at 2.
    player->Controls.FireDownDelegate.Bind([&] { ++fireDown; });
    player->Controls.FireUpDelegate.Bind([&] { ++fireUp; });
    player->Controls.ReloadDelegate.Bind([&] { ++reload; });
    player->Controls.UseDelegate.Bind([&] { ++use; });
    player->Controls.IronSightDelegate.Bind([&] { ++aim; });
    // The handlers are static and no HudActions object exists here; they find the controls through
    // the current player.
    game::HudActions::AttackButtonBeginDelegate();
    game::HudActions::AttackButtonEndDelegate();
    game::HudActions::OnReloadButton();
    game::HudActions::UseButtonDelegate();
    game::HudActions::OnAimButton();
    // Compares all five counts at once, so a failure prints the whole pattern.
    EXPECT_EQ((std::vector<int>{fireDown, fireUp, reload, use, aim}), (std::vector<int>{1, 1, 1, 1, 1}));
    // With no current player the handler has nothing to reach, and the count stays at 1 although
    // the bound delegate still exists.
    game::Player::ClearInstance();
    game::HudActions::OnReloadButton();  // no player: nothing, no fault
    EXPECT_EQ(reload, 1);
}

TEST_F(HudControlsTest, ThePauseButtonOpensThePauseMenuOnAReleaseInside) {
    // The pause handler is static too and reports to the hub, which counts the openings of the
    // menu.
    game::GuiHUD& hub = engine::SceneObject::Create("Hub").AddComponent<game::GuiHUD>();
    game::HudPause pause;
    pause.Init();
    pause.Show(true);
    EXPECT_TRUE(Active(hudRoot->PauseButton.Get()));
    // The checks compare with this count, not with an assumed starting value.
    const int before = hub.IngameMenuOpenings();
    // The argument tells whether the finger was lifted inside the button; a release beside it must
    // not open the menu.
    game::HudPause::PauseButtonDelegate(false);
    EXPECT_EQ(hub.IngameMenuOpenings(), before);
    game::HudPause::PauseButtonDelegate(true);
    EXPECT_EQ(hub.IngameMenuOpenings(), before + 1);
    pause.Enable(HudComponent::EnableLayer::Controls, false);
    EXPECT_FALSE(Active(hudRoot->PauseButton.Get()));
}

}  // namespace
