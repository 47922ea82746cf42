// The city's own-GUI front end over a fixture of its layouts: the menu host's stack, its one-pass
// input block and its refusal of names it does not know; the news pages and their stored pages;
// the loading hint drawn from the texts.
#include <optional>
#include <string>

#include "GuiMenuScene.h"
#include "engine/prefs/Preferences.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiLoading.h"
#include "game/hud/GuiMainMenu.h"
#include "game/hud/GuiNewsScreen.h"

namespace test {
namespace {

using engine::KeyCode;

// Each test loads the fixture scene first, mostly through Boot, which finds the menu host and its
// news screen and counts the calls to the map's suspend and resume hooks.
class FrontEndScreensTest : public GuiTest {
protected:
    // A failed ASSERT returns only from this function, so callers check HasFatalFailure before
    // using the pointers. Calling it again loads the scene anew and replaces both pointers, but
    // the two counters run on.
    void Boot() {
        ASSERT_TRUE(GuiMenuScene::Load("FrontEndFixture")) << log.Text();
        StepFrames(2);
        host = game::GuiMainMenu::Instance();
        ASSERT_NE(host, nullptr);
        ASSERT_TRUE(host->IsInitialized());
        news = host->NewsScreen();
        ASSERT_NE(news, nullptr);
        // The hooks are static and capture this fixture, so the destructor must clear them;
        // otherwise a later call would reach a destroyed object.
        game::GuiMainMenu::m_OnCityMapSuspend = [this] { ++suspended; };
        game::GuiMainMenu::m_OnCityMapResume = [this] { ++resumed; };
    }
    ~FrontEndScreensTest() override {
        game::GuiMainMenu::m_OnCityMapSuspend = nullptr;
        game::GuiMainMenu::m_OnCityMapResume = nullptr;
    }
    // Press and release each get a frame, so two calls in a row count as two separate presses.
    void PressEscape() {
        input->KeyDown(KeyCode::Escape);
        Step();
        input->KeyUp(KeyCode::Escape);
        Step();
    }

    game::GuiMainMenu* host = nullptr;
    game::GuiNewsScreen* news = nullptr;
    int suspended = 0, resumed = 0;
};

TEST_F(FrontEndScreensTest, TheHostSuspendsTheMapOnceAndTheOpeningKeyDoesNotCloseTheScreen) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    // Opened with Escape down in the same frame: the first pass reads no input.
    input->KeyDown(KeyCode::Escape);
    // The key is already down when the screen opens; without the input block, the first pass would
    // take it as Back and close the news at once.
    host->ShowScreen("NewsScreen", false);
    Step();
    input->KeyUp(KeyCode::Escape);
    EXPECT_EQ(suspended, 1);
    EXPECT_TRUE(host->IsScreenActive("NewsScreen"));
    // The same name again changes nothing.
    host->ShowScreen("NewsScreen", false);
    EXPECT_EQ(host->screenStackDepth(), 1);
    // A popup over it: the news stays, disabled; Back returns to it without resuming the map.
    host->ShowPopup("OkDialog", "Caption", "Text", {});
    EXPECT_EQ(host->screenStackDepth(), 2);
    EXPECT_TRUE(news->isVisible());
    EXPECT_FALSE(news->isEnabled());
    // Uses up the first pass after the popup opens, in which no input is read, so that the Escape
    // below reaches it.
    Step();
    PressEscape();
    EXPECT_TRUE(host->IsScreenActive("NewsScreen"));
    EXPECT_TRUE(news->isEnabled());
    // The map resumes only when the stack becomes empty, and the news is still on it here.
    EXPECT_EQ(resumed, 0);
    // A later Escape closes the last screen and resumes the map.
    PressEscape();
    EXPECT_EQ(host->screenStackDepth(), 0);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(suspended, 1);
}

TEST_F(FrontEndScreensTest, AnUnknownNameLeavesTheStackAsItWas) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowScreen("NewsScreen", false);
    Step();
    struct Case {
        const char* what;
        bool popup;
        bool clear;
    };
    // The clearing case is the delicate one: the name has to be checked before the stack is
    // emptied, or the news would be gone with nothing in its place.
    for (const Case c : {Case{"a screen over the stack", false, false},
                         Case{"a screen clearing the stack", false, true}, Case{"a popup", true, false}}) {
        SCOPED_TRACE(c.what);
        // Two cases expect the same "Bank" message, so each must count from an empty log.
        log.Clear();
        if (c.popup)
            host->ShowPopup("Shop", "", "", {});
        else
            host->ShowScreen("Bank", c.clear);
        EXPECT_EQ(host->screenStackDepth(), 1);
        EXPECT_TRUE(host->IsScreenActive("NewsScreen"));
        EXPECT_TRUE(news->isVisible());
        EXPECT_TRUE(news->isEnabled()) << "the city would be left with a dead screen";
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.popup ? "Screen with name [ Shop ] doesn't exist !!!"
                                                             : "Screen with name [ Bank ] doesn't exist !!!"),
                  1);
    }
    EXPECT_EQ(suspended, 1);
    log.Clear();
    host->DoCommand("Rewind");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown command Rewind"), 1);
}

