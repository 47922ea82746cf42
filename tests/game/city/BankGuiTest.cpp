// The bank of the own-GUI menu host over the shipped city scene's own GUI, headless: a page the
// record lists as rewarded says so on both captions of its button (an empty rewarded caption keeps
// the layout's); a page button followed by the application going to the background and back asks
// once for the platform's checking notice; showing the bank forgets the page, closing it does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/device/Application.h"
#include "engine/prefs/Preferences.h"
#include "game/foundation/Etcetera.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBankScreen.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiMainMenu.h"
#include "game/playerdata/ShopDataBridge.h"

namespace {

using game::Etcetera;
using game::GuiBankScreen;

class BankGuiTest : public test::CityTest {
protected:
    BankGuiTest() {
        game::ShopDataBridge::DestroyInstance();
        Etcetera::ResetActivityNotifications();
    }
    ~BankGuiTest() override {
        game::GuiMainMenu::m_OnCityMapSuspend = nullptr;
        game::GuiMainMenu::m_OnCityMapResume = nullptr;
        game::ShopDataBridge::DestroyInstance();
        Etcetera::ResetActivityNotifications();
    }

    // The city with its own-GUI menu host, the record's bank data set by `prepare` before the host
    // initialises its screens; the bank is not shown yet.
    template <class Prepare>
    GuiBankScreen& MakeBank(Prepare prepare) {
        MakeGame(1, 0);
        engine::Preferences::SetInt("intro_video", 1);
        EXPECT_TRUE(engine::SceneLoader::LoadSceneNow("City")) << log.Text();
        StepFrames(20);
        GuiBankScreen* bank = GuiBankScreen::Instance();
        EXPECT_NE(bank, nullptr);
        prepare(*bank, game::Game::Instance()->PlayerPersistentInfo().BankData);
        host = &engine::SceneObject::Create("MainMenu").AddComponent<game::GuiMainMenu>();
        StepFrames(3);
        EXPECT_TRUE(bank->isInitialized()) << log.Text();
        return *bank;
    }
    GuiBankScreen& MakeBank() {
        return MakeBank([](GuiBankScreen&, game::PPIBankData&) {});
    }
    void Open() {
        host->ShowScreen("Bank", false);
        StepFrames(2);
        ASSERT_TRUE(host->IsScreenActive("Bank")) << log.Text();
    }
    static std::string Caption(const GuiBankScreen::SiteData& site, const char* label) {
        const game::GUIBase_Button* button = site.m_Button.Get();
        if (button == nullptr) return "<no button>";
        const game::GUIBase_Label* l = game::GuiBaseUtils::GetChildLabel(button->Widget(), label);
        return l != nullptr ? l->GetText() : "<no label>";
    }
    static std::string Text(int id) { return game::TextDatabase::GetInstance()->Item(id); }
    int OwnErrors() const {
        return log.ErrorCount() - log.Count(engine::LogLevel::Error, "Can't find PIVOT 'ExitConfirm'") -
               log.Count(engine::LogLevel::Error, "Can't find PIVOT 'OkDialog'");
    }

    game::GuiMainMenu* host = nullptr;
};

TEST_F(BankGuiTest, ARewardedPageSaysSoOnBothCaptionsOfItsButton) {
    GuiBankScreen& bank = MakeBank([](GuiBankScreen& b, game::PPIBankData& data) {
        data.FacebookSites = {b.FacebookKV_ID};
        data.TwitterSites = {b.TwitterQVG_ID};
    });
    // The Twitter page is rewarded too, but its caption text is empty.
    bank.TwitterQVG().m_ButtonRewardedLabel.clear();
    struct Case {
        const char* what;
        GuiBankScreen::SiteData& site;
        bool rewarded;
        std::string caption;  // on both labels after the show
    };
    const std::vector<Case> cases = {
        {"the game's page", bank.FacebookKV(), true, Text(GuiBankScreen::TextID_Rewarded_FBKV)},
        {"a rewarded page with an empty caption", bank.TwitterQVG(), true, Caption(bank.TwitterQVG(), "Button_Caption")},
        {"the maker's page", bank.FacebookQVG(), false, Caption(bank.FacebookQVG(), "Button_Caption")},
        {"the other game's page", bank.FacebookLB(), false, Caption(bank.FacebookLB(), "Button_Caption")},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.site.m_Rewarded, c.rewarded);
        EXPECT_EQ(Caption(c.site, "Button_Caption"), c.caption);
        EXPECT_EQ(Caption(c.site, "Button_CaptionDisabled"), c.caption);
    }
    EXPECT_NE(cases[0].caption, std::string(game::TextDatabase::UnknownText));
    EXPECT_NE(cases[0].caption, cases[2].caption);
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

TEST_F(BankGuiTest, APageVisitAsksOnceForTheCheckingNoticeOnReturnToTheForeground) {
    GuiBankScreen& bank = MakeBank([](GuiBankScreen& b, game::PPIBankData& data) {
        data.FacebookSites = {b.FacebookKV_ID};
    });
    Open();
    const std::string checking = Text(GuiBankScreen::TextID_CheckingStatus);
    ASSERT_NE(checking, std::string(game::TextDatabase::UnknownText));
    struct Case {
        const char* what;
        void (GuiBankScreen::*button)();  // null: no page button
        int closeAndReopen;               // 0: stay; 1: close; 2: close and open again
        int notices;                      // asked for by the pause and resume that follow
    };
    for (const Case& c : {
             Case{"an unrewarded page", &GuiBankScreen::OnButtonTwitter, 0, 1},
             Case{"a second resume without a new visit", nullptr, 0, 0},
             Case{"a page, then the close button", &GuiBankScreen::OnButtonFBQVG, 1, 1},
             Case{"a page, then the bank shown again", &GuiBankScreen::OnButtonFBLB, 2, 0},
             Case{"the rewarded page", &GuiBankScreen::OnButtonFBKV, 0, 0},
             Case{"the banner", &GuiBankScreen::OnButtonAdBanner, 0, 0},
         }) {
        SCOPED_TRACE(c.what);
        if (!host->IsScreenActive("Bank")) Open();
        const int before = Etcetera::ActivityNotificationCount();
        if (c.button != nullptr) (bank.*c.button)();
        if (c.closeAndReopen >= 1) {
            bank.OnClose();
            StepFrames(2);
            EXPECT_EQ(host->screenStackDepth(), 0);
        }
        if (c.closeAndReopen == 2) Open();
        // Minimised and restored: the window's path to the application's pause callbacks.
        engine::Application::NotifyPause(true);
        Step();
        EXPECT_EQ(Etcetera::ActivityNotificationCount(), before) << "going to the background asks for nothing";
        engine::Application::NotifyPause(false);
        Step();
        EXPECT_EQ(Etcetera::ActivityNotificationCount() - before, c.notices);
        if (c.notices > 0) {
            EXPECT_EQ(Etcetera::LastActivityNotification(), checking);
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Etcetera::ShowActivityNotification(): " + checking), 2);
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

}  // namespace
