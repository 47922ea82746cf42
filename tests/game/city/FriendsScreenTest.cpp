// The account menu's friends screen, headless: the friends table pages by five lines, follows a
// page emptied under it and steps back; a table listens to its friend-list event once while it is
// shown and never after the screen hides or the city reloads; a widget missing from the scene
// fails its screen's set-up; the friend-picking popup answers with the friend pressed or the best
// results; against the local cloud service, a player adds a friend from the
// popup (the typed name in lower case), the other accepts it on the pending table, a third
// player's request is rejected there, and OK with no name sends nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "AccountMenuFixture.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/QVGuiManager.h"
#include "game/online/CloudMailbox.h"
#include "game/online/CloudServices.h"
#include "game/online/CloudUser.h"
#include "game/online/FriendList.h"
#include "game/online/FriendListView.h"
#include "game/online/FriendsScreen.h"
#include "game/online/GameCloudManager.h"
#include "game/online/StatisticsScreen.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using game::FriendList;
using game::SafeHaven;

class FriendsScreenTest : public test::AccountMenuTest {
protected:
    static FriendList& Friends() { return *game::GameCloudManager::friendList(); }
    // The menu open on the friends screen, reached from the main bar.
    SafeHaven* OpenFriends() {
        SafeHaven* menu = OpenMenu();
        if (menu == nullptr) return nullptr;
        Tap(menu->mainBar()->Button("Friends_Button"));
        return menu;
    }
    static game::GUIBase_Button* LayoutButton(const char* layout, const char* name) {
        game::GUIBase_Layout* l = game::QVGuiManager::Instance()->GetLayout(layout);
        game::GUIBase_Widget* w = l != nullptr ? l->GetWidget(name) : nullptr;
        return w != nullptr ? w->Owner().GetComponent<game::GUIBase_Button>() : nullptr;
    }
    static std::string Names(int count, int from = 0) {
        std::string json = "[";
        for (int i = from; i < from + count; ++i) json += (i > from ? ",\"f" : "\"f") + std::to_string(i) + "\"";
        return json + "]";
    }
};

TEST_F(FriendsScreenTest, TheFriendsTablePagesByFiveAndAPageEmptiedUnderItCanStepBack) {
    SafeHaven* menu = OpenFriends();
    ASSERT_NE(menu, nullptr) << log.Text();
    ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("Friends"));
    game::FriendsScreen* screen = menu->friendsScreen();
    game::FriendListView* view = screen->friendsView();
    ASSERT_EQ(screen->activeView(), view) << "the first show opens the friends table";
    ASSERT_EQ(view->lineCount(), 5);
    game::GUIBase_Button* prev = LayoutButton("Friends_Layout", "Prev_Button");
    game::GUIBase_Button* next = LayoutButton("Friends_Layout", "Next_Button");
    struct Case {
        int count;
        int shown;
        bool prevDisabled, nextDisabled;
    };
    for (const Case& c : {Case{0, 0, true, true}, Case{5, 5, true, true}, Case{6, 5, true, false}}) {
        ASSERT_TRUE(Friends().RebuildFriendList(Names(c.count)));
        StepFrames(2);
        EXPECT_EQ(ShownLines(*view), c.shown) << c.count << " friends";
        EXPECT_EQ(prev->IsDisabled(), c.prevDisabled) << c.count << " friends";
        EXPECT_EQ(next->IsDisabled(), c.nextDisabled) << c.count << " friends";
    }
    // A friend without details shows the rank of no experience, no missions and an unknown time.
    const auto& first = view->Line(0);
    EXPECT_EQ(LabelText(first.m_Name), "f0");
    EXPECT_EQ(LabelText(first.m_Level),
              std::to_string(game::PlayerPersistantInfo::GetPlayerRankFromExperience(0)));
    EXPECT_EQ(LabelText(first.m_Missions), "0");
    EXPECT_EQ(LabelText(first.m_LastOnline), Text(2040221));

    Tap(next);
    EXPECT_EQ(view->firstVisibleIndex(), 5);
    EXPECT_EQ(ShownLines(*view), 1);
    EXPECT_EQ(LabelText(view->Line(0).m_Name), "f5");
    // The only friend of the second page goes: no line, and the way back stays open.
    ASSERT_TRUE(Friends().RebuildFriendList(Names(5)));
    StepFrames(2);
    EXPECT_EQ(ShownLines(*view), 0);
    EXPECT_FALSE(prev->IsDisabled());
    EXPECT_TRUE(next->IsDisabled());
    Tap(prev);
    EXPECT_EQ(view->firstVisibleIndex(), 0);
    EXPECT_EQ(ShownLines(*view), 5);

    // The pending table takes the paging buttons over; the friends table keeps its page.
    ASSERT_TRUE(Friends().RebuildFriendList(Names(7)));
    StepFrames(2);
    Tap(next);
    ASSERT_EQ(view->firstVisibleIndex(), 5);
    Tap(LayoutButton("Friends_Layout", "Pending_Button"));
    EXPECT_EQ(screen->activeView(), screen->pendingView());
    EXPECT_FALSE(Shown(view->LineWidget(0)));
    EXPECT_TRUE(prev->IsDisabled());
    EXPECT_TRUE(next->IsDisabled());
    Tap(LayoutButton("Friends_Layout", "Active_Button"));
    EXPECT_EQ(view->firstVisibleIndex(), 5);
    EXPECT_EQ(ShownLines(*view), 2);
    EXPECT_FALSE(prev->IsDisabled());
}

