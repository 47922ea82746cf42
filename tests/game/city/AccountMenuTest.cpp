// The city's account menu, headless: it opens over the suspended map on the statistics (from the
// options panel's "Account" button too, and on the frame its screens initialise when asked
// earlier), popups disable the screen and the main bar, Escape steps back and closes; the
// statistics table pages by five lines; the paging of a table with 0, n and n + 1 entries and a
// page emptied under it; a widget missing from the scene fails its screen's set-up; the
// registration form's hints; the login screen with and without stored login data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AccountMenuFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/Game.h"
#include "game/city/MainBottom.h"
#include "game/gui/ConfirmDialog.h"
#include "game/gui/ExitDialog.h"
#include "game/gui/EUIManager.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_List.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/GUIBase_Switch.h"
#include "game/hud/MainOption.h"
#include "game/online/AuthenticationDialog.h"
#include "game/online/CloudServices.h"
#include "game/online/CloudUser.h"
#include "game/online/ForgotPasswordDialog.h"
#include "game/online/LoginScreen.h"
#include "game/online/RegisterScreen.h"
#include "game/online/Statistics.h"
#include "game/online/StatisticsScreen.h"
#include "game/online/StatisticsView.h"
#include "game/playerdata/PlayerPersistentInfoData.h"

namespace {

using game::RegisterScreen;
using game::SafeHaven;
using Input = RegisterScreen::E_Input;

// TEST_F pastes the fixture's name into the name of the class it generates, so it can't take the
// qualified test::AccountMenuTest. This empty subclass gives the shared fixture a plain name in
// this file.
class AccountMenuTest : public test::AccountMenuTest {};

TEST_F(AccountMenuTest, OpensOnTheStatisticsOverTheSuspendedMapAndEscapeStepsBackThenCloses) {
    SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr) << log.Text();
    ASSERT_TRUE(menu->IsInitialized());
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("Statistics"));
    EXPECT_EQ(menu->screenStackDepth(), 1);
    // LoadCity subscribes its counters before the settle frames, so a show event during start-up
    // would be counted too. One means that only the opening from HideoutActivated raised it.
    EXPECT_EQ(shows, 1);
    // MapSuspended wants both halves: the city's input disabled and its screen tracker reporting
    // an active screen.
    EXPECT_TRUE(MapSuspended());
    game::SafeHavenScreen* bar = menu->mainBar();
    EXPECT_TRUE(bar->Button("Statistics_Button")->isDown);
    EXPECT_FALSE(Shown(bar->Button("Archievements_Button")->Widget()));
    // Every screen of the main bar is built: no button is dimmed.
    EXPECT_FALSE(bar->Button("Friends_Button")->IsDisabled());
    EXPECT_FALSE(bar->Button("Backup_Button")->IsDisabled());
    EXPECT_FALSE(bar->Button("Login_Button")->IsDisabled());

    // Login, then the registration over it: Escape uncovers the login, then closes the menu.
    bar->OnLogin();
    // Login takes the place of the statistics instead of covering them: with the registration over
    // it the depth below is 2, not 3. That is why the second Escape on the screens closes the menu
    // and doesn't return to the statistics.
    Step();
    // What is typed shows on the field; Escape over an open keyboard closes the keyboard only,
    // and the field shows what it showed before.
    game::GUIBase_Button* field = menu->loginScreen()->Button("Username_Button");
    // Tap runs one frame for the press and two after the release, so the keyboard is open by the
    // next line.
    Tap(field);
    EXPECT_TRUE(menu->loginScreen()->isInputActive());
    // The text goes in without a Return, so the field shows a preview that isn't accepted yet.
    // Escape then has something to throw away, and the caption goes back to the placeholder.
    input->Text("wal");
    StepFrames(2);
    EXPECT_EQ(Caption(field), "wal");
    PressEscape();
    EXPECT_FALSE(menu->loginScreen()->isInputActive());
    EXPECT_EQ(Caption(field), "USER NAME");
    EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("Login"));
    EXPECT_TRUE(menu->IsOpen());
    menu->loginScreen()->OnCreateButton();
    Step();
    EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("CreateNewUser"));
    EXPECT_EQ(menu->screenStackDepth(), 2);
    PressEscape();
    EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("Login"));
    EXPECT_TRUE(menu->loginScreen()->isVisible());
    EXPECT_TRUE(menu->IsOpen());
    PressEscape();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(menu->screenStackDepth(), 0);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(MapSuspended());
    // PressEscape runs one frame with the key down and two after its release. A map that took up
    // the same press once it was resumed would have its exit dialog enabled by now.
    EXPECT_FALSE(game::EUIManager::Instance()->ExitDialog->isEnabled()) << "the press that closed the menu is not the map's";
    StepFrames(150);  // the bar's repeating refresh stops with the bar
    EXPECT_FALSE(bar->IsInvoking("UpdateGUIByConnectionStatus"));
}

