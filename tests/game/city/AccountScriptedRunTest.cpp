// The account menu played through from start to end, headless, as a player does it: only touches
// on what is drawn, typed keys and Escape, against the local cloud service on 127.0.0.1. The
// player opens the city's options from the status bar, presses "Account" and sees the statistics
// over the suspended map; on the registration types a short name, a bad e-mail and mismatched
// passwords and sees each hint on the hint field, then registers; at the next start (nothing of a
// new account is kept on the device) logs in on the login screen, typing the name and password;
// adds a friend, whom another player's client (a second client of the same service, with its own
// account) accepts, and finds the friend on the active table; shows the statistics; backs up,
// plays on, restores, and the city reloads with the backed-up values; reopens the menu and steps
// back with Escape screen by screen until the menu closes and the map runs again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AccountMenuFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/city/CityManager.h"
#include "game/city/StatusBar.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/core/SaveGameCryptUtl.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/MainOption.h"
#include "game/online/BackupScreen.h"
#include "game/online/BackupView.h"
#include "game/online/CloudActions.h"
#include "game/online/CloudServices.h"
#include "game/online/CloudUser.h"
#include "game/online/FriendList.h"
#include "game/online/FriendListView.h"
#include "game/online/FriendsScreen.h"
#include "game/online/GameCloudManager.h"
#include "game/online/LoginScreen.h"
#include "game/online/RegisterScreen.h"
#include "game/online/StatisticsScreen.h"
#include "game/online/StatisticsView.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using game::RegisterScreen;
using game::SafeHaven;
using Input = RegisterScreen::E_Input;
using Auth = game::CloudUser::E_AuthenticationStatus;
using Status = game::BaseCloudAction::E_Status;

constexpr const char* kSaveKey = "00112233445566778899aabbccddeeff";
constexpr const char* kPassword = "brains123";
constexpr const char* kFriend = "bertram";
constexpr const char* kFriendPassword = "pass word 1";

game::PlayerPersistantInfo& Record() {
    return game::Game::Instance()->PlayerPersistentInfo();
}

class AccountScriptedRunTest : public test::AccountMenuOnlineTest {
protected:
    AccountScriptedRunTest() {
        game::SaveGameCryptUtl::UseKey(kSaveKey);
        engine::Time::SetWallClock(clock);
    }
    ~AccountScriptedRunTest() override {
        runtime.reset();
        game::SaveGameCryptUtl::Reset();
    }

    bool AtScreen(const char* name) const {
        const SafeHaven* menu = SafeHaven::Instance();
        return menu != nullptr && menu->activeScreenName() == std::optional<std::string>(name);
    }
    std::string ActiveScreen() const {
        const SafeHaven* menu = SafeHaven::Instance();
        return menu != nullptr ? menu->activeScreenName().value_or("<none>") : "<no menu>";
    }

    // A tap on an engine-UI button where the player sees it (screen pixels, y up).
    void TapOnScreen(const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        const engine::Vector2 p = game::HudWidgets::ScreenPosition(button->Owner());
        input->Touch(0, p, engine::TouchPhase::Began);
        Step();
        input->Touch(0, p, engine::TouchPhase::Ended);
        StepFrames(2);
    }
    // The chapter briefing that greets the player at the start, closed with its button.
    void CloseBriefing() {
        game::ScreenManager* screens = game::EUIManager::Instance()->GetScreenManager();
        auto* briefing = dynamic_cast<game::StoryChapter*>(screens->activeScreen());
        if (briefing != nullptr) TapOnScreen(briefing->CloseButton.Get());
        ASSERT_EQ(screens->activeScreen(), nullptr) << "the map is in front";
    }
    // The city's options through the status bar, then the panel's "Account" button.
    void OpenAccountFromOptions() {
        game::EUIManager* root = game::EUIManager::Instance();
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(root->statusBar && root->statusBar->OptionButton);
        TapOnScreen(root->statusBar->OptionButton.Get());
        ASSERT_TRUE(root->mainOption && root->mainOption->ActiveInHierarchy()) << "the options panel shows";
        auto* panel = root->mainOption->GetComponent<game::MainOption>();
        ASSERT_TRUE(panel != nullptr && panel->AccountButton);
        TapOnScreen(panel->AccountButton.Get());
        StepFrames(3);
    }

