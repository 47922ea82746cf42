// The account menu against the local cloud service started in-process on 127.0.0.1: a player opens
// the login from the main bar, goes to the registration, types a bad e-mail, mismatched passwords
// and a short name and sees each hint, then fills the form, accepts the licence and creates the
// account with two quick presses (one account is made), is logged in through the authentication
// popup and lands on the statistics; no login data stay on the device; Escape closes the menu.
#include <gtest/gtest.h>

#include "AccountMenuFixture.h"
#include "game/online/AuthenticationDialog.h"
#include "game/online/CloudUser.h"
#include "game/online/LoginScreen.h"
#include "game/online/RegisterScreen.h"
#include "game/online/StatisticsScreen.h"

namespace {

using game::RegisterScreen;
using Input = RegisterScreen::E_Input;
using Auth = game::CloudUser::E_AuthenticationStatus;

class AccountMenuCloudTest : public test::AccountMenuOnlineTest {
protected:
    static game::GUIBase_Widget* SwitchButton(const char* name, const char* state) {
        engine::SceneObject* o =
            engine::SceneObject::Find(std::string("CityGui/Register_Screen/Register_Layout/") + name + "/" + state);
        return o != nullptr ? o->GetComponent<game::GUIBase_Widget>() : nullptr;
    }
};

TEST_F(AccountMenuCloudTest, APlayerSeesEachHintRegistersWithTwoPressesAndIsLoggedInOnTheStatistics) {
    game::SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr) << log.Text();
    Tap(menu->mainBar()->Button("Login_Button"));
    ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("Login"));
    Tap(menu->loginScreen()->Button("Create_Button"));
    ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("CreateNewUser"));
    RegisterScreen* form = menu->registerScreen();

    struct Mistake {
        Input input;
        const char* text;
        int hint;
    };
    const Mistake mistakes[] = {
        {Input::Email, "nobody", RegisterScreen::ERROR_EMAIL_NOT_VALID},
        {Input::Password, "brains123", RegisterScreen::ERROR_EMAIL_NOT_VALID},
        {Input::PasswordConfirm, "brains124", RegisterScreen::ERROR_PASSWORD_NOT_MATCH},
        {Input::UserName, "abc", RegisterScreen::ERROR_USERNAME_TOO_SHORT},
    };
    for (const Mistake& s : mistakes) {
        Type(form->InputButton(s.input), s.text);
        EXPECT_EQ(form->Hint(), Text(s.hint)) << s.text;
    }
    EXPECT_EQ(Caption(form->InputButton(Input::Password)), "*********");
    Type(form->InputButton(Input::Email), "walker@example.org", 6);
    Type(form->InputButton(Input::PasswordConfirm), "brains123");
    Type(form->InputButton(Input::UserName), "Walker77", 3);
    EXPECT_EQ(form->Hint(), "");
    ASSERT_TRUE(RunUntil([&] { return !form->nameCheckPending(); }));
    EXPECT_EQ(form->Hint(), "") << "the name is free";
    EXPECT_TRUE(form->CreateButton()->IsDisabled()) << "the licence is not accepted yet";
    Tap(SwitchButton("Agree_Switch", "Off"));
    ASSERT_TRUE(form->Switch("Agree_Switch")->GetValue());
    ASSERT_FALSE(form->CreateButton()->IsDisabled());

    // Two quick presses make one account: the button is disabled while the creation is pending.
    Tap(form->CreateButton());
    EXPECT_TRUE(form->creationPending());
    EXPECT_TRUE(form->CreateButton()->IsDisabled());
    Tap(form->CreateButton());
    ASSERT_TRUE(RunUntil([&] { return menu->activeScreenName() == std::optional<std::string>("Statistics"); }))
        << "hint: " << form->Hint() << "\n" << log.Text();
    EXPECT_EQ(form->Hint(), "");
    game::CloudUser* user = game::CloudUser::instance();
    EXPECT_EQ(user->authenticationStatus(), Auth::Ok);
    EXPECT_EQ(user->userName(), std::optional<std::string>("walker77"));
    EXPECT_EQ(user->nickName(), std::optional<std::string>("Walker77"));
    EXPECT_EQ(engine::Preferences::GetString(std::string(game::CloudUser::kUserNameKey), ""), "")
        << "a new account leaves no login data on the device";
    EXPECT_EQ(menu->screenStackDepth(), 1);
    EXPECT_TRUE(menu->statisticsScreen()->isVisible());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Can't create new account"), 0);

    PressEscape();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(MapSuspended());
}

}  // namespace
