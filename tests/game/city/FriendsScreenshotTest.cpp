// The account menu's friends screen drawn by the OpenGL renderer: the friends table with ranks and
// missions, the pending table with received requests (accept and reject on each line), and the
// add-friend popup with a typed name over the screen. The city's canvas is switched off: the
// pictures are the menu alone. Skipped without a display; CTest's friends_screenshot runs it under
// Xvfb and keeps the pictures (KORVANTH_FRIENDS_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CityGuiScreenshotFixture.h"
#include "engine/ui/Canvas.h"
#include "game/city/CityManager.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/QVGuiManager.h"
#include "game/online/CloudMailbox.h"
#include "game/online/FriendList.h"
#include "game/online/FriendListView.h"
#include "game/online/FriendsScreen.h"
#include "game/online/GameCloudManager.h"
#include "game/online/SafeHaven.h"
#include "game/online/SafeHavenScreen.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using engine::Color32;

// The array is a template argument of the fixture's base below, so it needs static storage; a
// string literal could not be passed there directly.
constexpr char kPictures[] = "KORVANTH_FRIENDS_SCREENSHOTS";

// The fixture fills the friend list by direct calls instead of through a cloud service, then opens
// the menu. The test moves the screen on, lets a few frames run, takes a picture and counts light
// pixels round chosen widgets. A picture shows the state at the moment of its shot, so each change
// on the screen needs its frames and a new shot before it is measured.
class FriendsScreenshotTest : public test::CityGuiScreenshotTest<kPictures> {
protected:
    // The city with the account menu open on the friends screen: seven friends with their records,
    // three requests received.
    game::SafeHaven* OpenFriends() {
        MakeGame(1, 0);
        engine::Preferences::SetInt("intro_video", 1);
        EXPECT_TRUE(engine::SceneLoader::LoadSceneNow("City")) << log.Text();
        StepFrames(20);
        // The canvas exists only once the city has loaded. Left on, its own light pixels could be
        // counted in the menu's rectangles.
        if (engine::SceneObject* cityCanvas = engine::SceneObject::Find("CityCanvas"))
            cityCanvas->GetComponent<engine::Canvas>()->SetEnabled(false);
        game::FriendList& friends = *game::GameCloudManager::friendList();
        const char* names[] = {"walker77", "nightowl", "brains4ever", "dr_lena", "hammer", "quietfox", "mira"};
        nlohmann::json list = nlohmann::json::array(), info = nlohmann::json::array();
        // The records differ from line to line: experience runs from 900 for the first friend (900
        // * 1 * 1) to 44100 for the seventh (900 * 7 * 7), missions from 14 to 56.
        for (int i = 0; i < 7; ++i) {
            game::PlayerPersistantInfo record;
            record.PlayerData.Params.Experience = 900 * (i + 1) * (i + 1);
            record.PlayerData.Params.MissionCount = 7 * (i + 2);
            list.push_back(names[i]);
            info.push_back({{"name", names[i]}, {"data", record.GetPlayerDataAsJsonStr()}});
        }
        // The list takes the bare names and the details follow in a second document, matched by
        // the name each entry carries. Both are passed as JSON text.
        EXPECT_TRUE(friends.RebuildFriendList(list.dump()));
        friends.ProcessFriendsInfo(info.dump());
        for (const char* sender : {"zed_hunter", "patchwork", "lola_b"}) {
            game::CloudMailbox::FriendRequest request;
            request.m_Sender = sender;
            request.m_ConfirmCommand = std::string("confirm ") + sender;
            // Each request goes in as a mailbox message would, with a made-up confirm command that
            // differs by sender, so the pending table gets three separate lines.
            friends.ProcessMessage(request);
        }
        game::CityManager::Instance()->HideoutActivated();
        StepFrames(4);
        game::SafeHaven* menu = game::SafeHaven::Instance();
        // A missing menu is returned as null; the test asserts on it before using it.
        if (menu != nullptr) menu->mainBar()->OnFriends();
        StepFrames(4);
        return menu;
    }
    // Counts the light pixels round a widget found by layout and name. A missing layout or widget
    // gives -1, which fails both the "more than" checks and a check for exactly 0, so a lost
    // widget can't pass for a dark one.
    int LightAt(const std::vector<Color32>& picture, const char* layout, const char* widget, float w, float h) {
        game::GUIBase_Layout* l = game::QVGuiManager::Instance()->GetLayout(layout);
        const game::GUIBase_Widget* at = l != nullptr ? l->GetWidget(widget) : nullptr;
        if (at == nullptr) return -1;
        const engine::Vector3 c = At(*at);
        // Light means the three channels add up to more than 450: a grey of 160 (480) counts, one
        // of 140 (420) does not.
        return Count(picture, c.x, c.y, w, h, [](Color32 p) { return p.r + p.g + p.b > 450; });
    }
    // The same count for a widget already at hand, such as a table's line; null gives -1 here too.
    int LightOn(const std::vector<Color32>& picture, const game::GUIBase_Widget* at, float w, float h) {
        if (at == nullptr) return -1;
        const engine::Vector3 c = At(*at);
        return Count(picture, c.x, c.y, w, h, [](Color32 p) { return p.r + p.g + p.b > 450; });
    }
};

