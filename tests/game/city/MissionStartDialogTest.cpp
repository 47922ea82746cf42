// The mission start dialog on the shipped city: what it shows for an offer (weapon line, buy
// button, owned/equipped mark, caption, difficulty colour, special reward marker), the accept
// cover, its buttons (close, accept taken once, buy), the way back from a menu over the map, and
// the city's own-GUI dialog set behind it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CityFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityGUIDialogs.h"
#include "game/city/CityGUIResources.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CityScreenTracker.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/CitySiteManager.h"
#include "game/city/MissionStartDialog.h"
#include "game/city/StatusBar.h"
#include "game/gui/EUIManager.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GunsContent.h"
#include "game/gui/ScreenManager.h"
#include "game/gui/Shop.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/ShopDataBridge.h"

namespace {

using game::E_WeaponID;
using game::MissionStartDialog;

constexpr int kCaptionText = 4010005;      // any caption id the city's texts hold
constexpr int kObjectiveText = 4010004;
constexpr int kWeaponNameUzi = 2000020;    // the weapon settings' name of the Uzi
constexpr int kDayText = 1010290;

// Every test starts from a freshly loaded city: SetUp builds the game, loads the scene and gathers
// the objects the tests press and inspect. The tests then change the player's record or an offer,
// drive the dialog through the city or directly, and read back widgets, the screen stack and the
// input lock.
class MissionStartDialogTest : public test::CityTest {
protected:
    // The shop bridge is a singleton that could outlive one test, so it is dropped on both sides:
    // an instance left by an earlier test is not picked up here, and this test's own does not leak
    // into the next.
    MissionStartDialogTest() { game::ShopDataBridge::DestroyInstance(); }
    ~MissionStartDialogTest() override { game::ShopDataBridge::DestroyInstance(); }

    // The order matters, since the city and its GUI can be looked up only after the scene has
    // loaded and run a few frames. A fatal assertion here makes GoogleTest skip the test body, so
    // the tests use these pointers without checking them again.
    void SetUp() override {
        game = &MakeGame(1, 0);
        engine::Preferences::SetInt("intro_video", 1);  // not the very first start
        ASSERT_TRUE(LoadStartedCity()) << log.Text();
        StepFrames(5);
        city = game::CityManager::Instance();
        ASSERT_NE(city, nullptr);
        ASSERT_TRUE(city->guiInitialized());
        root = game::EUIManager::Instance();
        ASSERT_NE(root, nullptr);
        // The cast yields null if the slot holds another kind of screen, so the assertion below
        // catches a wrong screen as well as an empty slot.
        dialog = dynamic_cast<MissionStartDialog*>(root->MissionStartDialog.Get());
        ASSERT_NE(dialog, nullptr) << "the city canvas holds the briefing";
        screens = root->GetScreenManager();
        ASSERT_NE(screens, nullptr);
    }

    static const std::string& Text(int id) { return game::TextDatabase::GetInstance()->Item(id); }
    // Looks at the part's own switch, not at its parents. The first test fills the dialog without
    // opening it, so a check through the hierarchy would also depend on whether the dialog itself
    // is active. Null counts as not shown.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->Owner().ActiveSelf(); }
    static bool Shown(const engine::SceneObject* part) { return part != nullptr && part->ActiveSelf(); }
    // Without a text under the mark the result is an empty string, so the caller's comparison
    // reports a failure instead of dereferencing null.
    std::string MarkText() const {
        const engine::Text* text = dialog->EquipedOrOwned->GetComponentInChildren<engine::Text>(true);
        return text != nullptr ? text->GetText() : std::string();
    }

    // The record owns and equips exactly the weapons given.
    void Arm(std::vector<E_WeaponID> owned, std::vector<E_WeaponID> equipped) {
        // This is the game's live record, edited in place. Both lists are emptied first, so cases
        // run in a loop do not pile up weapons.
        game::PlayerPersistantInfo& record = game->PlayerPersistentInfo();
        record.InventoryList.Weapons.clear();
        record.EquipList.Weapons.clear();
        for (E_WeaponID id : owned) record.InventoryList.Weapons.push_back({.ID = id});
        int slot = 0;
        // Slots are numbered from 0 in the order given. Nothing ties the two lists together, so a
        // caller that equips a weapon has to list it as owned too.
        for (E_WeaponID id : equipped) record.EquipList.Weapons.push_back({.ID = id, .EquipSlotIdx = slot++});
    }

