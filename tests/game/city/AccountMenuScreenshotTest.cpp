// The city's account menu drawn by the OpenGL renderer: the main bar with the statistics, the
// login with stored login data, the registration with a hint, the authentication popup in progress
// and failed (against the local cloud service on 127.0.0.1), and the forgotten-password popup over
// the login. The city's canvas, which draws over the own GUI, is switched off: the pictures are the
// menu alone. Skipped without a display; CTest's account_menu_screenshot runs it under Xvfb and
// keeps the pictures (KORVANTH_ACCOUNT_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CityGuiScreenshotFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "game/city/CityManager.h"
#include "game/city/MainBottom.h"
#include "game/gui/EUIManager.h"
#include "game/hud/MainOption.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/QVGuiManager.h"
#include "game/online/AuthenticationDialog.h"
#include "game/online/CloudServices.h"
#include "game/online/CloudUser.h"
#include "game/online/LoginScreen.h"
#include "game/online/RegisterScreen.h"
#include "game/online/SafeHaven.h"
#include "game/online/SafeHavenScreen.h"
#include "support/LoopbackCloud.h"

namespace {

using engine::Color32;
using Auth = game::CloudUser::E_AuthenticationStatus;

constexpr char kPictures[] = "KORVANTH_ACCOUNT_SCREENSHOTS";

class AccountMenuScreenshotTest : public test::CityGuiScreenshotTest<kPictures> {
protected:
    ~AccountMenuScreenshotTest() override {
        runtime.reset();  // the game's cloud client first, then the service
        cloud.reset();
    }
    // The city with the account menu open on the statistics, the canvas off unless `canvas`.
    game::SafeHaven* OpenMenu(bool canvas = false) {
        cloud.emplace();
        game::Game& made = MakeGame(1, 0);
        engine::Preferences::SetInt("intro_video", 1);
        EXPECT_TRUE(engine::SceneLoader::LoadSceneNow("City")) << log.Text();
        StepFrames(20);
        // After the game has read its (empty) stored record.
        auto& p = made.PlayerPersistentInfo().PlayerData.Params;
        p.Experience = 5400;
        p.TotalMoney = 12800;
        p.TotalGold = 35;
        p.Kills = 812;
        p.Deaths = 9;
        if (canvas) return game::SafeHaven::Instance();
        if (engine::SceneObject* cityCanvas = engine::SceneObject::Find("CityCanvas"))
            cityCanvas->GetComponent<engine::Canvas>()->SetEnabled(false);
        game::CityManager::Instance()->HideoutActivated();
        StepFrames(10);
        return game::SafeHaven::Instance();
    }
    // Light pixels (text and rims) in the design rectangle centred on the widget.
    int LightAt(const std::vector<Color32>& picture, const char* layout, const char* widget, float w, float h) {
        game::GUIBase_Layout* l = game::QVGuiManager::Instance()->GetLayout(layout);
        const game::GUIBase_Widget* at = l != nullptr ? l->GetWidget(widget) : nullptr;
        if (at == nullptr) return -1;
        const engine::Vector3 c = At(*at);
        return Count(picture, c.x, c.y, w, h, [](Color32 p) { return p.r + p.g + p.b > 450; });
    }
    // The own GUI draws the error colour, pure red, as its highlight (a light cyan).
    int HighlightAt(const std::vector<Color32>& picture, const char* layout, const char* widget, float w, float h) {
        const game::GUIBase_Widget* at = game::QVGuiManager::Instance()->GetLayout(layout)->GetWidget(widget);
        const engine::Vector3 c = At(*at);
        return Count(picture, c.x, c.y, w, h, [](Color32 p) { return p.g > 180 && p.b > 180 && p.g - p.r > 40; });
    }

    std::optional<test::LoopbackCloud> cloud;
};

TEST_F(AccountMenuScreenshotTest, TheMainBarWithTheStatistics) {
    game::SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsOpen()) << log.Text();
    const std::vector<Color32> picture = Shoot("account-statistics.png");
    ASSERT_EQ(picture.size(), static_cast<size_t>(kWidth * kHeight));
    for (const char* b : {"Statistics_Button", "Login_Button", "Friends_Button", "Backup_Button", "Back_Button"})
        EXPECT_GT(LightAt(picture, "SafeHaven_Layout", b, 160, 30), 40) << b;
    EXPECT_GT(LightAt(picture, "Statistics_Layout", "Header", 300, 40), 80);
    EXPECT_GT(LightAt(picture, "Statistics_Layout", "Table", 600, 230), 600) << "five lines of names and values";
}