TEST_F(FriendsScreenTest, ATableListensOnceWhileShownAndNeverAfterTheScreenHidesOrTheCityReloads) {
    SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr) << log.Text();
    FriendList& list = Friends();
    const size_t friends = list.FriendListChanged.Count();
    const size_t pending = list.PendingFriendListChanged.Count();
    const auto listeners = [&] {
        return std::pair<int, int>(static_cast<int>(list.FriendListChanged.Count() - friends),
                                   static_cast<int>(list.PendingFriendListChanged.Count() - pending));
    };
    game::SafeHavenScreen* bar = menu->mainBar();
    Tap(bar->Button("Friends_Button"));
    EXPECT_EQ(listeners(), std::make_pair(1, 0));
    // Showing the shown table again, many times, keeps one handler.
    for (int i = 0; i < 3; ++i) Tap(LayoutButton("Friends_Layout", "Active_Button"));
    EXPECT_EQ(listeners(), std::make_pair(1, 0));
    Tap(LayoutButton("Friends_Layout", "Pending_Button"));
    EXPECT_EQ(listeners(), std::make_pair(0, 1));
    Tap(bar->Button("Statistics_Button"));
    ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("Statistics"));
    EXPECT_EQ(listeners(), std::make_pair(0, 0)) << "the screen away, its table does not listen";
    for (int i = 0; i < 3; ++i) {
        Tap(bar->Button("Friends_Button"));
        Tap(bar->Button("Statistics_Button"));
    }
    Tap(bar->Button("Friends_Button"));
    EXPECT_EQ(menu->friendsScreen()->activeView(), menu->friendsScreen()->pendingView()) << "remembered";
    EXPECT_EQ(listeners(), std::make_pair(0, 1));

    // A restore reloads the city with the table shown: the friend list lives on and its next change
    // reaches no view that is gone.
    ASSERT_NE(LoadCity(), nullptr);
    EXPECT_EQ(listeners(), std::make_pair(0, 0));
    ASSERT_TRUE(list.RebuildFriendList(Names(3)));
    StepFrames(2);
}