    // How many requests of that command the service has had.
    int Requests(const std::string& cmd) {
        int n = 0;
        for (const cloudserver::CloudRequestRecord& r : cloud.server().Requests()) n += r.cmd == cmd ? 1 : 0;
        return n;
    }
    static bool CityCanvasOn() {
        const auto* canvas = game::EUIManager::Instance()->GetComponent<engine::Canvas>();
        return canvas != nullptr && canvas->Enabled();
    }
    // What the registration's hint field shows.
    static std::string HintField() {
        engine::SceneObject* o = engine::SceneObject::Find("CityGui/Register_Screen/Register_Layout/Hint_Label");
        const auto* label = o != nullptr ? o->GetComponent<game::GUIBase_Label>() : nullptr;
        return label != nullptr ? label->GetText() : "<no hint field>";
    }

    // ----- the other player's client: its own account, inbox and confirmations -----
    static game::UnigueUserID Friend() {
        return {kFriend, game::CloudServices::CalcPasswordHash(kFriendPassword), std::string(game::CloudUser::productID)};
    }
    template <class Action>
    Status RunAction(const std::shared_ptr<Action>& action) {
        game::GameCloudManager::AddAction(action);
        RunUntil([&] { return action->isDone(); });
        return action->isDone() ? action->status() : Status::Failed;
    }
    void RegisterFriend() {
        auto action = game::CloudUser::instance()->CreateNewUser(
            kFriend, game::CloudServices::CalcPasswordHash(kFriendPassword), kFriend, std::string(kFriend) + "@example.org",
            false);
        ASSERT_TRUE(RunUntil([&] { return action->isDone(); }));
        ASSERT_EQ(action->status(), Status::Success) << action->failInfo();
    }
    // The other client reads its inbox and confirms every friend request from `sender`; how many.
    int FriendAcceptsRequestsFrom(const std::string& sender) {
        auto fetch = std::make_shared<game::GetMessagesFromInbox>(Friend(), true, game::BaseCloudAction::NoTimeOut);
        EXPECT_EQ(RunAction(fetch), Status::Success) << fetch->failInfo();
        const nlohmann::json reply = nlohmann::json::parse(fetch->result().value_or(""), nullptr, false);
        if (!reply.is_object() || !reply.contains("messages") || !reply["messages"].is_string()) {
            ADD_FAILURE() << "inbox reply: " << fetch->result().value_or("<none>");
            return 0;
        }
        int accepted = 0;
        for (const nlohmann::json& entry : nlohmann::json::parse(reply["messages"].get<std::string>(), nullptr, false)) {
            const nlohmann::json message =
                entry.is_string() ? nlohmann::json::parse(entry.get<std::string>(), nullptr, false) : entry;
            if (!message.is_object() || message.value("msgType", "") != "FriendRequest" ||
                message.value("m_Sender", "") != sender || !message.contains("_respCmd"))
                continue;
            auto confirm = std::make_shared<game::SendCloudCommand>(Friend(), message["_respCmd"].get<std::string>(),
                                                                    game::BaseCloudAction::NoTimeOut);
            EXPECT_EQ(RunAction(confirm), Status::Success) << confirm->failInfo();
            ++accepted;
        }
        return accepted;
    }

    std::shared_ptr<engine::FixedWallClock> clock = std::make_shared<engine::FixedWallClock>(kWallClock);
};

