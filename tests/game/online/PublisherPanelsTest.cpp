// The publisher's panels: the promoted games read from their text, each game's own store page, the
// house advertisement's gate and paging, the list page's entries, the mask, and the back key that
// opens the quit panel only when no game screen took the press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/device/Application.h"
#include "engine/input/BackKey.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Preferences.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/online/MoreGames.h"
#include "game/online/PanelMask.h"
#include "game/online/PavlixSdk.h"
#include "game/online/QuitGameNormal.h"
#include "game/online/RateMoreGame.h"
#include "game/online/UISdkInterstitial.h"
#include "game/online/UISdkMoreGame.h"
#include "support/EngineFixture.h"

using engine::LogLevel;
using engine::SceneObject;
using game::MoreGames;

namespace {

// Checks the publisher's panels at three levels. The plain tests call static parsing and
// formatting functions directly, the PublisherPanelsTest cases wire a small scene by hand with
// bare objects as panels, and the last test runs the shipped prefab. Scene tests advance only
// through Step(), so a state that a component sets in its update is read after a frame. Store
// pages are observed through the URLs that engine::Application records; that list outlives a
// scene, so both fixtures reset it.
constexpr const char* kThreeGames =
    "Harbour Run\ncom.example.harbourrun\nA boat race through the docks.\n"
    "Tower Stack\ncom.example.towerstack\nStack the blocks as high as you dare.\n"
    "Sky Garden\ncom.example.skygarden\nGrow a garden on floating islands.\n";

TEST(GameInfoTest, EachGameKeepsItsOwnEntry) {
    // The three lists run in parallel: one index means one game in all of them. A game without a
    // page therefore keeps an empty package string instead of being left out, or the later games
    // would move to a wrong index.
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> titles, packages, descriptions;
        int errors;
    };
    // Lines are taken in groups of three: title, package, description. "A\n\nda\nB\ncom.b\n\n"
    // gives A with an empty package and "da", then B with "com.b" and an empty description. For
    // text too short for one group the expected error count follows its non-empty lines: two for
    // "A\ncom.a", one for "A\n".
    const Case cases[] = {
        {"three games", kThreeGames,
         {"Harbour Run", "Tower Stack", "Sky Garden"},
         {"com.example.harbourrun", "com.example.towerstack", "com.example.skygarden"},
         {"A boat race through the docks.", "Stack the blocks as high as you dare.", "Grow a garden on floating islands."},
         0},
        {"a package without com. leaves that game without a page", "A\nnot-a-package\nda\nB\ncom.b\ndb\nC\ncom.c\ndc",
         {"A", "B", "C"}, {"", "com.b", "com.c"}, {"da", "db", "dc"}, 0},
        {"empty lines count in the position", "A\n\nda\nB\ncom.b\n\n", {"A", "B"}, {"", "com.b"}, {"da", ""}, 0},
        {"fewer than three lines", "A\ncom.a", {}, {}, {}, 2},
        {"fewer than three lines, one empty", "A\n", {}, {}, {}, 1},
        {"windows line ends", "A\r\ncom.a\r\nda\r\n", {"A"}, {"com.a"}, {"da"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the errors of one text are not counted for the next.
        engine::LogCapture log;
        const MoreGames::GameList games = MoreGames::ParseGameInfo(c.text);
        EXPECT_EQ(games.titles, c.titles);
        EXPECT_EQ(games.packages, c.packages);
        EXPECT_EQ(games.descriptions, c.descriptions);
        EXPECT_EQ(log.Count(LogLevel::Error, "contents has error."), c.errors);
    }
}

TEST(ReviewCountTest, IsWrittenWithThousandsAndThreeDigits) {
    // 1005 and 1000 are the telling cases: the part after the comma is 5 or 0 and must be padded
    // to "005" and "000".
    const std::pair<int, const char*> cases[] = {{1005, "(1,005)"}, {1000, "(1,000)"}, {4999, "(4,999)"}, {2340, "(2,340)"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(game::UISdkInterstitial::FormatReviews(n), text) << n;
}

TEST(ObjectNameIndexTest, OnlyDigitsAfterThePrefixMakeAnIndex) {
    using game::UISdkMoreGame;
    // The second argument is the length of the prefix to skip: 4 for "Icon" leaves "2", 6 for
    // "Banner" leaves "10".
    EXPECT_EQ(UISdkMoreGame::IndexInName("Icon2", 4), 2);
    EXPECT_EQ(UISdkMoreGame::IndexInName("Banner10", 6), 10);
    EXPECT_EQ(UISdkMoreGame::IndexInName("Icon", 4), std::nullopt);
    EXPECT_EQ(UISdkMoreGame::IndexInName("IconA", 4), std::nullopt);
    // The name is shorter than the prefix, so there is nothing to read after it and the result is
    // no index.
    EXPECT_EQ(UISdkMoreGame::IndexInName("Ic", 4), std::nullopt);
    // 99999999999 does not fit a 32-bit int; such a number gives no index rather than a wrapped
    // one.
    EXPECT_EQ(UISdkMoreGame::IndexInName("Icon99999999999", 4), std::nullopt);
}

// A game screen that acts on the back key.
class BackKeyTaker final : public engine::Component {
public:
    // GetKeyDown reports the press only in the frame in which the key goes down, so the press is
    // taken in that same frame.
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::BackKey::Take();
    }
};
// A namespace-scope constant, so the component type gets its name during static initialization and
// no test has to do it.
const auto s_takerType = engine::ComponentType<BackKeyTaker>("BackKeyTaker");

class PublisherPanelsTest : public test::EngineTest {
protected:
    // Order matters here: the data root is set before any component exists, and the panel
    // references, the game list and the preferences are all in place before the first Step(), so
    // the components start on a complete scene.
    PublisherPanelsTest() {
        previousRoot = engine::DataPath::Root();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::Application::Reset();
        SceneObject& sdkObject = SceneObject::Create("Ads");
        sdkObject.AddComponent<game::PavlixSdk>();
        SceneObject& root = SceneObject::Create("MoreGames");
        quit = &MakePanel("QuitGame", root);
        list = &MakePanel("MoreGame", root);
        popAd = &MakePanel("PopAd", root);
        mask = &MakePanel("Mask", root);
        games = &root.AddComponent<MoreGames>();
        games->moreGameObj = list;
        games->quitGameObj = quit;
        games->popAdObj = popAd;
        games->SetGameInfo(kThreeGames);
        game::QuitGameNormal& quitPanel = root.AddComponent<game::QuitGameNormal>();
        quitPanel.quitgameObj = quit;
        game::PanelMask& panelMask = root.AddComponent<game::PanelMask>();
        panelMask.popad = popAd;
        panelMask.moreGame = list;
        panelMask.quitGame = quit;
        panelMask.mask = mask;
        root.AddComponent<game::RateMoreGame>();
        // An opened page is remembered in Preferences, which is not part of the scene. A key left
        // by an earlier test would count towards the three opened pages that keep the house
        // advertisement shut.
        for (int i = 0; i < 3; ++i) engine::Preferences::DeleteKey("url_" + std::to_string(i));
        Step();
    }
    static SceneObject& MakePanel(const char* name, SceneObject& parent) {
        SceneObject& panel = SceneObject::Create(name);
        panel.GetTransform().SetParent(&parent.GetTransform());
        // Panels begin active, so a test that finds one hidden after the first frame knows that a
        // component hid it.
        panel.SetActive(true);
        return panel;
    }
    // The scene is torn down while the data root is still the one it was built with; after that
    // the earlier root comes back for the tests that follow in this process.
    ~PublisherPanelsTest() override {
        runtime.reset();
        engine::DataPath::SetRoot(previousRoot);
    }
    std::filesystem::path previousRoot;
    MoreGames* games = nullptr;
    SceneObject *quit = nullptr, *list = nullptr, *popAd = nullptr, *mask = nullptr;
};

TEST_F(PublisherPanelsTest, StartHidesThePanelsAndTheMaskIsOnWhileAnyPanelIsOpen) {
    EXPECT_FALSE(quit->ActiveSelf());
    EXPECT_FALSE(list->ActiveSelf());
    EXPECT_FALSE(popAd->ActiveSelf());
    // One more frame, so the mask is judged after an update in which all three panels were already
    // hidden.
    Step();
    EXPECT_FALSE(mask->ActiveSelf());
    const std::vector<SceneObject*> panels = {quit, list, popAd};
    for (SceneObject* panel : panels) {
        SCOPED_TRACE(panel->Name());
        panel->SetActive(true);
        Step();
        EXPECT_TRUE(mask->ActiveSelf());
        // In the first round `panel` is the quit panel itself and this changes nothing; in the
        // other two rounds two panels are open at once.
        quit->SetActive(true);  // the back key's panel over another one
        Step();
        EXPECT_TRUE(mask->ActiveSelf());
        games->HideAllObjs();
        Step();
        EXPECT_FALSE(mask->ActiveSelf());
    }
}

TEST_F(PublisherPanelsTest, AGamesClickOpensItsOwnPageAndAfterThreeOpenedPagesTheHouseAdvertisementStaysShut) {
    // The middle game has no valid package but keeps its place, so C is still reached by index 2
    // and not by 1.
    games->SetGameInfo("A\ncom.example.a\nda\nB\nnot a package\ndb\nC\ncom.example.c\ndc\n");
    games->ClickUrl(1);  // no page: nothing opens, nothing is remembered
    games->ClickUrl(7);  // past the list
    games->ClickUrl(-1);
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());
    games->ClickUrl(2);
    ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u);
    EXPECT_EQ(engine::Application::OpenedURLs()[0], "https://store.example.com/apps/details?id=com.example.c");
    // Index 2 is stored as 3, which cannot be confused with the default 0 that an absent key
    // returns.
    EXPECT_EQ(engine::Preferences::GetInt("url_2", 0), 3);

    // Forgets the click on C, so the count of opened pages starts from none. The loop below then
    // opens two of three, one short of what closes the gate.
    engine::Preferences::DeleteKey("url_2");
    games->SetGameInfo(kThreeGames);
    for (int i = 0; i < 2; ++i) games->ClickUrl(i);
    // Opened on purpose: showing the house advertisement has to close the quit panel as well as
    // open its own.
    quit->SetActive(true);
    games->ShowLocalAd();
    EXPECT_TRUE(popAd->ActiveSelf());
    EXPECT_FALSE(quit->ActiveSelf());
    games->ClosePopAd();
    // The third page. The advertisement was closed just before, so the last check shows that
    // ShowLocalAd left it shut and not merely that it was never reopened by the click.
    games->ClickUrl(2);
    games->ShowLocalAd();
    EXPECT_FALSE(popAd->ActiveSelf());
}

TEST_F(PublisherPanelsTest, WithNoGamesTheHouseAdvertisementDoesNotOpen) {
    // Replaces the three games of the fixture. No page has been opened yet, so it is the empty
    // list alone that keeps the advertisement shut.
    games->SetGameInfo("");
    games->ShowLocalAd();
    EXPECT_FALSE(popAd->ActiveSelf());
}

TEST_F(PublisherPanelsTest, TheListHidesEntriesPastTheGamesAndIgnoresNamesWithoutAGame) {
    games->SetGameInfo("A\ncom.example.a\nda\nB\ncom.example.b\ndb\n");
    SceneObject& page = SceneObject::Create("Page");
    // The page stays inactive while it is built, so the component does not start before allIconObj
    // is filled.
    page.SetActive(false);
    game::UISdkMoreGame& moreGame = page.AddComponent<game::UISdkMoreGame>();
    std::vector<SceneObject*> entries;
    for (int i = 0; i < 3; ++i) {
        SceneObject& entry = MakePanel(("Icon" + std::to_string(i)).c_str(), page);
        SceneObject& title = MakePanel("Title", entry);
        title.AddComponent<engine::RectTransform>();
        title.AddComponent<engine::Text>();
        entries.push_back(&entry);
        moreGame.allIconObj.push_back(&entry);
    }
    page.SetActive(true);
    Step();
    EXPECT_TRUE(entries[0]->ActiveSelf());
    EXPECT_TRUE(entries[1]->ActiveSelf());
    EXPECT_FALSE(entries[2]->ActiveSelf());
    // The title text sits on the first child of the entry; the page must have filled it from the
    // game with the same index.
    EXPECT_EQ(entries[1]->GetTransform().Children()[0]->Owner().GetComponent<engine::Text>()->GetText(), "B");

    // No digits, a letter, and two indexes past the end: with two games the last valid index is 1,
    // so 2 is the first one refused.
    for (const char* name : {"Icon", "IconX", "Icon2", "Icon12"}) moreGame.ClickIconURL(name);
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());
    moreGame.ClickIconURL("Icon1");
    moreGame.ClickBannerURL("Banner0");
    // URLs are recorded in the order of the clicks, so B's page comes before A's.
    const std::vector<std::string> expected = {"https://store.example.com/apps/details?id=com.example.b",
                                               "https://store.example.com/apps/details?id=com.example.a"};
    EXPECT_EQ(engine::Application::OpenedURLs(), expected);
}