TEST_F(FriendsScreenTest, TheSelectFriendPopupAnswersWithThePressedFriendOrTheBestResults) {
    SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr) << log.Text();
    ASSERT_TRUE(Friends().RebuildFriendList(Names(3)));
    game::SelectFriendDialog* popup = menu->selectFriendDialog();
    struct Case {
        int line;  // -1: "Best_Button"
        const char* answer;
    };
    // A line acts on the press and closes the popup under the finger: the next showing still takes
    // touches.
    for (const Case& c : {Case{1, "f1"}, Case{-1, game::SelectFriendDialog::SHOW_BEST_RESULTS}, Case{0, "f0"}}) {
        SCOPED_TRACE(c.answer);
        std::string answered = "<none>";
        menu->ShowPopup("SelectFriend", "", "", [&](game::BasePopupScreen* p, game::E_PopupResultCode result) {
            if (result == game::E_PopupResultCode::Ok)
                answered = static_cast<game::SelectFriendDialog*>(p)->selectedName();
        });
        StepFrames(2);
        ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("SelectFriend"));
        EXPECT_EQ(ShownLines(*popup->view()), 3);
        if (c.line >= 0)
            Tap(popup->view()->LineWidget(c.line));
        else
            Tap(LayoutButton("SelectFriend_Layout", "Best_Button"));
        EXPECT_EQ(answered, c.answer);
        EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("Statistics")) << "the popup closed";
    }
}

TEST_F(FriendsScreenTest, AWidgetMissingFromTheSceneFailsItsScreensSetUp) {
    struct Case {
        const char* widget;  // path under the city's platform
        const char* screen;
    };
    const Case cases[] = {
        {"Friends_Screen/Friends_Layout/AddFriend_Button", "Friends"},
        {"Friends_Screen/ActiveFriends_Layout/Table", "Friends"},
        {"Friends_Screen/PendingFriends_Layout", "Friends"},
        {"AddNewFriend_Dialog/AddNewFriend_Layout/Username_Button", "NewFriend"},
        {"SelectFriend_Dialog/SelectFriend_Layout/Best_Button", "SelectFriend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        SafeHaven* menu = LoadCity([&] {
            engine::SceneObject* w = engine::SceneObject::Find(std::string("CityGui/") + c.widget);
            ASSERT_NE(w, nullptr);
            w->SetName("Removed");
        });
        ASSERT_NE(menu, nullptr);
        const std::map<std::string, game::BaseMenuScreen*> screens = {{"Friends", menu->friendsScreen()},
                                                                      {"NewFriend", menu->newFriendDialog()},
                                                                      {"SelectFriend", menu->selectFriendDialog()},
                                                                      {"Statistics", menu->statisticsScreen()}};
        for (const auto& [name, screen] : screens) EXPECT_EQ(screen->isInitialized(), name != c.screen) << name;
    }
}

// ----- Against the local cloud service ------------------------------------------------------------

class FriendsCloudTest : public FriendsScreenTest {
protected:
    using Auth = game::CloudUser::E_AuthenticationStatus;
    using Status = game::BaseCloudAction::E_Status;

    ~FriendsCloudTest() override { runtime.reset(); }  // the game's cloud client first, then the service
    void Register(const std::string& name) {
        auto action = game::CloudUser::instance()->CreateNewUser(
            name, game::CloudServices::CalcPasswordHash("pass word 1"), name, name + "@example.org", false);
        ASSERT_TRUE(RunUntil([&] { return action->isDone(); }));
        ASSERT_EQ(action->status(), Status::Success) << action->failInfo();
    }
    Auth LogIn(const std::string& name) {
        game::CloudUser& user = *game::CloudUser::instance();
        user.SetLoginData({name, name, game::CloudServices::CalcPasswordHash("pass word 1"), 11, false, false});
        user.AuthenticateLocalUser();
        RunUntil([&] { return user.authenticationStatus() != Auth::InProgress; });
        return user.authenticationStatus();
    }
    // The other account's inbox fetched now (the screen's own fetch waits a minute between two).
    void FetchInbox() {
        game::GameCloudManager::mailbox()->FetchMessages(true);
        Settle();
    }

