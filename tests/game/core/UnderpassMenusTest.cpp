// The in-mission menus in the shipped underpass: the pause menu and its keys, the help and options
// panels over it, leaving for the city, the revive offer and the result line, as a player meets
// them (scripted keys and clicks, fixed frame step, the default advertising backend).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnderpassFixture.h"
#include "engine/net/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TimeManager.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/EUIIngame.h"
#include "game/hud/EUIIngameMenu.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/GuiHelpMenu.h"
#include "game/hud/GuiIngameMenu.h"
#include "game/hud/HelpPanel.h"
#include "game/hud/Hud.h"
#include "game/hud/MainOption.h"
#include "game/hud/ReviveDialog.h"

namespace {

using engine::KeyCode;

class UnderpassMenusTest : public test::UnderpassTest {
protected:
    // Booted, the fade over and the player in play.
    void Play() {
        Boot();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(StepUntil(
            [] {
                const game::QVGuiManager* gui = game::QVGuiManager::Instance();
                return gui != nullptr && gui->FadeState() == game::QVGuiManager::E_Fading::None;
            },
            5.f));
        menu = game::GuiIngameMenu::Instance();
        root = game::EUIIngame::Instance();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(menu->Initialised()) << log.Text();
        view = root->Menu.Get();
        ASSERT_NE(view, nullptr);
    }
    void Press(KeyCode key) {
        input->KeyDown(key);
        Step(test::kUnderpassFrame);
        input->KeyUp(key);
        Step(test::kUnderpassFrame);
    }
    static void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    game::E_GameState State() const { return game::Game::Instance()->GameState(); }
    bool Paused() const { return game::TimeManager::Instance()->IsPaused(); }
    int CityLoads() const {
        int n = 0;
        for (const std::string& name : LoadedNames()) n += name == "City" ? 1 : 0;
        return n;
    }