TEST_F(PublisherPanelsTest, TheHouseAdvertisementPagesEveryThreeSecondsAndStartsOver) {
    SceneObject& ad = SceneObject::Create("PopAdContent");
    ad.SetActive(false);
    SceneObject& strip = MakePanel("Content", ad);
    engine::RectTransform& content = strip.AddComponent<engine::RectTransform>();
    game::UISdkInterstitial& pages = ad.AddComponent<game::UISdkInterstitial>();
    pages.content = &content;
    ad.SetActive(true);
    // A single step of 0.2 s passes the 0.1 s delay, and `now` below starts from the same 0.2 s.
    Step(0.2f);  // the pictures and the first page after 0.1 s
    // The three pages lie 892 units apart: the strip stands at 892 for the first, 0 for the second
    // and -892 for the third.
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, 892.f);
    EXPECT_EQ(game::UISdkInterstitial::_index(), 0);
    ASSERT_EQ(pages.pinglunNum().size(), 3u);
    // The numbers must have four digits: two brackets, four digits and a comma make seven
    // characters, as in "(2,340)".
    for (const std::string& reviews : pages.pinglunNum()) EXPECT_EQ(reviews.size(), 7u) << reviews;

    struct Mark {
        float at;  // seconds since opening
        float position;
        int index;
    };
    // Each page change is checked on both sides: 2.9 and 3.6 around 3 s, 5.9 and 6.6 around 6 s,
    // 8.9 and 9.2 around 9 s, where the first page returns.
    const Mark marks[] = {{2.9f, 892.f, 0}, {3.6f, 0.f, 1}, {5.9f, 0.f, 1}, {6.6f, -892.f, 2}, {8.9f, -892.f, 2}, {9.2f, 892.f, 0}};
    float now = 0.2f;
    for (const Mark& mark : marks) {
        // Adding 0.1f repeatedly is not exact, so the loop stops within half a step of the mark.
        // From 0.2 to 2.9 that makes 27 steps, whichever way the sum is rounded.
        while (now + 0.05f < mark.at) {
            Step(0.1f);
            now += 0.1f;
        }
        SCOPED_TRACE(mark.at);
        EXPECT_NEAR(content.anchoredPosition.x, mark.position, 0.01f);
        EXPECT_EQ(game::UISdkInterstitial::_index(), mark.index);
    }
    // The page index is read through a static function, so it does not go away with the object;
    // closing has to set it and the cycle time back, or the next opening would begin midway.
    ad.SetActive(false);
    EXPECT_EQ(game::UISdkInterstitial::_index(), 0);
    EXPECT_FLOAT_EQ(pages.CycleTime(), 0.f);
}