// As a player reaches it: the bottom bar's settings, then the options panel's "Account" button,
// with the city's canvas (its status bar and bottom bar) drawn as in the game.
TEST_F(AccountMenuScreenshotTest, TheMenuReachedFromTheOptionsPanel) {
    game::SafeHaven* menu = OpenMenu(true);
    ASSERT_NE(menu, nullptr);
    CloseStoryBriefing();  // the first chapter's story, which a new player reads first
    StepFrames(20);
    game::EUIManager* root = game::EUIManager::Instance();
    root->mainBottom->OnSettings();
    StepFrames(2);
    std::vector<Color32> picture = Shoot("account-options-panel.png");
    auto* panel = root->mainOption->GetComponent<game::MainOption>();
    ASSERT_TRUE(panel != nullptr && panel->AccountButton);
    panel->AccountButton->Press();
    StepFrames(10);
    ASSERT_TRUE(menu->IsOpen());
    picture = Shoot("account-from-options.png");
    EXPECT_GT(LightAt(picture, "Statistics_Layout", "Header", 300, 40), 80);
}

TEST_F(AccountMenuScreenshotTest, TheLoginWithStoredDataAndTheForgottenPasswordOverIt) {
    game::SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    game::CloudUser::instance()->SetLoginData(
        {"Walker77", "walker77", game::CloudServices::CalcPasswordHash("brains123"), 9, true, false});
    menu->mainBar()->OnLogin();
    StepFrames(3);
    std::vector<Color32> picture = Shoot("account-login.png");
    for (const char* b : {"Username_Button", "Pass_Button", "Login_Button", "Create_Button", "Forgot_Button"})
        EXPECT_GT(LightAt(picture, "Login_Layout", b, 200, 30), 30) << b;
    menu->loginScreen()->OnForgotButton();
    StepFrames(3);
    picture = Shoot("account-forgot-password.png");
    EXPECT_GT(LightAt(picture, "ForgotPasword_Layout", "Caption_Label", 300, 30), 50);
    EXPECT_GT(LightAt(picture, "ForgotPasword_Layout", "Username_Button", 200, 30), 30) << "the held name";
}

TEST_F(AccountMenuScreenshotTest, TheRegistrationWithAHint) {
    game::SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->ShowScreen("Login", true);
    menu->ShowScreen("CreateNewUser", false);
    StepFrames(2);
    game::RegisterScreen* form = menu->registerScreen();
    form->OnInput(game::RegisterScreen::E_Input::Email, "walker@example.org");
    form->OnInput(game::RegisterScreen::E_Input::UserName, "abc");
    StepFrames(3);
    const std::vector<Color32> picture = Shoot("account-register-hint.png");
    EXPECT_GT(HighlightAt(picture, "Register_Layout", "UserName_Header", 200, 24), 20) << "the user name's header marked";
    EXPECT_EQ(HighlightAt(picture, "Register_Layout", "Email_Header", 200, 24), 0) << "a valid e-mail's header stays";
    EXPECT_GT(Count(picture, At(*game::QVGuiManager::Instance()->GetLayout("Register_Layout")->GetWidget("Hint_Label")).x,
                    At(*game::QVGuiManager::Instance()->GetLayout("Register_Layout")->GetWidget("Hint_Label")).y, 400, 24,
                    [](Color32 p) { return p.r > 180 && p.g > 60 && p.b < 140; }),
              40)
        << "the hint";
}

TEST_F(AccountMenuScreenshotTest, TheAuthenticationInProgressAndFailed) {
    game::SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    game::CloudUser::instance()->SetLoginData(
        {"nobody99", "nobody99", game::CloudServices::CalcPasswordHash("not the one"), 11, false, false});
    menu->mainBar()->OnLogin();
    StepFrames(2);
    menu->loginScreen()->OnLoginButton();
    StepFrames(2);
    game::AuthenticationDialog* auth = menu->authenticationDialog();
    ASSERT_EQ(auth->lastAuthStatus, Auth::InProgress);
    std::vector<Color32> picture = Shoot("account-authentication-in-progress.png");
    EXPECT_GT(LightAt(picture, "Authentication_Layout", "Text_Label", 400, 30), 40);
    test::RunFramesUntil([this] { Step(); }, [&] { return auth->lastAuthStatus != Auth::InProgress; });
    ASSERT_EQ(auth->lastAuthStatus, Auth::Failed);
    StepFrames(2);
    picture = Shoot("account-authentication-failed.png");
    EXPECT_GT(LightAt(picture, "Authentication_Layout", "Text_Label", 460, 30), 40);
    EXPECT_GT(LightAt(picture, "Authentication_Layout", "OK_Button", 160, 30), 40) << "OK, white once the login ended";
}

}  // namespace