    test::LoopbackCloud cloud;
};

TEST_F(FriendsCloudTest, AFriendAddedFromThePopupIsAcceptedOnTheOthersPendingTableAndARequestRejected) {
    SafeHaven* menu = OpenMenu();
    ASSERT_NE(menu, nullptr) << log.Text();
    for (const char* name : {"annabel", "bertram", "carla"}) Register(name);
    ASSERT_EQ(LogIn("carla"), Auth::Ok);
    Friends().AddNewFriend("bertram");  // a third player's request, to be rejected
    Settle();
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    Tap(menu->mainBar()->Button("Friends_Button"));
    game::FriendsScreen* screen = menu->friendsScreen();
    ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("Friends"));

    // OK with nothing typed closes the popup and sends nothing.
    Tap(LayoutButton("Friends_Layout", "AddFriend_Button"));
    ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("NewFriend"));
    game::NewFriendDialog* popup = menu->newFriendDialog();
    Tap(popup->OkButton());
    EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("Friends"));
    EXPECT_TRUE(Friends().pendingFriends().empty());
    EXPECT_EQ(screen->activeView(), screen->friendsView());

    // A typed name is sent in lower case and the pending table shows the request sent.
    Tap(LayoutButton("Friends_Layout", "AddFriend_Button"));
    Type(popup->NameButton(), "BertRam");
    EXPECT_EQ(popup->friendName(), "bertram");
    EXPECT_EQ(Caption(popup->NameButton()), "bertram");
    Tap(popup->OkButton());
    EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("Friends"));
    EXPECT_EQ(popup->friendName(), "");
    ASSERT_EQ(screen->activeView(), screen->pendingView());
    Settle();
    game::PendingFriendListView* pending = screen->pendingView();
    ASSERT_EQ(ShownLines(*pending), 1);
    EXPECT_EQ(LabelText(pending->Line(0).m_Name), "bertram");
    EXPECT_EQ(LabelText(pending->Line(0).m_Status), Text(2040219));
    EXPECT_FALSE(Shown(pending->Line(0).m_Accept.Get()->Widget()));
    EXPECT_FALSE(Shown(pending->Line(0).m_Reject.Get()->Widget()));

    // Bertram sees both requests received, accepts Annabel's and rejects Carla's.
    ASSERT_EQ(LogIn("bertram"), Auth::Ok);
    FetchInbox();
    StepFrames(2);
    ASSERT_EQ(ShownLines(*pending), 2) << log.Text();
    std::map<std::string, int> lines;
    for (int l = 0; l < 2; ++l) {
        lines[LabelText(pending->Line(l).m_Name)] = l;
        EXPECT_EQ(LabelText(pending->Line(l).m_Status), Text(2040218));
        EXPECT_TRUE(Shown(pending->Line(l).m_Accept.Get()->Widget()));
        EXPECT_TRUE(Shown(pending->Line(l).m_Reject.Get()->Widget()));
    }
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_TRUE(lines.contains("annabel") && lines.contains("carla"));
    Tap(pending->Line(lines["carla"]).m_Reject.Get());
    Settle();
    ASSERT_EQ(ShownLines(*pending), 1) << "the rejected request goes";
    ASSERT_EQ(LabelText(pending->Line(0).m_Name), "annabel");
    Tap(pending->Line(0).m_Accept.Get());
    Settle();
    EXPECT_TRUE(Friends().pendingFriends().empty());
    EXPECT_EQ(ShownLines(*pending), 0);
    Tap(LayoutButton("Friends_Layout", "Active_Button"));
    ASSERT_EQ(ShownLines(*screen->friendsView()), 1);
    EXPECT_EQ(LabelText(screen->friendsView()->Line(0).m_Name), "annabel");
}

}  // namespace