TEST_F(AccountMenuTest, AMenuAskedForBeforeItsScreensExistOpensOnTheFrameTheyAreInitialised) {
    SafeHaven* early = nullptr;
    // The lambda runs once the scene is loaded and before its first frame, when the menu object
    // exists but its screens aren't initialised. The event counters are already subscribed, so the
    // zero checked inside it is a real count.
    SafeHaven* menu = LoadCity([&] {
        early = SafeHaven::Instance();
        // An ASSERT in a lambda returns from the lambda alone; LoadCity still runs its settle
        // frames afterwards.
        ASSERT_NE(early, nullptr);
        early->Show();
        EXPECT_TRUE(early->showPending());
        EXPECT_EQ(shows, 0) << "nothing is suspended under a menu that cannot draw yet";
    });
    ASSERT_EQ(menu, early);
    EXPECT_FALSE(menu->showPending());
    EXPECT_TRUE(menu->IsOpen());
    // The single event belongs to the deferred opening. The request itself raised none, and the
    // opening must not raise a second.
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(menu->statisticsScreen()->isVisible());
    PressEscape();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(MapSuspended());
}

TEST_F(AccountMenuTest, APopupDisablesTheScreenAndTheMainBarAndMainClearsTheStack) {
    SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr) << log.Text();
    game::SafeHavenScreen* bar = menu->mainBar();
    // False keeps the stack, so Login lies over the statistics and there is something beneath it
    // that a wrongly cleared stack would lose.
    menu->ShowScreen("Login", false);
    menu->ShowPopup("ForgotPassword", "", "", nullptr);
    Step();
    EXPECT_TRUE(menu->loginScreen()->isVisible());
    EXPECT_FALSE(menu->loginScreen()->isEnabled());
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_TRUE(bar->Button("Back_Button")->IsDisabled());
    // No frame runs between Back and the three checks after it: the screen, the bar and the bar's
    // button must be enabled again by the time the call returns.
    menu->Back();
    EXPECT_TRUE(menu->loginScreen()->isEnabled());
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_FALSE(bar->Button("Back_Button")->IsDisabled());

    // The active screen again: nothing, even with the stack cleared.
    const int depth = menu->screenStackDepth();
    // The flag asks for a cleared stack, but Login is already active. The test for the active
    // screen has to come before the clearing, or the screens under Login would be dropped by a
    // call that changes nothing visible.
    menu->ShowScreen("Login", true);
    EXPECT_EQ(menu->screenStackDepth(), depth);
    // A screen this build has not got is refused; the menu stays as it was.
    for (const char* missing : {"Leaderboard"}) {
        // Passing true makes the order matter here too: an unknown name must be refused before the
        // stack is cleared, otherwise the menu would lose its history without getting a new
        // screen.
        menu->ShowScreen(missing, true);
        EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("Login")) << missing;
        EXPECT_EQ(menu->screenStackDepth(), depth) << missing;
    }
    menu->ShowScreen("CreateNewUser", false);
    // "Main" is handled as a way home, not as a screen of that name. Even with the flag false it
    // empties the stack and leaves the statistics alone on it, at depth 1.
    menu->ShowScreen("Main", false);
    EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("Statistics"));
    EXPECT_EQ(menu->screenStackDepth(), 1);
    EXPECT_TRUE(bar->Button("Statistics_Button")->isDown);
    menu->DoCommand("Dance");
    // An unknown command is reported through the log and nothing is thrown; the text must appear
    // exactly once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown command Dance"), 1);
}