    game::GuiIngameMenu* menu = nullptr;
    game::EUIIngame* root = nullptr;
    game::EUIIngameMenu* view = nullptr;
};

TEST_F(UnderpassMenusTest, EscapeOpensThePauseMenuAndOnlyALaterEscapeClosesIt) {
    Play();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(view->IsShown());
    // The press that opens the menu is still down in the menu's first after-frame pass: ignored.
    input->KeyDown(KeyCode::Escape);
    Step(test::kUnderpassFrame);
    EXPECT_TRUE(view->IsShown());
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(State(), game::E_GameState::IngameMenu);
    EXPECT_TRUE(Paused());
    input->KeyUp(KeyCode::Escape);
    Step(test::kUnderpassFrame);
    EXPECT_TRUE(view->IsShown());
    // The next press resumes.
    Press(KeyCode::Escape);
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(State(), game::E_GameState::Game);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(game::GuiHUD::Instance()->IsHidden());

    // The pause button opens it too, and the resume button closes it.
    Click(game::Hud::Instance()->PauseButton.Get());
    Step(test::kUnderpassFrame);
    EXPECT_TRUE(view->IsShown());
    Click(view->ResumeButton.Get());
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(State(), game::E_GameState::Game);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(UnderpassMenusTest, ResumingClosesThePanelsOpenOverThePauseMenu) {
    Play();
    ASSERT_FALSE(HasFatalFailure());
    game::HelpPanel* help = root->Help.Get();
    game::MainOption* options = root->MainOptions.Get();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->optionType, game::MainOption::OptionType::IngameOption);
    struct Case {
        const char* what;
        bool options;  // the options panel, else the help panel
        bool byEscape;
    };
    for (const Case c :
         {Case{"help, Escape", false, true}, Case{"help, the resume button", false, false},
          Case{"options, Escape", true, true}, Case{"options, the resume button", true, false}}) {
        SCOPED_TRACE(c.what);
        game::GuiHUD::Instance()->SwitchToIngameMenu();
        Step(test::kUnderpassFrame);
        Step(test::kUnderpassFrame);
        Click(c.options ? view->OptionsButton.Get() : view->HelpButton.Get());
        Step(test::kUnderpassFrame);
        engine::SceneObject& panel = c.options ? options->Owner() : help->Owner();
        EXPECT_TRUE(panel.ActiveSelf());
        EXPECT_TRUE(view->IsShown());  // the menu stays beneath
        if (c.byEscape)
            Press(KeyCode::Escape);
        else
            Click(view->ResumeButton.Get());
        EXPECT_FALSE(view->IsShown());
        EXPECT_FALSE(panel.ActiveSelf()) << "a panel left up would take the clicks of play";
        EXPECT_EQ(State(), game::E_GameState::Game);
    }
    // The help panel's own back button closes it alone.
    game::GuiHUD::Instance()->SwitchToIngameMenu();
    Step(test::kUnderpassFrame);
    Click(view->HelpButton.Get());
    Step(test::kUnderpassFrame);
    Click(help->BackButton.Get());
    EXPECT_FALSE(help->Owner().ActiveSelf());
    EXPECT_TRUE(view->IsShown());
}

TEST_F(UnderpassMenusTest, LeavingStartsOneReturnToTheCityAndTheMKeyOnlyInDebugBuilds) {
    struct Case {
        const char* what;
        bool leaveKey;      // the M key's switch (on in debug builds)
        bool pressM;        // M during play
        int buttonPresses;  // presses of the leave button (with the menu open)
        int cityLoads;
    };
    const Case cases[] = {
        {"the leave button twice", true, false, 2, 1},
        {"M, then the leave button", true, true, 1, 1},
        {"M with the key switched off (release builds)", false, true, 0, 0},
    };
    const bool wasOn = game::GuiIngameMenu::LeaveKeyEnabled();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Play();
        ASSERT_FALSE(HasFatalFailure());
        game::GuiIngameMenu::SetLeaveKeyEnabled(c.leaveKey);
        if (c.pressM) {
            // The scene change takes a few frames: the button is still there one frame on.
            input->KeyDown(KeyCode::M);
            Step(test::kUnderpassFrame);
            input->KeyUp(KeyCode::M);
            EXPECT_FALSE(view->IsShown()) << "M leaves without the menu";
        } else {
            game::GuiHUD::Instance()->SwitchToIngameMenu();
            Step(test::kUnderpassFrame);
        }
        for (int i = 0; i < c.buttonPresses; ++i) Click(view->ExitButton.Get());
        for (int i = 0; i < 90; ++i) Step(test::kUnderpassFrame);
        EXPECT_EQ(CityLoads(), c.cityLoads);
    }
    game::GuiIngameMenu::SetLeaveKeyEnabled(wasOn);
}