TEST_F(FriendsScreenshotTest, BothTablesAndTheAddFriendPopup) {
    game::SafeHaven* menu = OpenFriends();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("Friends")) << log.Text();
    game::FriendsScreen* screen = menu->friendsScreen();

    std::vector<Color32> picture = Shoot("friends-active.png");
    // The next button belongs in this list because seven friends overflow a page of five, which
    // keeps it enabled.
    for (const char* b : {"Active_Button", "Pending_Button", "AddFriend_Button", "Next_Button"})
        EXPECT_GT(LightAt(picture, "Friends_Layout", b, 180, 30), 30) << b;
    EXPECT_GT(LightAt(picture, "ActiveFriends_Layout", "Name_Header", 120, 24), 10);
    for (int l = 0; l < 5; ++l)
        EXPECT_GT(LightOn(picture, screen->friendsView()->LineWidget(l), 600, 36), 60) << "line " << l;

    screen->ShowPendingTable();
    StepFrames(3);
    picture = Shoot("friends-pending.png");
    for (int l = 0; l < 3; ++l) {
        // A line without a name label gives LightOn a null and fails the check with -1 instead of
        // crashing. The accept and reject buttons have no such guard and must exist.
        const auto& line = screen->pendingView()->Line(l);
        EXPECT_GT(LightOn(picture, line.m_Name.Get() != nullptr ? line.m_Name.Get()->Widget() : nullptr, 120, 30), 20);
        EXPECT_GT(LightOn(picture, line.m_Accept.Get()->Widget(), 90, 28), 20) << "accept on line " << l;
        EXPECT_GT(LightOn(picture, line.m_Reject.Get()->Widget(), 90, 28), 20) << "reject on line " << l;
    }
    EXPECT_EQ(LightOn(picture, screen->pendingView()->LineWidget(3), 600, 36), 0) << "no fourth line";

    screen->OnAddFriend();
    StepFrames(2);
    // The name goes straight to the popup's handler, without a keyboard. The counts below show
    // that text is drawn, not which letters.
    menu->newFriendDialog()->OnNameEntered("Walker77");
    StepFrames(3);
    picture = Shoot("friends-add.png");
    EXPECT_GT(LightAt(picture, "AddNewFriend_Layout", "Caption_Label", 300, 30), 50);
    EXPECT_GT(LightAt(picture, "AddNewFriend_Layout", "Username_Button", 200, 30), 30) << "the typed name";
    EXPECT_GT(LightAt(picture, "AddNewFriend_Layout", "OK_Button", 160, 30), 30);
}

}  // namespace