TEST_F(AccountMenuTest, TheOptionsPanelsAccountButtonOpensTheMenu) {
    ASSERT_NE(LoadCity(), nullptr) << log.Text();
    game::EUIManager* root = game::EUIManager::Instance();
    ASSERT_TRUE(root->mainOption) << "the city ships its options panel";
    root->mainBottom->OnSettings();
    StepFrames(2);
    auto* panel = root->mainOption->GetComponent<game::MainOption>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->AccountButton);
    // Press below is called directly, with no touch that a hidden button would miss, so this check
    // is what shows that the player can reach the button.
    EXPECT_TRUE(panel->AccountButton->Owner().ActiveInHierarchy());
    panel->AccountButton->Press();
    StepFrames(3);
    EXPECT_FALSE(root->mainOption->ActiveSelf());
    SafeHaven* menu = SafeHaven::Instance();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(menu->statisticsScreen()->isVisible());
    EXPECT_TRUE(MapSuspended());
    // The canvas sits on the same object as the EUIManager. It is held here so that the checks
    // before and after closing look at the same component.
    auto* canvas = root->GetComponent<engine::Canvas>();
    EXPECT_FALSE(canvas->Enabled()) << "the city's canvas would cover the menu";
    PressEscape();
    EXPECT_FALSE(MapSuspended()) << "closing the menu gives the map back";
    EXPECT_TRUE(canvas->Enabled());
}

TEST_F(AccountMenuTest, TheStatisticsPageFiveRowsAtATimeFromRowsOneSixAndEleven) {
    SafeHaven* menu = LoadCity();
    ASSERT_NE(menu, nullptr) << log.Text();
    // The values go in after LoadCity's settle frames, in which the game reads its stored record
    // and would overwrite them, and before Show, so that the first page is already drawn from
    // them.
    auto& p = game::Game::Instance()->PlayerPersistentInfo().PlayerData.Params;
    p.Experience = 1200;
    p.Kills = 42;
    p.GameTime = 3725.f;  // 1 h 2 min 5 s
    p.Arena1Played = 3;
    menu->Show();
    StepFrames(3);
    game::StatisticsView* view = menu->statisticsScreen()->View();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->lineCount(), 5);
    struct Page {
        int first;                // 0-based index of the row on the first line
        int shownLines;
        std::string firstName;    // the first line's name
        std::string firstValue;
    };
    // The table has 14 rows: 0 to 4, 5 to 9 and 10 to 13. The last page therefore fills four lines
    // and must hide the fifth, which would otherwise keep a row of the page before.
    const std::vector<Page> pages = {
        {0, 5, Text(game::Statistics::TEXT_ID_EXPERIENCE), "1200"},
        {5, 5, Text(game::Statistics::TEXT_ID_HEADSHOTS), "0"},
        {10, 4, Text(game::Statistics::TEXT_ID_TOTAL_TIME), "01:02"},
    };
    for (size_t i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        // The first pass checks the page the screen opened on, so paging starts with the second.
        if (i > 0) view->NextPage();
        StepFrames(2);
        EXPECT_EQ(view->firstVisibleIndex(), page.first);
        int shown = 0;
        for (int l = 0; l < view->lineCount(); ++l) shown += Shown(view->LineWidget(l)) ? 1 : 0;
        EXPECT_EQ(shown, page.shownLines) << "page " << i;
        EXPECT_EQ(view->Line(0).m_Name->GetText(), page.firstName) << "page " << i;
        EXPECT_EQ(view->Line(0).m_PlayerValue->GetText(), page.firstValue) << "page " << i;
    }
    // The arena rows carry their names as text with the arena's name in it.
    const std::string arena = Text(game::Statistics::TEXT_ID_ARENA_1);
    EXPECT_NE(view->Line(1).m_Name->GetText().find(arena), std::string::npos) << view->Line(1).m_Name->GetText();
    EXPECT_EQ(view->Line(3).m_PlayerValue->GetText(), "3");
    EXPECT_EQ(view->statistics().GetItem(12).m_NameIndex, 0);
}