TEST_F(UnderpassMenusTest, ADeclinedReviveOfferFailsTheMissionAndPlayReturnsAtTheCheckpoint) {
    Play();
    ASSERT_FALSE(HasFatalFailure());
    game::Hud* hud = game::Hud::Instance();
    game::ReviveDialog* dialog = hud->ReviveDialog.Get();
    ASSERT_NE(dialog, nullptr);
    game::AgentHuman* first = agent;
    agent->TakeDamage(nullptr, 100000.f, nullptr, {}, game::E_WeaponID::None, game::E_WeaponType::Melee,
                      game::E_BodyPart::Body, false);
    Step(test::kUnderpassFrame);
    ASSERT_TRUE(dialog->hasBeenShown);
    EXPECT_TRUE(dialog->Owner().ActiveSelf());
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(game::GuiHUD::Instance()->IsHidden());
    // A second offer while it is open keeps the first decline.
    int other = 0;
    hud->ShowReviveDialog(true, [&] { ++other; });
    // Cancel: the death runs while the game is still paused, then play resumes.
    bool pausedAtDeath = false;
    const auto decline = dialog->callback;
    dialog->callback = [&, decline] {
        pausedAtDeath = Paused();
        decline();
    };
    Click(dialog->cancelBtn.Get());
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(pausedAtDeath);
    EXPECT_FALSE(dialog->hasBeenShown);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(first->DeathHandled());

    // The failure line shows, then the standalone level restarts from its checkpoint.
    ASSERT_TRUE(StepUntil([&] { return hud->MissionResult->Owner().ActiveInHierarchy(); }, 10.f))
        << log.Text();
    EXPECT_EQ(hud->MissionResult->text, game::TextDatabase::GetInstance()->Item(3000020));
    EXPECT_TRUE(game::GuiHUD::Instance()->IsHidden())
        << "closing the offer must not bring the HUD back over the end";
    EXPECT_TRUE(log.Contains("Mission ... 'underpass' ended: failure (time ")) << log.Text();
    ASSERT_TRUE(StepUntil(
        [&] {
            const game::ComponentPlayer* p = game::Player::Instance();
            return p != nullptr && p->Owner() != nullptr && p->Owner()->IsAlive() &&
                   !game::GuiHUD::Instance()->IsHidden();
        },
        20.f))
        << log.Text();
    EXPECT_FALSE(hud->MissionResult->Owner().ActiveSelf());
    EXPECT_EQ(State(), game::E_GameState::Game);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(UnderpassMenusTest, OkWithoutAVideoRunsTheDeclineOnTheNextFrame) {
    Play();
    ASSERT_FALSE(HasFatalFailure());
    game::Hud* hud = game::Hud::Instance();
    game::ReviveDialog* dialog = hud->ReviveDialog.Get();
    ASSERT_NE(dialog, nullptr);
    agent->TakeDamage(nullptr, 100000.f, nullptr, {}, game::E_WeaponID::None, game::E_WeaponType::Melee,
                      game::E_BodyPart::Body, false);
    ASSERT_TRUE(dialog->hasBeenShown);
    Click(dialog->okBtn.Get());
    // Closed at once, the game resumed; the death waits for the video's answer.
    EXPECT_FALSE(dialog->hasBeenShown);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(agent->DeathHandled());
    // The ad glue answers: no network has a video.
    EXPECT_TRUE(log.Contains("PavlixSdk toast ... Sorry,video is not ready ,please wait !"));
    Step(test::kUnderpassFrame);
    EXPECT_TRUE(agent->DeathHandled()) << "the player would stay at zero health with the mission hanging";
    ASSERT_TRUE(StepUntil([&] { return hud->MissionResult->Owner().ActiveInHierarchy(); }, 10.f))
        << log.Text();
    EXPECT_EQ(hud->MissionResult->text, game::TextDatabase::GetInstance()->Item(3000020));
}

}  // namespace

namespace {

// The first help of a mission: its own-GUI page over the paused game, its back switch to play.
TEST_F(UnderpassMenusTest, TheFirstHelpPausesTheGameUntilItsBackButton) {
    Play();
    ASSERT_FALSE(HasFatalFailure());
    game::GuiHelpMenu* help = game::GuiHelpMenu::Instance();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->HelpLayout(), nullptr) << log.Text();
    mission->ShowHelpFirstTime();
    Step(test::kUnderpassFrame);
    EXPECT_TRUE(help->HelpLayout()->IsVisible());
    EXPECT_EQ(State(), game::E_GameState::IngameMenu);
    EXPECT_TRUE(Paused());
    // The pause menu cannot open over it.
    game::GuiHUD::Instance()->SwitchToIngameMenu();
    EXPECT_FALSE(view->IsShown());
    game::GUIBase_Widget* back = help->HelpLayout()->GetWidget("Back_Button", false);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetComponent<game::GUIBase_Button>(), nullptr);
    game::GuiHUD::Instance()->SwitchBackFromFirstHelp();
    Step(test::kUnderpassFrame);
    EXPECT_FALSE(help->HelpLayout()->IsVisible());
    EXPECT_EQ(State(), game::E_GameState::Game);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