TEST_F(FrontEndScreensTest, NewsPagesAreKeptWithinTheirCountAndTheirReadingIsStored) {
    struct Case {
        int storedLastPage;
        int opensOn;
    };
    // A stored page is brought into the range 1 to 11: 20 opens on 11, 0 and -4 open on 1, and 5
    // stays.
    for (const Case c : {Case{20, 11}, Case{0, 1}, Case{-4, 1}, Case{5, 5}}) {
        SCOPED_TRACE(c.storedLastPage);
        engine::Preferences::DeleteAll();
        // Stored before Boot, because the page is already checked before the screen is shown.
        engine::Preferences::SetInt(game::GuiNewsScreen::kNewsLastPage, c.storedLastPage);

        Boot();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(news->ActualPage(), c.opensOn);
        host->ShowScreen("NewsScreen", false);
        Step();
        // At either end the button that would lead out of the range is disabled; on page 5 both
        // work.
        EXPECT_EQ(news->NextButton()->IsDisabled(), c.opensOn == 11);
        EXPECT_EQ(news->PrevButton()->IsDisabled(), c.opensOn == 1);
    }
    // From page 1 forward to 4 and back to 2: "NewsRead" 4; closing stores page 2.
    engine::Preferences::DeleteAll();

    Boot();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowScreen("NewsScreen", false);
    Step();
    // The pages run 1, 2, 3, 4, then back 3, 2, 1, 1, and the last Next gives 2.
    for (int i = 0; i < 3; ++i) news->Next();
    news->Prev();
    news->Prev();
    news->Prev();
    news->Prev();  // below the first page: stays on it
    news->Next();
    EXPECT_EQ(news->ActualPage(), 2);
    // The furthest page reached is stored, not the current one, so paging back does not make news
    // unread again.
    EXPECT_EQ(engine::Preferences::GetInt(game::GuiNewsScreen::kNewsRead), 4);
    news->OnButtonClose(nullptr);
    EXPECT_EQ(engine::Preferences::GetInt(game::GuiNewsScreen::kNewsLastPage), 2);
    EXPECT_EQ(host->screenStackDepth(), 0);
    // Unread news: "NewsRead" below the eleven pages.
    for (const auto& [read, unread] : {std::pair{10, true}, std::pair{11, false}, std::pair{0, true}}) {
        // The preference is changed without another Boot, so the host has to read it afresh on
        // each call.
        engine::Preferences::SetInt(game::GuiNewsScreen::kNewsRead, read);
        EXPECT_EQ(host->AnyUnreadNews(), unread) << read;
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(FrontEndScreensTest, TheLoadingHintIsOneOfTheHintsAndFadesInAfterThreePasses) {
    ASSERT_TRUE(GuiMenuScene::Load("FrontEndFixture")) << log.Text();
    const game::TextDatabase* texts = game::TextDatabase::GetInstance();
    ASSERT_NE(texts, nullptr);
    ASSERT_TRUE(texts->Exists(3070001));
    struct Case {
        const char* what;
        int first;
        bool anyHint;
    };
    // The second case leaves a range of one hint, so exactly 3070005 must be shown. In the third
    // no text exists from the first index on; the last index then lies below the first, which
    // marks an empty range.
    for (const Case c : {Case{"the shipped hints", game::GuiLoading::kDefaultFirstHint, true},
                         Case{"only the last hint", 3070005, true}, Case{"no hint at all", 3079990, false}}) {
        SCOPED_TRACE(c.what);
        auto& loading =
            engine::SceneObject::Create(std::string("Loading ") + c.what).AddComponent<game::GuiLoading>();
        // Set before the first frame, as the range of hints depends on it.
        loading.FirstHintTextIndex = c.first;
        StepFrames(3);  // started, and three passes of waiting
        EXPECT_EQ(loading.HintShown(), 0);
        Step();  // the fourth pass draws it
        if (c.anyHint) {
            EXPECT_GE(loading.HintShown(), c.first);
            EXPECT_LE(loading.HintShown(), loading.LastHintTextIndex());
            EXPECT_TRUE(texts->Exists(loading.HintShown()));
            // The hint is chosen fully transparent and fades in from there; twelve frames later it
            // is opaque.
            EXPECT_FLOAT_EQ(loading.Alpha(), 0.f);
            StepFrames(12);
            EXPECT_FLOAT_EQ(loading.Alpha(), 1.f);
        } else {
            EXPECT_EQ(loading.HintShown(), 0);
            EXPECT_LT(loading.LastHintTextIndex(), c.first);
        }
        // Removed at once, so the next round runs with its own loading screen only.
        engine::DestroyImmediate(loading.Owner());
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
}  // namespace test