// A table of `count` entries over the statistics screen's list and paging buttons.
class CountedView : public game::PagedListView {
public:
    // Changing this doesn't tell the view anything; the test must follow it with GUIView_Show or
    // SetUpdateNeeded before the next GUIView_Update.
    int count = 0;
    std::vector<int> filled;  // the entry each line shows, -1 for none
protected:
    int EntryCount() const override { return count; }
    // Each call appends one slot, so the slots match the line numbers only if the lines are made
    // in order. FillLine indexes without a check and relies on every line having been made first.
    void MakeLine(game::GUIBase_Widget&) override { filled.push_back(-1); }
    void FillLine(int line, int entry) override { filled[static_cast<size_t>(line)] = entry; }
};

TEST_F(AccountMenuTest, PagingFollowsTheEntriesAndAPageEmptiedUnderTheViewCanStepBack) {
    SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr) << log.Text();
    game::GUIBase_Layout* layout = game::QVGuiManager::Instance()->GetLayout("Statistics_Layout");
    ASSERT_NE(layout, nullptr);
    // GetWidget returns the widget component; the list and the buttons are other components on the
    // same scene object, hence the step through Owner.
    auto* list = layout->GetWidget("Table")->Owner().GetComponent<game::GUIBase_List>();
    auto* prev = layout->GetWidget("Prev_Button")->Owner().GetComponent<game::GUIBase_Button>();
    auto* next = layout->GetWidget("Next_Button")->Owner().GetComponent<game::GUIBase_Button>();
    auto& view = engine::SceneObject::Create("View").AddComponent<CountedView>();
    view.SetView(layout, prev, next);
    view.InitGuiLines(*list);
    // The line count comes from the scene's list, and every number below is worked out for pages
    // of five.
    ASSERT_EQ(view.lineCount(), 5);
    const auto shownLines = [&] {
        int n = 0;
        for (int l = 0; l < view.lineCount(); ++l) n += Shown(view.LineWidget(l)) ? 1 : 0;
        return n;
    };
    struct Case {
        int count;
        int shown;
        bool prevDisabled, nextDisabled;
    };
    // The cases stand on both sides of the page limit: five entries fill one page exactly, so
    // there is no next page, while a sixth entry creates one and enables the button. With no
    // entries no line shows and both buttons are off.
    for (const Case& c : {Case{0, 0, true, true}, Case{5, 5, true, true}, Case{6, 5, true, false}}) {
        view.count = c.count;
        view.GUIView_Show();
        view.GUIView_Update();
        StepFrames(2);
        EXPECT_EQ(shownLines(), c.shown) << c.count << " entries";
        EXPECT_EQ(prev->IsDisabled(), c.prevDisabled) << c.count << " entries";
        EXPECT_EQ(next->IsDisabled(), c.nextDisabled) << c.count << " entries";
    }
    // The second page of six entries shows one line; removing that entry empties the page, which
    // keeps the previous-page button so the player can step back.
    view.NextPage();
    view.GUIView_Update();
    StepFrames(2);
    EXPECT_EQ(shownLines(), 1);
    EXPECT_EQ(view.filled[0], 5);
    // The view stays on the page starting at 5 while only entries 0 to 4 are left, so 5 - 5 = 0
    // lines have anything to show. The view doesn't jump back by itself.
    view.count = 5;
    view.SetUpdateNeeded();
    view.GUIView_Update();
    StepFrames(2);
    EXPECT_EQ(shownLines(), 0);
    EXPECT_FALSE(prev->IsDisabled());
    EXPECT_TRUE(next->IsDisabled());
    view.PrevPage();
    view.GUIView_Update();
    StepFrames(2);
    // One step back goes from 5 to 0, where all five remaining entries fit.
    EXPECT_EQ(view.firstVisibleIndex(), 0);
    EXPECT_EQ(shownLines(), 5);
}