    // The first offer the city placed.
    game::CitySiteIcon* FirstOffer() const {
        // Empty references and icons without a mission are passed over. The result is null when no
        // icon qualifies, which is why callers assert on it before tapping.
        for (const engine::Ref<game::CitySiteIcon>& icon : city->siteManager()->SpawnedIcons())
            if (icon && icon->missionInfo() != nullptr) return icon.Get();
        return nullptr;
    }

    // Borrowed pointers, set in SetUp and owned elsewhere. They belong to the loaded city, so a
    // test that moves on to another level must not use the city's objects after that load.
    game::Game* game = nullptr;
    game::CityManager* city = nullptr;
    game::EUIManager* root = nullptr;
    MissionStartDialog* dialog = nullptr;
    game::ScreenManager* screens = nullptr;
};

TEST_F(MissionStartDialogTest, TheBriefingShowsTheWeaponLineMarkCaptionAndDifficultyOfItsOffer) {
    // One offer and what the briefing should show for it. The fields up to the difficulty are
    // input; the rest are the expected result.
    struct Case {
        const char* what;
        int chapter;
        E_WeaponID recommended;
        std::vector<E_WeaponID> owned, equipped;
        StoryBound bound;
        Difficulty difficulty;
        bool picture, buy, mark;
        int weaponLine;  // text id; 0: the weapon's own name
        int markText;    // text id of the mark, when shown
        engine::Color colour;
    };
    const engine::Color white = engine::Color::White();
    // Each row varies the weapon's state, the story bound and the difficulty together, so five
    // rows cover all three difficulties and four bounds. In the chapter 0 row the Uzi is not
    // owned, yet no buy button is expected and the name line carries the no-weapon text beside the
    // picture.
    const std::vector<Case> cases = {
        {"no recommended weapon", 1, E_WeaponID::None, {}, {}, StoryBound::None, Difficulty::Normal, false, false,
         false, MissionStartDialog::kNoWeaponText, 0, white},
        {"before the first chapter the weapon's picture stays", 0, E_WeaponID::Uzi, {}, {}, StoryBound::Story,
         Difficulty::Easy, true, false, false, MissionStartDialog::kNoWeaponText, 0, engine::Color(0, 1, 0, 1)},
        {"not owned: the buy button", 1, E_WeaponID::Uzi, {E_WeaponID::Scorpion}, {E_WeaponID::Scorpion},
         StoryBound::None, Difficulty::Hard, true, true, false, kWeaponNameUzi, 0, engine::Color(0.75f, 0, 0, 0.75f)},
        {"owned and equipped", 1, E_WeaponID::Scorpion, {E_WeaponID::Scorpion}, {E_WeaponID::Scorpion},
         StoryBound::Dependent, Difficulty::Normal, true, false, true, 0, MissionStartDialog::kEquippedText, white},
        {"owned, not equipped", 1, E_WeaponID::Uzi, {E_WeaponID::Uzi, E_WeaponID::Scorpion}, {E_WeaponID::Scorpion},
         StoryBound::DailyReward, Difficulty::Normal, true, false, true, kWeaponNameUzi, MissionStartDialog::kOwnedText,
         white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The chapter goes into the player's record as well as into the mission below, so the two
        // agree in every case.
        game->PlayerPersistentInfo().PlayerData.Params.m_StoryId = c.chapter;
        Arm(c.owned, c.equipped);
        Mission mission = MakeMission(1, c.chapter, game::E_MissionType::KillZombies, c.bound);
        mission.specialBonus = c.bound == StoryBound::Dependent ? game::SpecialReward::Type::Bunker
                                                                : game::SpecialReward::Type::None;
        // The mission data keeps only a pointer to the local mission, which is therefore declared
        // before the offer and outlives it. The data itself is handed over to the offer by the
        // move further down.
        auto data = std::make_unique<game::MissionManager::MissionData>();
        data->mission = &mission;
        data->level = "underpass";
        data->levelPreview = "Underpass1";
        data->difficulty = c.difficulty;
        data->texts.m_Caption = kCaptionText;
        data->texts.m_Objective = kObjectiveText;
        game::CityMissionInfo offer(std::move(data));
        game::PlayerLevelData::PlayerLevelInfo row;
        // The recommendation reaches the offer through its player level row, not through the
        // mission data filled above.
        row.recommendedWeapon = c.recommended;
        offer.AssignPlayerLevelInfo(&row);

        // The dialog is filled directly, without a tap or a frame step, so the checks below see
        // what SetInfo alone has done.
        dialog->SetInfo(&offer);
        EXPECT_EQ(dialog->missionInfo(), &offer);
        EXPECT_EQ(Shown(dialog->weaponImage.Get()), c.picture);
        if (c.picture) {
            EXPECT_NE(dialog->weaponImage->GetSprite(), nullptr);
        }
        EXPECT_TRUE(Shown(dialog->weaponName.Get()));
        const std::string weaponLine = c.weaponLine != 0 ? Text(c.weaponLine) : Text(2000100);  // Scorpion
        EXPECT_EQ(dialog->weaponName->GetText(), weaponLine);
        EXPECT_EQ(Shown(dialog->BuyButton.Get()), c.buy);
        EXPECT_EQ(Shown(dialog->EquipedOrOwned.Get()), c.mark);
        if (c.mark) {
            EXPECT_EQ(MarkText(), Text(c.markText));
        }
        // Only the Dependent row carries a special bonus, so the marker is expected there and must
        // be switched off again when the following row is shown.
        EXPECT_EQ(Shown(dialog->ExtraReward.Get()), c.bound == StoryBound::Dependent);
        // A daily reward offer shows the dialog's fixed caption in place of its own. The last row
        // still sets kCaptionText in its data, so a dialog that ignored the bound would fail here.
        const int caption = c.bound == StoryBound::DailyReward ? MissionStartDialog::kDailyCaptionText : kCaptionText;
        EXPECT_EQ(dialog->Caption->GetText(), Text(kDayText) + " 1: " + Text(caption));
        EXPECT_EQ(dialog->Objective->GetText(), Text(kObjectiveText));
        // Indexed by the numeric value of the difficulty, so the order of the names has to follow
        // the enum: 0 is Easy, 1 is Normal and 2 is Hard.
        const char* names[] = {"Easy", "Normal", "Hard"};
        EXPECT_EQ(dialog->Difficulty->GetText(),
                  Text(MissionStartDialog::kDifficultyText) + " " + names[static_cast<int>(c.difficulty)]);
        EXPECT_EQ(dialog->Difficulty->GetColor(), c.colour);
        EXPECT_NE(dialog->PrevImg->GetSprite(), nullptr) << "the preview template names a sprite of the sheet";
    }
    // The dialog holds a pointer to the offer it was given, and the last offer ended with the loop
    // body. Clearing it keeps later frames and the teardown from reaching a dead object.
    dialog->SetInfo(nullptr);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionStartDialogTest, EveryPercentFOfTheDescriptionGetsTheSameNumber) {
    struct Case {
        const char* text;
        int number;
        const char* shown;
    };
    // The number goes in as a plain integer in spite of the %f, so 17 gives "17" with no decimals.
    // Adjacent placeholders are each replaced, which turns "%f%f" with 399 into "399399", and a
    // text without one leaves the number unused.
    const Case cases[] = {
        {"Hold the line.", 42, "Hold the line."},
        {"Kill %f zombies, then %f more.", 17, "Kill 17 zombies, then 17 more."},
        {"%f%f", 399, "399399"},
        {"", 10, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MissionStartDialog::FillDescription(c.text, c.number), c.shown) << c.text;
}

TEST_F(MissionStartDialogTest, ATapOpensTheBriefingAndItsCloseClearsTheSiteAndUnlocksTheMap) {
    game::CitySiteIcon* site = FirstOffer();
    ASSERT_NE(site, nullptr);
    struct Way {
        const char* what;
        engine::Button* button;
    };
    const Way ways[] = {{"its own close button", dialog->CloseBtn.Get()},
                        {"the status bar's back button", root->statusBar->BackButton.Get()}};
    // Both passes tap the same site, so the second also shows that the first close left the city
    // in a state from which the briefing can open again.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        ASSERT_NE(way.button, nullptr);
        city->OnClickIcon(site);
        Step();
        EXPECT_EQ(city->activeIcon(), site);
        EXPECT_EQ(screens->activeScreenName(), MissionStartDialog::kScreenName);
        EXPECT_TRUE(dialog->Owner().ActiveInHierarchy());
        EXPECT_TRUE(root->DialogBg1->ActiveSelf());
        EXPECT_EQ(dialog->missionInfo(), site->missionInfo());
        // The map's input is off while the briefing is in front, and the close has to turn it back
        // on; otherwise the player would be left with a map that takes no taps.
        EXPECT_TRUE(city->Input()->m_Disabled);

        way.button->Press();
        Step();
        EXPECT_EQ(city->activeIcon(), nullptr);
        EXPECT_EQ(screens->screenStackDepth(), 0);
        EXPECT_FALSE(dialog->Owner().ActiveInHierarchy());
        EXPECT_FALSE(root->DialogBg1->ActiveSelf());
        EXPECT_FALSE(city->Input()->m_Disabled);
    }

    // The equip button opens the city's loadout screen; the briefing waits behind it. Without a
    // loadout screen on the canvas it does nothing.
    city->OnClickIcon(site);
    Step();
    const engine::Ref<game::UIScreen> loadout = root->equip;
    ASSERT_TRUE(loadout);
    // The reference is emptied only for the first press and put back before the second, so the
    // same button is tried with and without a loadout screen.
    root->equip = {};
    dialog->EquipBtn->Press();
    EXPECT_EQ(screens->activeScreenName(), MissionStartDialog::kScreenName) << "no loadout screen: nothing";
    root->equip = loadout;
    dialog->EquipBtn->Press();
    Step();
    EXPECT_EQ(screens->activeScreen(), loadout.Get());
    // Opening another screen differs from closing the briefing: the active site is kept, so there
    // is an offer to return to.
    EXPECT_EQ(city->activeIcon(), site) << "the briefing waits behind it";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionStartDialogTest, TheFirstAcceptStartsTheMissionAndLocksTheBriefingsButtons) {
    game::CitySiteIcon* site = FirstOffer();
    ASSERT_NE(site, nullptr);
    city->OnClickIcon(site);
    Step();
    dialog->AcceptBtn->Press();
    // No frame is stepped after the press, so the loading flag and the locks below must be set
    // within the button's own handler.
    EXPECT_TRUE(city->missionLoading());
    EXPECT_TRUE(dialog->controlsLocked());
    for (engine::Button* button : {dialog->AcceptBtn.Get(), dialog->CloseBtn.Get(), dialog->EquipBtn.Get()})
        EXPECT_FALSE(button->IsInteractable()) << button->Owner().Name();
    ASSERT_NE(city->guiDialogs()->missionStart().layout(), nullptr);
    EXPECT_FALSE(city->guiDialogs()->missionStart().layout()->IsControlEnabled())
        << "the hidden own-GUI briefing is locked too";
    ASSERT_NE(city->guiResources(), nullptr);
    ASSERT_NE(city->guiResources()->statusBar().layout(), nullptr);
    EXPECT_FALSE(city->guiResources()->statusBar().layout()->IsControlEnabled()) << "and the HUD status bar";
    // The key's presence shows that accepting saved the game. The assertion is fatal because the
    // next step deletes the key and takes its absence as proof that nothing was saved again.
    ASSERT_TRUE(engine::Preferences::HasKey("myGameData"));

    // A second tap before the level loads: no second save, the briefing and its site stay.
    engine::Preferences::DeleteKey("myGameData");
    // The handlers are called directly because the buttons no longer take presses. This tests the
    // guard inside the dialog itself, for accepting as well as for closing.
    dialog->OnAcceptButton();
    dialog->Close();
    EXPECT_FALSE(engine::Preferences::HasKey("myGameData"));
    EXPECT_EQ(city->activeIcon(), site);
    EXPECT_EQ(screens->activeScreenName(), MissionStartDialog::kScreenName);

    // 0.3 s later the offer's level loads, once.
    const std::string level = site->missionInfo()->level();
    // The level's name was copied into a string beforehand, since the site and its offer belong to
    // the city that the load replaces.
    int loads = 0;
    // The handler captures the counter and the name by reference, so it has to be removed before
    // this test returns.
    const engine::EventToken counting = engine::SceneManager::SceneLoaded().Add(
        [&](engine::Scene& scene, bool) { loads += scene.Name() == level ? 1 : 0; });
    // The limit of 600 frames lets a load that never comes end in a failed expectation instead of
    // an endless loop.
    for (int frame = 0; frame < 600 && engine::SceneLoader::LoadedLevelName() != level; ++frame) Step();
    // A few more frames run with the counter still attached, so that a second load of the same
    // level would be counted too.
    StepFrames(5);
    engine::SceneManager::SceneLoaded().Remove(counting);
    EXPECT_EQ(engine::SceneLoader::LoadedLevelName(), level);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionStartDialogTest, TheAcceptCoverGoesOnceAWeaponIsEquippedBehindTheBriefing) {
    // The record is set before the tap, so the briefing opens on a player who owns a weapon but
    // has none equipped.
    Arm({E_WeaponID::Scorpion}, {});
    game::CitySiteIcon* site = FirstOffer();
    ASSERT_NE(site, nullptr);
    city->OnClickIcon(site);
    Step();
    EXPECT_TRUE(dialog->AcceptMask->ActiveSelf()) << "nothing equipped: the accept button is covered";

    // Another screen over the briefing (the shop stands in for the equip screen), a weapon equipped
    // there, the screen closed: the briefing is in front again and uncovered.
    root->shop->Show();
    Step();
    EXPECT_FALSE(dialog->Owner().ActiveInHierarchy());
    // The weapon is equipped while the briefing is inactive. The cover can go only if the dialog
    // looks at the record again when it comes back to the front.
    Arm({E_WeaponID::Scorpion}, {E_WeaponID::Scorpion});
    root->shop->Close();
    Step();
    EXPECT_EQ(screens->activeScreenName(), MissionStartDialog::kScreenName);
    EXPECT_TRUE(dialog->Owner().ActiveInHierarchy());
    EXPECT_FALSE(dialog->AcceptMask->ActiveSelf());
    EXPECT_EQ(dialog->missionInfo(), site->missionInfo()) << "the offer is kept and shown again";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionStartDialogTest, TheBuyButtonOpensTheShopOnTheRecommendedWeapon) {
    game::CitySiteIcon* site = FirstOffer();
    ASSERT_NE(site, nullptr);
    game::PlayerLevelData::PlayerLevelInfo row;
    row.recommendedWeapon = E_WeaponID::Uzi;
    // Replaces the offer's level row before the tap, so the briefing opens with a known
    // recommendation whatever the city chose. With only the Scorpion owned, the Uzi meets the
    // condition for the buy button.
    site->missionInfo()->AssignPlayerLevelInfo(&row);
    Arm({E_WeaponID::Scorpion}, {E_WeaponID::Scorpion});
    city->OnClickIcon(site);
    Step();
    ASSERT_TRUE(Shown(dialog->BuyButton.Get()));
    dialog->BuyButton->Press();
    StepFrames(40);
    game::Shop* shop = game::Shop::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->Owner().ActiveInHierarchy());
    // A shop item is identified by number and kind together, so the weapon's enum value is paired
    // with the weapon type.
    EXPECT_EQ(shop->GunsContent->currentShopItemId,
              game::ShopItemId(static_cast<int>(E_WeaponID::Uzi), game::GuiShop::E_ItemType::Weapon));
    EXPECT_EQ(city->activeIcon(), site) << "the briefing waits behind the shop";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionStartDialogTest, BackFromAMenuOverTheMapWithAnActiveSiteReopensItsBriefing) {
    game::CitySiteIcon* site = FirstOffer();
    ASSERT_NE(site, nullptr);
    city->OnClickIcon(site);
    Step();
    // A menu over the map: the stack is cleared by the menu's own screens, the site stays active.
    screens->ClearStack();
    city->OnCityMapSuspend();
    // Suspending registers an entry for the menu in the tracker even though the screen stack was
    // just cleared. The resume must take that entry away again, as checked further down.
    EXPECT_TRUE(city->ScreenTracker()->AnyScreenActive());
    city->OnCityMapResume();
    Step();
    EXPECT_FALSE(city->ScreenTracker()->AnyScreenActive());
    EXPECT_EQ(screens->activeScreenName(), MissionStartDialog::kScreenName);
    EXPECT_EQ(dialog->missionInfo(), site->missionInfo());
    EXPECT_TRUE(city->Input()->m_Disabled) << "the briefing keeps the map locked";

    // Without an active site the map is simply unlocked.
    dialog->Close();
    city->OnCityMapSuspend();
    city->OnCityMapResume();
    // Checked without a frame step: with no active site the resume opens nothing and releases the
    // input at once.
    EXPECT_EQ(screens->screenStackDepth(), 0);
    EXPECT_FALSE(city->Input()->m_Disabled);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionStartDialogTest, TheDialogSetTakesItsNineHiddenLayoutsAndHidesThemWithoutTouchingTheTracker) {
    game::CityGUIDialogs* dialogs = city->guiDialogs();
    ASSERT_NE(dialogs, nullptr);
    ASSERT_NE(dialogs->pivot(), nullptr);
    // The order matters further down, where entries 0, 5 and 6 are picked as the story chapter,
    // the mission result and the promotion, the three dialogs that get hidden.
    const std::vector<game::CityGUIDialogs::LayoutDialog*> nested = {
        &dialogs->storyChapter(), &dialogs->storyEvent(),  &dialogs->dailyReward(),
        &dialogs->siteInfo(),     &dialogs->missionStart(), &dialogs->missionResult(),
        &dialogs->promotion(),    &dialogs->objectiveCompleted(), &dialogs->specialReward()};
    for (const game::CityGUIDialogs::LayoutDialog* one : nested) {
        ASSERT_NE(one->layout(), nullptr) << one->layoutName();
        EXPECT_FALSE(one->layout()->IsVisible()) << one->layoutName() << " stays hidden";
    }
    // A sample of widgets from three dialogs, showing that the set has bound the controls inside
    // its layouts and not just the layouts.
    EXPECT_NE(dialogs->missionStart().m_Caption.Get(), nullptr);
    EXPECT_NE(dialogs->missionResult().ProfitTotalMoney.Label(), nullptr);
    EXPECT_NE(dialogs->storyChapter().m_NextButton.Get(), nullptr);
    EXPECT_NE(dialogs->pivot()->GetLayout("StatusBar"), nullptr) << "the status bar's layout is there too";

    // Hiding a dialog never shown: the tracker keeps its entries, the layout stays hidden and ends
    // back at its place, whole and opaque.
    city->OnCityMapSuspend();
    // The suspend just before put one entry into the tracker. If hiding a dialog that was never
    // shown removed an entry, the menu's would be lost and the tracker check below would fail.
    dialogs->HideMissionResult();
    dialogs->HideStoryChapter();
    dialogs->HidePromotion();
    // Gives any movement or fade started by the hides time to finish before position and alpha are
    // compared with their resting values.
    StepFrames(20);
    EXPECT_TRUE(city->ScreenTracker()->AnyScreenActive()) << "the menu's pseudo-screen is still open";
    for (const game::CityGUIDialogs::LayoutDialog* one : {nested[0], nested[5], nested[6]}) {
        const game::GUIBase_Layout& layout = *one->layout();
        EXPECT_FALSE(layout.IsVisible()) << one->layoutName();
        EXPECT_EQ(layout.GetTransform().LocalPosition(), one->origPos()) << one->layoutName();
        EXPECT_FLOAT_EQ(layout.m_FadeAlpha, 1.f) << one->layoutName();
    }
    // Accepting switches the hidden briefing's controls off; the dialog set switches them back on.
    dialogs->MissionStartDisableControls(true);
    EXPECT_FALSE(dialogs->missionStart().layout()->IsControlEnabled());
    dialogs->MissionStartDisableControls(false);
    EXPECT_TRUE(dialogs->missionStart().layout()->IsControlEnabled());

    // The result's show opens only a debriefing: with another kind of screen in its place it opens
    // nothing and says so, and the caller goes on without it; the city's own debriefing opens.
    city->OnCityMapResume();
    game::CitySiteIcon* site = FirstOffer();
    ASSERT_NE(site, nullptr);
    const engine::Ref<game::UIScreen> debriefing = root->MissionResultDialog;
    root->MissionResultDialog = root->shop;
    // With the shop in the debriefing's slot the call has to return false and leave the stack
    // empty. The slot is then restored, and the same call must succeed, so the refusal is due to
    // the kind of screen and not to the arguments.
    EXPECT_FALSE(dialogs->ShowMissionResult(nullptr, *site->missionInfo()));
    EXPECT_EQ(screens->screenStackDepth(), 0);
    root->MissionResultDialog = debriefing;
    EXPECT_TRUE(dialogs->ShowMissionResult(nullptr, *site->missionInfo()));
    EXPECT_EQ(screens->activeScreen(), debriefing.Get());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
