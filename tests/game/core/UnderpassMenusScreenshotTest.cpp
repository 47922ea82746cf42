// The in-mission menus drawn by the OpenGL renderer over the underpass: the pause menu over the
// paused street, the revive offer of a dying player and the failure line that follows a decline.
// Each picture is checked where its panel stands against the same frame without the menus' views.
// Skipped without a display; CTest's underpass_menus_screenshot runs it under Xvfb and keeps the
// pictures (KORVANTH_UNDERPASS_MENUS_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "UnderpassFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TimeManager.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/EUIIngame.h"
#include "game/hud/EUIIngameMenu.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/HelpPanel.h"
#include "game/hud/Hud.h"
#include "game/hud/ReviveDialog.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_UNDERPASS_MENUS_SCREENSHOTS";

class UnderpassMenusScreenshotTest : public test::ScreenshotTest<test::UnderpassTest, kPictures> {
protected:
    // The picture with `view` on, and the same frame with it off.
    std::pair<std::vector<Color32>, std::vector<Color32>> WithAndWithout(engine::SceneObject& view,
                                                                         const char* name) {
        Step(test::kUnderpassFrame);
        Step(test::kUnderpassFrame);
        std::vector<Color32> with = Shoot(name);
        view.SetActive(false);
        Step(test::kUnderpassFrame);
        std::vector<Color32> without = Shoot(std::string("without-") + name);
        view.SetActive(true);
        Step(test::kUnderpassFrame);
        return {std::move(with), std::move(without)};
    }
    void PlayUntilFaded() {
        Boot();
        ASSERT_FALSE(HasFatalFailure());
        game::Game::Instance()->PlayerInvincible = true;
        ASSERT_TRUE(StepUntil(
            [] {
                const game::QVGuiManager* gui = game::QVGuiManager::Instance();
                return gui != nullptr && gui->FadeState() == game::QVGuiManager::E_Fading::None;
            },
            6.f));
        for (int i = 0; i < 30; ++i) Play();  // a few zombies in view
    }
};

TEST_F(UnderpassMenusScreenshotTest, ThePauseMenuOverThePausedStreet) {
    PlayUntilFaded();
    ASSERT_FALSE(HasFatalFailure());
    game::GuiHUD::Instance()->SwitchToIngameMenu();
    game::EUIIngameMenu* menu = game::EUIIngame::Instance()->Menu.Get();
    ASSERT_TRUE(menu->IsShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);
    auto [with, without] = WithAndWithout(menu->Owner(), "underpass-pause-menu.png");
    // The panel at the centre, the dimmed street around it.
    EXPECT_GT(
        Changed(with, without, kWidth / 2 - 150, kHeight / 2 - 150, kWidth / 2 + 150, kHeight / 2 + 150),
        60000);
    EXPECT_GT(Changed(with, without, 0, 0, 200, 200), 20000) << "the street is dimmed";

    // The help panel over the menu.
    menu->HelpButton->onClick.Invoke();
    engine::SceneObject& help = game::EUIIngame::Instance()->Help->Owner();
    ASSERT_TRUE(help.ActiveSelf());
    auto [withHelp, withoutHelp] = WithAndWithout(help, "underpass-help-panel.png");
    EXPECT_GT(Changed(withHelp, withoutHelp, kWidth / 2 - 420, kHeight / 2 - 250, kWidth / 2 + 420,
                      kHeight / 2 + 250),
              100000);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(UnderpassMenusScreenshotTest, TheReviveOfferAndTheFailureLineAfterADecline) {
    PlayUntilFaded();
    ASSERT_FALSE(HasFatalFailure());
    game::Game::Instance()->PlayerInvincible = false;
    Step(test::kUnderpassFrame);  // the switch reaches the player's blackboard in a physics step
    agent->TakeDamage(nullptr, 100000.f, nullptr, {}, game::E_WeaponID::None, game::E_WeaponType::Melee,
                      game::E_BodyPart::Body, false);
    game::ReviveDialog* dialog = game::Hud::Instance()->ReviveDialog.Get();
    ASSERT_TRUE(dialog->hasBeenShown);
    auto [offer, noOffer] = WithAndWithout(dialog->Owner(), "underpass-revive-offer.png");
    EXPECT_GT(
        Changed(offer, noOffer, kWidth / 2 - 200, kHeight / 2 - 120, kWidth / 2 + 200, kHeight / 2 + 120),
        70000);

    dialog->cancelBtn->onClick.Invoke();
    engine::Text* line = game::Hud::Instance()->MissionResult.Get();
    ASSERT_TRUE(StepUntil([&] { return line->Owner().ActiveInHierarchy(); }, 10.f));
    engine::Time::SetTimeScale(0.f);
    auto [result, noResult] = WithAndWithout(line->Owner(), "underpass-failure-line.png");
    engine::Time::SetTimeScale(1.f);
    // The line above the centre of the screen.
    EXPECT_GT(
        Changed(result, noResult, kWidth / 2 - 300, kHeight / 2 + 100, kWidth / 2 + 300, kHeight / 2 + 260),
        1500);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(UnderpassMenusScreenshotTest, TheFirstHelpOverThePausedStreet) {
    PlayUntilFaded();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<Color32> before = Shoot("underpass-before-first-help.png");
    game::Mission::Instance()->ShowHelpFirstTime();
    Step(test::kUnderpassFrame);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> help = Shoot("underpass-first-help.png");
    // The page's panel at the centre (the HUD around it is hidden as well).
    EXPECT_GT(Changed(help, before, kWidth / 2 - 300, kHeight / 2 - 150, kWidth / 2 + 300, kHeight / 2 + 150),
              80000);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