TEST_F(AccountMenuTest, AWidgetMissingFromTheSceneFailsItsScreensSetUp) {
    struct Case {
        const char* widget;  // path under the city's platform
        const char* screen;
    };
    const Case cases[] = {
        {"SafeHaven_Screen/SafeHaven_Layout/Back_Button", "MainBar"},
        {"Statistics_Screen/Statistics_Layout/Header", "Statistics"},
        {"Login_Screen/Login_Layout/AutoLogin_Switch", "Login"},
        {"Register_Screen/Register_Layout/Hint_Label", "CreateNewUser"},
        {"Authentication_Dialog/Authentication_Layout/Text_Label", "Authentication"},
        {"ForgotPasword_Dialog/ForgotPasword_Layout/Username_Button", "ForgotPassword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        // Each case loads the city afresh, which brings back the widget renamed in the case
        // before. The lambda runs before the first frame because the screens look up their widgets
        // while they initialise.
        SafeHaven* menu = LoadCity([&] {
            engine::SceneObject* w = engine::SceneObject::Find(std::string("CityGui/") + c.widget);
            ASSERT_NE(w, nullptr);
            // Renaming is enough to make the widget missing: the lookup goes by name, and the rest
            // of the scene is left untouched.
            w->SetName("Removed");
        });
        ASSERT_NE(menu, nullptr);
        // The map is rebuilt in each pass, since each load creates a new menu with new screens.
        const std::map<std::string, game::BaseMenuScreen*> screens = {
            {"MainBar", menu->mainBar()}, {"Statistics", menu->statisticsScreen()}, {"Login", menu->loginScreen()},
            {"CreateNewUser", menu->registerScreen()}, {"Authentication", menu->authenticationDialog()},
            {"ForgotPassword", menu->forgotPasswordDialog()}};
        // Exactly one screen may fail per case. The other five must still be initialised, so one
        // broken screen doesn't take the whole menu down.
        for (const auto& [name, screen] : screens)
            EXPECT_EQ(screen->isInitialized(), name != c.screen) << name;
    }
}

TEST_F(AccountMenuTest, TheRegistrationFormShowsTheHintOfItsLastFailingCheck) {
    SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr) << log.Text();
    RegisterScreen* form = menu->registerScreen();
    struct Entry {
        Input input;
        std::string text;
    };
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        int hint;  // 0: none
        std::vector<const char*> redHeaders;
    };
    // Some cases would fail more than one check and fix which hint is shown: "long password 1"
    // against "short" reports the mismatch although the second is also short, and a bad e-mail
    // with a short name marks both headers but shows the name's hint. "abc defg" is long enough,
    // so its inner space alone is what fails.
    const std::vector<Case> cases = {
        {"three letters", {{Input::UserName, "abc"}}, RegisterScreen::ERROR_USERNAME_TOO_SHORT, {"UserName_Header"}},
        {"seven characters with a space", {{Input::UserName, "  abc defg "}}, RegisterScreen::ERROR_USERNAME_INVALID_FORMAT,
         {"UserName_Header"}},
        {"at sign first", {{Input::Email, "@a"}}, RegisterScreen::ERROR_EMAIL_NOT_VALID, {"Email_Header"}},
        {"at sign last", {{Input::Email, "a@"}}, RegisterScreen::ERROR_EMAIL_NOT_VALID, {"Email_Header"}},
        {"no at sign", {{Input::Email, "a"}}, RegisterScreen::ERROR_EMAIL_NOT_VALID, {"Email_Header"}},
        {"one letter each side", {{Input::Email, "a@b"}}, 0, {}},
        {"seven-character passwords", {{Input::Password, "1234567"}, {Input::PasswordConfirm, "1234567"}},
         RegisterScreen::ERROR_PASSWORD_TOO_SHORT, {"Pass_Header", "PassConfirm_Header"}},
        {"different passwords", {{Input::Password, "long password 1"}, {Input::PasswordConfirm, "short"}},
         RegisterScreen::ERROR_PASSWORD_NOT_MATCH, {"Pass_Header", "PassConfirm_Header"}},
        {"bad e-mail and short name", {{Input::Email, "nobody"}, {Input::UserName, "abc"}},
         RegisterScreen::ERROR_USERNAME_TOO_SHORT, {"UserName_Header", "Email_Header"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Showing the active screen again does nothing, so the form would keep the entries of the
        // case before. Going through the main screen first makes the next call show it anew, with
        // empty fields.
        menu->ShowScreen("Main", true);
        menu->ShowScreen("CreateNewUser", false);
        Step();
        for (const Entry& e : c.entries) form->OnInput(e.input, e.text);
        EXPECT_EQ(form->Hint(), c.hint != 0 ? Text(c.hint) : "");
        for (const char* header : {"UserName_Header", "Pass_Header", "PassConfirm_Header", "Email_Header"}) {
            // The vector holds C strings. Turning the header into a std::string makes find compare
            // the text; with two plain pointers it would compare addresses.
            const bool red = std::find(c.redHeaders.begin(), c.redHeaders.end(), std::string(header)) != c.redHeaders.end();
            EXPECT_EQ(form->HeaderColor(header) == RegisterScreen::ErrorColor, red) << header;
        }
        // The button stays off in the case without a hint too: "a@b" is accepted, but the name and
        // the passwords are still empty.
        EXPECT_TRUE(form->CreateButton()->IsDisabled());
    }
    // A well-formed name asks the service whether it is free (here none is configured: the check
    // fails and says so), and the headers carry their limits.
    menu->ShowScreen("Main", true);
    menu->ShowScreen("CreateNewUser", false);
    form->OnInput(Input::UserName, "Zombie7");
    // No frame has run since OnInput, so the check is seen while it waits for its answer. Five
    // frames later it has failed and the flag must be down again, or the form would wait for ever.
    EXPECT_TRUE(form->nameCheckPending());
    EXPECT_EQ(form->userName(), "zombie7");
    StepFrames(5);
    EXPECT_FALSE(form->nameCheckPending());
    EXPECT_EQ(form->Hint(), Text(RegisterScreen::ERROR_CANT_CONTACT_SERVER));
    auto* header = game::QVGuiManager::Instance()->GetLayout("Register_Layout")->GetWidget("UserName_Header");
    const std::string headerText = header->Owner().GetComponent<game::GUIBase_Label>()->GetText();
    // Only the two limits, 6 and 18, are searched for, so the rest of the caption's wording is
    // left open.
    EXPECT_NE(headerText.find('6'), std::string::npos) << headerText;
    EXPECT_NE(headerText.find("18"), std::string::npos) << headerText;
}

TEST_F(AccountMenuTest, TheLoginScreenShowsTheStoredLoginAndAnUnchangedLoginKeepsItAsItIs) {
    SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr) << log.Text();
    game::LoginScreen* login = menu->loginScreen();
    menu->mainBar()->OnLogin();
    Step();
    // Nothing stored.
    EXPECT_EQ(Caption(login->Button("Username_Button")), "USER NAME");
    EXPECT_EQ(Caption(login->Button("Pass_Button")), "PASSWORD");
    // With nothing stored the switches show their defaults: remember on, automatic login off.
    EXPECT_TRUE(login->Switch("Remember_Switch")->GetValue());
    EXPECT_FALSE(login->Switch("AutoLogin_Switch")->GetValue());
    EXPECT_TRUE(login->Button("Login_Button")->IsDisabled());
    login->OnUserNameEntered("Somebody");
    EXPECT_EQ(Caption(login->Button("Username_Button")), "somebody");
    // With no stored name to fall back on, an empty entry brings the placeholder back. The same
    // call further down, with stored data, brings back "walker".
    login->OnUserNameEntered("");
    EXPECT_EQ(Caption(login->Button("Username_Button")), "USER NAME");
    EXPECT_TRUE(login->Button("Login_Button")->IsDisabled());

    // Stored and remembered.
    game::CloudUser::LoginData data{"Walker", "walker", game::CloudServices::CalcPasswordHash("brains123"), 9, true, true};
    game::CloudUser::instance()->SetLoginData(data);
    // The login screen takes up the stored data when it is shown, and it is still the active
    // screen here, so the test leaves it and comes back.
    menu->ShowScreen("Main", true);
    menu->mainBar()->OnLogin();
    Step();
    EXPECT_EQ(Caption(login->Button("Username_Button")), "walker");
    // Only the password's hash and its length are stored. The mask is drawn from the length: nine
    // characters in "brains123" give nine asterisks.
    EXPECT_EQ(Caption(login->Button("Pass_Button")), "*********");
    EXPECT_TRUE(login->Switch("AutoLogin_Switch")->GetValue());
    EXPECT_FALSE(login->Button("Login_Button")->IsDisabled());
    login->OnUserNameEntered("");
    EXPECT_EQ(Caption(login->Button("Username_Button")), "walker") << "an emptied name brings the stored one back";
    login->OnPasswordEntered("");
    EXPECT_EQ(Caption(login->Button("Pass_Button")), "*********");
    // Both emptied fields fell back to the stored values, so the login counts as unchanged. The
    // next step depends on this.
    EXPECT_FALSE(login->LoginDataChanged());
    // A login with nothing changed stores nothing: the marked key stays as it was.
    const std::string key(game::CloudUser::kNickNameKey);
    // The marker is a value that no login data here contains, so if the login wrote its data again
    // the marker would be gone.
    engine::Preferences::SetString(key, "marked");
    login->OnLoginButton();
    Step();
    EXPECT_EQ(engine::Preferences::GetString(key, ""), "marked");
    // Popups count as the active screen by name, which is why a return to "Login" later on proves
    // that the popup has closed.
    EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("Authentication"));
    // No service is configured here: the popup shows the failure and offers OK.
    StepFrames(40);
    game::AuthenticationDialog* auth = menu->authenticationDialog();
    EXPECT_EQ(auth->lastAuthStatus, game::CloudUser::E_AuthenticationStatus::Failed);
    EXPECT_EQ(auth->TextLabel()->GetText(), Text(game::AuthenticationDialog::AUTHENTICATION_FAILED));
    EXPECT_FALSE(auth->OkButton()->IsDisabled());
    menu->Back();
    EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("Login"));

    // The forgotten-password popup takes the held user name; without a name OK sends nothing.
    login->OnForgotButton();
    Step();
    game::ForgotPasswordDialog* forgot = menu->forgotPasswordDialog();
    EXPECT_EQ(forgot->userName(), "walker");
    // Unlike the login screen, this popup doesn't restore the held name when the field is emptied:
    // it stays empty, and OK then just closes the popup.
    forgot->OnUserNameEntered("");
    forgot->OnOk();
    EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("Login"));
    EXPECT_EQ(forgot->userName(), "");
}