TEST_F(AccountScriptedRunTest, APlayerRegistersLogsInMakesAFriendBacksUpRestoresAndStepsBackOut) {
    ASSERT_NE(LoadCity(), nullptr) << log.Text();
    CloseBriefing();
    RegisterFriend();  // the other player has an account already
    Record().PlayerData.Params.Experience = 1200;
    Record().PlayerData.Params.TotalGold = 120;
    ASSERT_TRUE(game::CityManager::Instance()->Save());

    // ----- The options, "Account": the statistics over the suspended map.
    OpenAccountFromOptions();
    SafeHaven* menu = SafeHaven::Instance();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsOpen()) << log.Text();
    EXPECT_TRUE(AtScreen("Statistics")) << ActiveScreen();
    EXPECT_TRUE(menu->statisticsScreen()->isVisible());
    EXPECT_TRUE(MapSuspended());
    EXPECT_FALSE(game::EUIManager::Instance()->mainOption->ActiveSelf()) << "the options panel closed";
    EXPECT_FALSE(CityCanvasOn()) << "the city's bars would cover the menu";
    game::StatisticsView* statistics = menu->statisticsScreen()->View();
    EXPECT_EQ(LabelText(statistics->Line(0).m_PlayerValue), "1200");
    game::SafeHavenScreen* bar = menu->mainBar();

    // ----- The registration: each mistake shows its hint on the hint field, and goes when mended.
    Tap(bar->Button("Login_Button"));
    ASSERT_TRUE(AtScreen("Login")) << ActiveScreen();
    Tap(menu->loginScreen()->Button("Create_Button"));
    ASSERT_TRUE(AtScreen("CreateNewUser")) << ActiveScreen();
    RegisterScreen* form = menu->registerScreen();
    struct Entry {
        Input input;
        const char* text;
        int erase;  // backspaces over what the field opened with
        int hint;   // 0: none
    };
    const Entry entries[] = {
        {Input::UserName, "abc", 0, RegisterScreen::ERROR_USERNAME_TOO_SHORT},
        {Input::UserName, "Walker77", 3, 0},
        {Input::Email, "nobody", 0, RegisterScreen::ERROR_EMAIL_NOT_VALID},
        {Input::Email, "walker@example.org", 6, 0},
        {Input::Password, kPassword, 0, 0},
        {Input::PasswordConfirm, "brains124", 0, RegisterScreen::ERROR_PASSWORD_NOT_MATCH},
        {Input::PasswordConfirm, kPassword, 0, 0},
    };
    for (const Entry& e : entries) {
        Type(form->InputButton(e.input), e.text, e.erase);
        EXPECT_EQ(HintField(), e.hint != 0 ? Text(e.hint) : "") << e.text;
    }
    EXPECT_EQ(Text(RegisterScreen::ERROR_USERNAME_TOO_SHORT), Text(2040519));
    EXPECT_EQ(Text(RegisterScreen::ERROR_EMAIL_NOT_VALID), Text(2040521));
    EXPECT_EQ(Text(RegisterScreen::ERROR_PASSWORD_NOT_MATCH), Text(2040520));
    ASSERT_TRUE(RunUntil([&] { return !form->nameCheckPending(); }));
    EXPECT_EQ(HintField(), "") << "the name is free";
    EXPECT_TRUE(form->CreateButton()->IsDisabled()) << "the licence is not accepted yet";
    Tap(CityWidget("Register_Screen/Register_Layout/Agree_Switch/Off"));
    ASSERT_FALSE(form->CreateButton()->IsDisabled());
    Tap(form->CreateButton());
    ASSERT_TRUE(RunUntil([&] { return AtScreen("Statistics"); })) << "hint: " << HintField() << "\n" << log.Text();
    EXPECT_EQ(game::CloudUser::instance()->authenticationStatus(), Auth::Ok);
    EXPECT_EQ(game::CloudUser::instance()->userName(), std::optional<std::string>("walker77"));
    Settle();

    // ----- The next start: a new account leaves nothing on the device, so the player logs in by
    // hand, typing the name and password and asking to be remembered.
    Restart();
    ASSERT_NE(LoadCity(), nullptr) << log.Text();
    CloseBriefing();
    OpenAccountFromOptions();
    menu = SafeHaven::Instance();
    ASSERT_TRUE(menu != nullptr && menu->IsOpen()) << log.Text();
    bar = menu->mainBar();
    statistics = menu->statisticsScreen()->View();
    EXPECT_EQ(LabelText(statistics->Line(0).m_PlayerValue), "1200") << "the saved record";
    game::CloudUser* user = game::CloudUser::instance();
    EXPECT_NE(user->authenticationStatus(), Auth::Ok);
    Tap(bar->Button("Login_Button"));
    ASSERT_TRUE(AtScreen("Login")) << ActiveScreen();
    game::LoginScreen* login = menu->loginScreen();
    EXPECT_EQ(Caption(login->Button("Username_Button")), game::LoginScreen::s_DefaultUserNameText);
    EXPECT_TRUE(login->Button("Login_Button")->IsDisabled());
    Type(login->Button("Username_Button"), "Walker77");
    Type(login->Button("Pass_Button"), kPassword);
    EXPECT_EQ(Caption(login->Button("Username_Button")), "walker77");
    EXPECT_EQ(Caption(login->Button("Pass_Button")), "*********");
    if (!login->Switch("Remember_Switch")->GetValue()) Tap(CityWidget("Login_Screen/Login_Layout/Remember_Switch/Off"));
    ASSERT_TRUE(login->Switch("Remember_Switch")->GetValue());
    ASSERT_FALSE(login->Button("Login_Button")->IsDisabled());
    const int checks = Requests("validateAccount");
    Tap(login->Button("Login_Button"));
    EXPECT_TRUE(AtScreen("Authentication")) << ActiveScreen();
    ASSERT_TRUE(RunUntil([&] { return AtScreen("Statistics"); })) << ActiveScreen() << "\n" << log.Text();
    EXPECT_EQ(Requests("validateAccount"), checks + 1) << "the service checked the login";
    EXPECT_EQ(user->authenticationStatus(), Auth::Ok);
    EXPECT_EQ(user->userName(), std::optional<std::string>("walker77"));
    EXPECT_EQ(engine::Preferences::GetString(std::string(game::CloudUser::kUserNameKey), ""), "walker77")
        << "remembered";
    Settle();

    // ----- A friend added from the popup; the other client accepts; the active table shows him.
    Tap(bar->Button("Friends_Button"));
    ASSERT_TRUE(AtScreen("Friends")) << ActiveScreen();
    game::FriendsScreen* friends = menu->friendsScreen();
    Tap(CityButton("Friends_Screen/Friends_Layout/AddFriend_Button"));
    ASSERT_TRUE(AtScreen("NewFriend")) << ActiveScreen();
    Type(menu->newFriendDialog()->NameButton(), "Bertram");
    Tap(menu->newFriendDialog()->OkButton());
    ASSERT_TRUE(AtScreen("Friends")) << ActiveScreen();
    ASSERT_EQ(friends->activeView(), friends->pendingView());
    Settle();
    ASSERT_EQ(ShownLines(*friends->pendingView()), 1);
    EXPECT_EQ(LabelText(friends->pendingView()->Line(0).m_Name), kFriend);
    EXPECT_EQ(LabelText(friends->pendingView()->Line(0).m_Status), Text(2040219)) << "sent, waiting";

    ASSERT_EQ(FriendAcceptsRequestsFrom("walker77"), 1);
    // A few minutes later the player looks again: the screen fetches the list anew.
    clock->Set(kWallClock + 5 * 60);
    Tap(bar->Button("Statistics_Button"));
    Tap(bar->Button("Friends_Button"));
    ASSERT_TRUE(AtScreen("Friends")) << ActiveScreen();
    Settle();
    Tap(CityButton("Friends_Screen/Friends_Layout/Active_Button"));
    ASSERT_EQ(friends->activeView(), friends->friendsView());
    ASSERT_EQ(ShownLines(*friends->friendsView()), 1) << log.Text();
    EXPECT_EQ(LabelText(friends->friendsView()->Line(0).m_Name), kFriend);
    Tap(CityButton("Friends_Screen/Friends_Layout/Pending_Button"));
    EXPECT_EQ(ShownLines(*friends->pendingView()), 0) << "the request sent went with the acceptance";

    // ----- The statistics again.
    Tap(bar->Button("Statistics_Button"));
    ASSERT_TRUE(AtScreen("Statistics")) << ActiveScreen();
    EXPECT_TRUE(menu->statisticsScreen()->isVisible());
    EXPECT_EQ(LabelText(statistics->Line(0).m_PlayerValue), "1200");

    // ----- Backup through its confirmation.
    Tap(bar->Button("Backup_Button"));
    ASSERT_TRUE(AtScreen("Backup")) << ActiveScreen();
    game::BackupScreen* backup = menu->backupScreen();
    ASSERT_TRUE(RunUntil([&] { return !backup->busy(); }));
    StepFrames(20);  // the refresh 0.2 s later
    const int gold = static_cast<int>(game::BackupView::E_Row::Gold);
    game::BackupView* table = backup->View();
    EXPECT_EQ(LabelText(table->Line(gold).m_CloudValue), Text(game::BackupView::TEXT_ID_NO_CLOUD_DATA));
    ASSERT_FALSE(backup->BackupButton()->IsDisabled());
    Tap(backup->BackupButton());
    ASSERT_TRUE(AtScreen("Confirm")) << ActiveScreen();
    Tap(CityWidget("Confirm_Dialog/Confirm_Layout/OK_Button"));
    ASSERT_TRUE(AtScreen("Backup")) << ActiveScreen();
    ASSERT_TRUE(RunUntil([&] { return !backup->busy(); })) << log.Text();
    StepFrames(20);
    EXPECT_EQ(LabelText(table->Line(gold).m_CloudValue), "120");

    // ----- Played on (the record moves ahead and is saved), then the restore.
    Record().PlayerData.Params.Experience = 1500;
    Record().PlayerData.Params.TotalGold = 300;
    ASSERT_TRUE(game::CityManager::Instance()->Save());
    Tap(bar->Button("Statistics_Button"));
    EXPECT_EQ(LabelText(statistics->Line(0).m_PlayerValue), "1500");
    Tap(bar->Button("Backup_Button"));
    ASSERT_TRUE(AtScreen("Backup")) << ActiveScreen();
    StepFrames(20);
    EXPECT_EQ(LabelText(table->Line(gold).m_LocalValue), "300");
    EXPECT_EQ(LabelText(table->Line(gold).m_CloudValue), "120");
    ASSERT_FALSE(backup->RestoreButton()->IsDisabled());
    Tap(backup->RestoreButton());
    ASSERT_TRUE(AtScreen("Confirm")) << ActiveScreen();
    loads.clear();
    Tap(CityWidget("Confirm_Dialog/Confirm_Layout/OK_Button"));
    ASSERT_TRUE(RunUntil([&] { return !loads.empty() && loads.back().name == "City"; })) << log.Text();
    StepFrames(30);
    EXPECT_EQ(Record().PlayerData.Params.TotalGold, 120);
    EXPECT_EQ(Record().PlayerData.Params.Experience, 1200);
    game::PlayerPersistantInfo stored;
    stored.Load(*game::GameSaveLoadUtl::OpenReadPlayerData());
    EXPECT_EQ(stored.PlayerData.Params.TotalGold, 120);
    menu = SafeHaven::Instance();
    ASSERT_NE(menu, nullptr) << "the reloaded city has its menu";
    EXPECT_FALSE(menu->IsOpen()) << "the reload closed the menu";
    EXPECT_FALSE(MapSuspended());

    // ----- The reloaded city: the menu again shows the restored values; Escape steps back out.
    OpenAccountFromOptions();
    ASSERT_TRUE(menu->IsOpen()) << log.Text();
    ASSERT_TRUE(AtScreen("Statistics")) << ActiveScreen();
    EXPECT_EQ(LabelText(menu->statisticsScreen()->View()->Line(0).m_PlayerValue), "1200");
    EXPECT_TRUE(MapSuspended());
    bar = menu->mainBar();
    // The friend made before the restore is still on the active table of the reloaded city's
    // screen; a popup over it: Escape closes the popup only.
    Tap(bar->Button("Friends_Button"));
    ASSERT_TRUE(AtScreen("Friends")) << ActiveScreen();
    ASSERT_EQ(ShownLines(*menu->friendsScreen()->friendsView()), 1);
    EXPECT_EQ(LabelText(menu->friendsScreen()->friendsView()->Line(0).m_Name), kFriend);
    Tap(CityButton("Friends_Screen/Friends_Layout/AddFriend_Button"));
    ASSERT_TRUE(AtScreen("NewFriend")) << ActiveScreen();
    PressEscape();
    EXPECT_TRUE(AtScreen("Friends")) << ActiveScreen();
    EXPECT_TRUE(menu->friendsScreen()->isEnabled()) << "the screen under the popup takes touches again";
    // The registration over the login: Escape uncovers the login, then closes the menu.
    Tap(bar->Button("Login_Button"));
    Tap(menu->loginScreen()->Button("Create_Button"));
    ASSERT_TRUE(AtScreen("CreateNewUser")) << ActiveScreen();
    EXPECT_EQ(menu->screenStackDepth(), 2);
    PressEscape();
    EXPECT_TRUE(AtScreen("Login")) << ActiveScreen();
    EXPECT_EQ(menu->screenStackDepth(), 1);
    EXPECT_TRUE(menu->loginScreen()->isVisible());
    EXPECT_TRUE(MapSuspended());
    PressEscape();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(menu->screenStackDepth(), 0);
    EXPECT_FALSE(MapSuspended()) << "the map runs again";
    EXPECT_TRUE(CityCanvasOn());
    // The only errors: the new account's friend list and cloud copy, which the service has not got.
    EXPECT_EQ(log.ErrorCount(), log.Count(engine::LogLevel::Error, "failed: notfound") +
                                    log.Count(engine::LogLevel::Error, "Can't obtain frinds list notfound"))
        << log.Text();
}

}  // namespace