TEST_F(PublisherPanelsTest, TheBackKeyOpensTheQuitPanelOnlyWhenNoGameScreenTookThePress) {
    engine::ScriptedInput& keys = engine::ScriptedInput::Install();
    keys.KeyDown(engine::KeyCode::Escape);
    Step();
    // The key is released before the second frame, so both frames together amount to one press.
    keys.KeyUp(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(quit->ActiveSelf());
    EXPECT_TRUE(mask->ActiveSelf());
    // Closed again, so that a panel found open at the end could only come from the second press.
    quit->SetActive(false);

    // A screen that acts on the press takes it.
    SceneObject& screen = SceneObject::Create("Screen");
    // The taker is created after the publisher's objects, so the check also covers a screen that
    // comes behind them in creation order.
    screen.AddComponent<BackKeyTaker>();
    keys.KeyDown(engine::KeyCode::Escape);
    Step();
    keys.KeyUp(engine::KeyCode::Escape);
    Step();
    EXPECT_FALSE(quit->ActiveSelf());
}

// The shipped template, as the first scene's glue instantiates it.
class ShippedPanelsTest : public test::EngineTest {
protected:
    ShippedPanelsTest() {
        previousRoot = engine::DataPath::Root();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::Application::Reset();
    }
    ~ShippedPanelsTest() override {
        runtime.reset();
        engine::DataPath::SetRoot(previousRoot);
    }
    std::filesystem::path previousRoot;
};

TEST_F(ShippedPanelsTest, EscWithNoGameScreenShowsTheQuitPanelOverTheMaskAndItsButtonsOpenTheStorePages) {
    SceneObject& object = SceneObject::Create("Ads");
    // Inactive until moregameObj is set, so the component finds the template when it wakes and can
    // create the panels from it.
    object.SetActive(false);
    game::PavlixSdk& sdk = object.AddComponent<game::PavlixSdk>();
    sdk.moregameObj = engine::Resources::Load<engine::Prefab>("Publisher/MoreGamesPanels");
    object.SetActive(true);
    Step();
    MoreGames* games = MoreGames::Instance();
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(MoreGames::count(), 3);
    SceneObject* quit = games->quitGameObj.Get();
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->ActiveSelf());

    engine::ScriptedInput& keys = engine::ScriptedInput::Install();
    keys.KeyDown(engine::KeyCode::Escape);
    Step();
    keys.KeyUp(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(quit->ActiveSelf());
    // The path names the instantiated copy: "(Clone)" is added to the template's name, and the
    // mask is its direct child.
    SceneObject* mask = SceneObject::Find("MoreGamesPanels(Clone)/Mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->ActiveSelf());

    game::QuitGameNormal* panel = game::QuitGameNormal::Instance();
    ASSERT_NE(panel, nullptr);
    panel->rateButton.Get()->Press();
    panel->moreGamesButton.Get()->Press();
    // The rate button comes first and opens the page of this game, then the more-games button
    // opens the publisher's page, with the space in the name written as %20.
    const std::vector<std::string> expected = {
        "https://store.example.com/apps/details?id=com.example.korvanth",
        "https://store.example.com/apps/developer?id=Example%20Publisher",
    };
    EXPECT_EQ(engine::Application::OpenedURLs(), expected);
    panel->closeButton.Get()->Press();
    // The mask follows the panels in its own update, so it needs a frame after the close button.
    Step();
    EXPECT_FALSE(quit->ActiveSelf());
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