TEST(StatisticsTableTest, TimesAreWholeHoursAndMinutesAndEveryRowComesFromTheRecord) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The cases sit on the edges: 59 s is cut off, not rounded up; 359999 s is 99 h 59 min 59 s,
    // the last value with two-digit hours; one second more gives "100:00", so the hours neither
    // wrap nor stop at 99. A negative time counts as zero.
    for (const Case& c : {Case{0.f, "00:00"}, Case{59.f, "00:00"}, Case{3725.f, "01:02"}, Case{359999.f, "99:59"},
                          Case{360000.f, "100:00"}, Case{-5.f, "00:00"}})
        EXPECT_EQ(game::Statistics::FormatTime(c.seconds), c.text) << c.seconds;
    game::PlayerPersistentInfoData record;
    record.Params.TotalMoney = 500;
    record.Params.Money = 20;
    record.Params.Deaths = 7;
    game::Statistics stats;
    stats.PrepareFor(game::Statistics::E_Mode::Player, record);
    ASSERT_EQ(stats.Count(), game::Statistics::kRowCount);
    EXPECT_EQ(stats.Mode(), game::Statistics::E_Mode::Player);
    EXPECT_EQ(stats.GetItem(1).m_NameIndex, game::Statistics::TEXT_ID_MONEY);
    EXPECT_EQ(stats.GetItem(1).PlayerValueText(), "500") << "money earned in total, not the balance";
    EXPECT_EQ(stats.GetItem(4).PlayerValueText(), "7");
    // GameTime was never set in this record, so the row that read "01:02" on the third page above
    // reads as zero time here.
    EXPECT_EQ(stats.GetItem(10).PlayerValueText(), "00:00");
    stats.Clear();
    EXPECT_EQ(stats.Count(), 0);
    // Clear resets the mode along with the rows, so an emptied table can't be taken for one
    // prepared for a player.
    EXPECT_EQ(stats.Mode(), game::Statistics::E_Mode::None);
}

}  // namespace
