// The whole road from the city to a mission and back, headless on the shipped data: the game
// starts on the city, an offer is tapped and accepted, "underpass" is played by the scripted player
// of UnderpassFixture.h (won) or left through the pause menu, the game comes back to the city and
// its debriefing shows the mission with its stars; closing it pays out, and the saved record and
// city document hold what the player saw: a won mission's money and experience, its offer gone and
// a new one on a slot; a failed or left mission keeps its offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/UnderpassFixture.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityGameplayData.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/CitySiteManager.h"
#include "game/city/CitySiteSlot.h"
#include "game/city/MissionResultDialog.h"
#include "game/city/DailyRewardDialog.h"
#include "game/city/MissionStartDialog.h"
#include "game/city/ObjectiveCompletedDialog.h"
#include "game/city/SpecialRewardDialog.h"
#include "game/city/StoryChapter.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/core/IDataFile.h"
#include "game/foundation/GuiOptions.h"
#include "game/gui/EUIManager.h"
#include "game/gui/ScreenManager.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/EUIIngame.h"
#include "game/hud/EUIIngameMenu.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"

namespace {

using game::CityManager;
using game::MissionResultDialog;
using ResultType = game::MissionResult::Type;

constexpr int kMaxMissionFrames = 4500;  // frames of kUnderpassFrame: some three times the won play
constexpr float kSceneChange = 30.f;     // seconds of game time a scene change may take
constexpr float kStarsShown = 4.75f;     // seconds: past the fifth star

// An offer as the saved city document holds it: slot, template, level, preview, difficulty.
using SavedOffer = std::tuple<int, int, std::string, std::string, int>;

class CityUnderpassTripTest : public test::UnderpassTest {
protected:
    // The city's run-wide tables, the shop's bridge and the options the city read go with the run.
    ~CityUnderpassTripTest() override {
        game::GuiOptions::ResetToStartupValues();
        game::ShopDataBridge::DestroyInstance();
        game::CityGameplayData::Reset();
        game::TextDatabase::DestroyInstance();
    }

    // The controller of the loaded city once its late initialisation has run; null before.
    static CityManager* ReadyCity() {
        CityManager* city = CityManager::Instance();
        return city != nullptr && city->guiInitialized() ? city : nullptr;
    }
    static MissionResultDialog* Debriefing() {
        game::EUIManager* root = game::EUIManager::Instance();
        return root != nullptr ? dynamic_cast<MissionResultDialog*>(root->MissionResultDialog.Get()) : nullptr;
    }

    // The game started on the city, the city ready; a new player's story begins with the first
    // chapter's briefing, which the player closes to see its offers.
    void StartOnCity() {
        engine::Preferences::SetInt("intro_video", 1);  // not the very first start
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Start")) << log.Text();
        ASSERT_TRUE(StepUntil([] { return ReadyCity() != nullptr; }, kSceneChange)) << log.Text();
        Step(test::kUnderpassFrame);
        if (game::StoryChapter* briefing = Front<game::StoryChapter>()) {
            EXPECT_EQ(briefing->Story.id, 1);
            briefing->CloseButton->Press();
            Step(test::kUnderpassFrame);
        }
        EXPECT_EQ(Front<game::UIScreen>(), nullptr) << "the map is bare";
    }

    // The screen in front of the city's stack when it is a T; null otherwise.
    template <class T>
    static T* Front() {
        game::EUIManager* root = game::EUIManager::Instance();
        game::ScreenManager* screens = root != nullptr ? root->GetScreenManager() : nullptr;
        return screens != nullptr ? dynamic_cast<T*>(screens->activeScreen()) : nullptr;
    }

    // Taps the first offer of the level "underpass" (a story offer when `storyOnly`), accepts it and plays until the player is in
    // the level, with the scripted controls in place of the touch scheme. Returns the offer as saved.
    SavedOffer TapAcceptAndEnterUnderpass(bool storyOnly = false) {
        CityManager* city = ReadyCity();
        game::CitySiteIcon* site = nullptr;
        for (const engine::Ref<game::CitySiteIcon>& icon : city->siteManager()->SpawnedIcons())
            if (site == nullptr && icon && icon->missionInfo() && icon->missionInfo()->level() == "underpass" &&
                (!storyOnly || icon->missionInfo()->story() == game::MissionFlowData::StoryBound::Story))
                site = icon.Get();
        EXPECT_NE(site, nullptr) << "an offer of the underpass";
        if (site == nullptr) return {};
        const SavedOffer offer = Key(*site->missionInfo());
        city->OnClickIcon(site);
        EXPECT_EQ(city->activeIcon(), site);
        // The tap opens the offer's briefing; its accept button starts the mission.
        Step(test::kUnderpassFrame);
        auto* briefing = dynamic_cast<game::MissionStartDialog*>(game::EUIManager::Instance()->MissionStartDialog.Get());
        EXPECT_TRUE(briefing != nullptr && briefing->isVisible()) << "the briefing of the tapped offer";
        if (briefing == nullptr) return offer;
        briefing->AcceptBtn->Press();
        EXPECT_TRUE(StepUntil([] { return game::Mission::Instance() != nullptr && game::Player::Instance() != nullptr; },
                              kSceneChange))
            << log.Text();
        mission = game::Mission::Instance();
        player = game::Player::Instance();
        agent = player != nullptr ? player->Owner() : nullptr;
        if (agent == nullptr) return offer;
        auto owned = std::make_unique<test::ScriptedControls>();
        controls = owned.get();
        player->Controls.TouchControls = std::move(owned);
        return offer;
    }

    // Back on the city with the debriefing up; its stars turned. Returns the dialog.
    MissionResultDialog* BackToTheDebriefing() {
        EXPECT_TRUE(StepUntil(
            [] {
                return engine::SceneLoader::LoadedLevelName() == game::Game::MainLevel && ReadyCity() != nullptr;
            },
            kSceneChange))
            << log.Text();
        MissionResultDialog* dialog = Debriefing();
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr) return nullptr;
        EXPECT_TRUE(dialog->isVisible()) << "the debriefing is in front";
        EXPECT_TRUE(ReadyCity()->Input()->m_Disabled) << "the map is locked under it";
        StepUntil([] { return false; }, kStarsShown);
        return dialog;
    }

    // The number of stars the dialog shows earned; every star shows one of the two pictures.
    static int EarnedStars(const MissionResultDialog& dialog) {
        int earned = 0;
        for (const engine::Ref<engine::Image>& star : dialog.Stars) {
            EXPECT_TRUE(star->GetSprite() == dialog.starFull() || star->GetSprite() == dialog.starHalf());
            earned += star->GetSprite() == dialog.starFull() ? 1 : 0;
        }
        return earned;
    }

    static SavedOffer Key(const game::CityMissionInfo& offer) {
        return {offer.slot() != nullptr ? offer.slot()->m_UID : -1,
                offer.missionData() != nullptr && offer.missionData()->mission != nullptr
                    ? offer.missionData()->mission->m_UID
                    : 0,
                offer.level(), offer.levelPreview(), static_cast<int>(offer.difficulty())};
    }
    // The offers of the stored city document, in its order.
    static std::vector<SavedOffer> SavedOffers() {
        const std::unique_ptr<game::IDataFile> file = game::GameSaveLoadUtl::OpenReadGameData();
        std::vector<SavedOffer> offers;
        for (int n = 1; file->KeyExists("Icon" + std::to_string(n) + "_"); ++n) {
            const std::string p = "Icon" + std::to_string(n) + "_";
            offers.emplace_back(file->GetInt(p, -1), file->GetInt(p + "MissionUID", 0), file->GetString(p + "Level", ""),
                                file->GetString(p + "LevelPreview", ""), file->GetInt(p + "Difficulty", -1));
        }
        return offers;
    }
    // The stored player record.
    static game::PlayerPersistentInfoData SavedRecord() {
        game::PlayerPersistantInfo saved;
        saved.Load(*game::GameSaveLoadUtl::OpenReadPlayerData());
        return saved.PlayerData;
    }
    static bool Holds(const std::vector<SavedOffer>& offers, const SavedOffer& offer) {
        return std::find(offers.begin(), offers.end(), offer) != offers.end();
    }
    static const std::string& Text(int id) { return game::TextDatabase::GetInstance()->Item(id); }
};

TEST_F(CityUnderpassTripTest, AWonMissionIsDebriefedPaidAndItsOfferReplacedInTheSavedDocument) {
    StartOnCity();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<SavedOffer> before = SavedOffers();
    ASSERT_FALSE(before.empty()) << "the city saved its offers";
    const game::PlayerPersistentInfoData recordBefore = SavedRecord();
    const SavedOffer played = TapAcceptAndEnterUnderpass();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(agent, nullptr) << log.Text();
    for (int frame = 0; frame < kMaxMissionFrames && !mission->EndOfMissionActive(); ++frame) Play();
    ASSERT_TRUE(mission->EndOfMissionActive()) << log.Text();
    ASSERT_EQ(game::Game::Instance()->MissionResultData.Result, ResultType::SUCCESS);

    MissionResultDialog* dialog = BackToTheDebriefing();
    ASSERT_NE(dialog, nullptr);
    const game::CityMissionInfo* offer = ReadyCity()->activeIcon() ? ReadyCity()->activeIcon()->missionInfo() : nullptr;
    ASSERT_NE(offer, nullptr) << "the played offer is the active site again";
    EXPECT_EQ(Key(*offer), played);
    EXPECT_EQ(dialog->Caption->GetText(), Text(MissionResultDialog::kSuccessCaption));
    EXPECT_EQ(dialog->KilledZombiesVal->GetText(), "8");
    const int rating = offer->MissionRating();
    EXPECT_GT(rating, 0) << "a clean win earns stars";
    EXPECT_EQ(EarnedStars(*dialog), rating);
    const game::CityMissionInfo::Payout payout = offer->ComputePayout();
    const game::PlayerPersistantInfo& live = game::Game::Instance()->PlayerPersistentInfo();
    const int money = live.PlayerData.Params.Money;

    dialog->CloseButton->Press();
    Step(test::kUnderpassFrame);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(live.PlayerData.Params.Money, money + payout.totalMoney);
    EXPECT_EQ(game::Game::Instance()->MissionResultData.Result, ResultType::NONE);
    EXPECT_FALSE(ReadyCity()->Input()->m_Disabled);
    const game::PlayerPersistentInfoData saved = SavedRecord();
    EXPECT_EQ(saved.Params.Money, live.PlayerData.Params.Money) << "the money is in the saved record";
    EXPECT_GT(saved.Params.Money, recordBefore.Params.Money);
    EXPECT_EQ(saved.Params.Experience, live.PlayerData.Params.Experience);
    EXPECT_GT(saved.Params.Experience, recordBefore.Params.Experience);
    EXPECT_EQ(saved.Params.MissionSuccess, recordBefore.Params.MissionSuccess + 1);
    const std::vector<SavedOffer> after = SavedOffers();
    EXPECT_FALSE(Holds(after, played)) << "the played offer is gone";
    EXPECT_EQ(after.size(), before.size()) << "a new offer took a slot";
    int fresh = 0;
    for (const SavedOffer& o : after) fresh += Holds(before, o) ? 0 : 1;
    EXPECT_GE(fresh, 1) << "a new offer stands on a slot";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(CityUnderpassTripTest, WinningAChaptersLastMissionLeadsThroughItsDebriefingToTheNextChaptersOffers) {
    StartOnCity();
    ASSERT_FALSE(HasFatalFailure());
    game::PlayerPersistantInfo& live = game::Game::Instance()->PlayerPersistentInfo();
    // Two of chapter 1's three missions done, and the rank the chapter asks for.
    live.PlayerData.Params.m_ChapterProgress = 2;
    live.PlayerData.Params.Experience = game::PlayerPersistantInfo::GetPlayerMinExperienceForRank(2);
    TapAcceptAndEnterUnderpass(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(agent, nullptr) << log.Text();
    for (int frame = 0; frame < kMaxMissionFrames && !mission->EndOfMissionActive(); ++frame) Play();
    ASSERT_TRUE(mission->EndOfMissionActive()) << log.Text();
    MissionResultDialog* dialog = BackToTheDebriefing();
    ASSERT_NE(dialog, nullptr);
    dialog->CloseButton->Press();
    Step(test::kUnderpassFrame);
    // The offer may carry a special reward; its notice comes first.
    if (game::SpecialRewardDialog* reward = Front<game::SpecialRewardDialog>()) {
        reward->FullScreenButton->Press();
        Step(test::kUnderpassFrame);
    }
    game::StoryChapter* story = Front<game::StoryChapter>();
    ASSERT_NE(story, nullptr) << "the debriefing of chapter 1";
    EXPECT_TRUE(story->Debriefing);
    EXPECT_EQ(story->Story.id, 1);
    story->CloseButton->Press();
    Step(test::kUnderpassFrame);
    game::ObjectiveCompletedDialog* objective = Front<game::ObjectiveCompletedDialog>();
    ASSERT_NE(objective, nullptr) << "the objective notice";
    objective->FullScreenButton->Press();
    Step(test::kUnderpassFrame);
    // Chapter 2 brings the daily reward, due at once for a player who never had it; it opens over
    // the chapter's briefing.
    game::DailyRewardDialog* daily = Front<game::DailyRewardDialog>();
    ASSERT_NE(daily, nullptr) << "the daily reward";
    daily->FullScreenButton->Press();
    Step(test::kUnderpassFrame);
    story = Front<game::StoryChapter>();
    ASSERT_NE(story, nullptr) << "the briefing of chapter 2";
    EXPECT_FALSE(story->Debriefing);
    EXPECT_EQ(story->Story.id, 2);
    EXPECT_TRUE(ReadyCity()->Input()->m_Disabled);
    story->CloseButton->Press();
    Step(test::kUnderpassFrame);
    EXPECT_EQ(Front<game::UIScreen>(), nullptr);
    EXPECT_FALSE(ReadyCity()->Input()->m_Disabled);
    EXPECT_EQ(game::Game::Instance()->MissionResultData.Result, ResultType::NONE);
    const std::vector<engine::Ref<game::CitySiteIcon>>& sites = ReadyCity()->siteManager()->SpawnedIcons();
    ASSERT_FALSE(sites.empty());
    for (const engine::Ref<game::CitySiteIcon>& icon : sites) {
        if (icon && icon->missionInfo() && icon->missionInfo()->story() != game::MissionFlowData::StoryBound::DailyReward) {
            EXPECT_EQ(icon->missionInfo()->storyID(), 2) << icon->missionInfo()->ToString();
        }
    }
    const game::PlayerPersistentInfoData saved = SavedRecord();
    EXPECT_EQ(saved.Params.m_StoryId, 2);
    EXPECT_EQ(saved.Params.m_ChapterProgress, 0);
    EXPECT_EQ(SavedOffers().size(), sites.size()) << "the new offers are saved";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(CityUnderpassTripTest, AFailedMissionAndARetreatThroughThePauseMenuKeepTheirOffer) {
    struct Case {
        const char* how;
        bool leaveByMenu;
    };
    StartOnCity();
    ASSERT_FALSE(HasFatalFailure());
    for (const Case& c : {Case{"failed", false}, Case{"left through the pause menu", true}}) {
        SCOPED_TRACE(c.how);
        const std::vector<SavedOffer> before = SavedOffers();
        const int missions = SavedRecord().Params.MissionCount;
        const SavedOffer played = TapAcceptAndEnterUnderpass();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(agent, nullptr) << log.Text();
        for (int frame = 0; frame < 30; ++frame) Play();
        if (c.leaveByMenu) {
            ASSERT_TRUE(StepUntil(
                [] {
                    const game::QVGuiManager* gui = game::QVGuiManager::Instance();
                    return gui != nullptr && gui->FadeState() == game::QVGuiManager::E_Fading::None;
                },
                5.f));
            game::GuiHUD::Instance()->SwitchToIngameMenu();
            Step(test::kUnderpassFrame);
            game::EUIIngameMenu* menu = game::EUIIngame::Instance()->Menu.Get();
            ASSERT_NE(menu, nullptr);
            ASSERT_TRUE(menu->IsShown());
            menu->ExitButton->onClick.Invoke();
        } else {
            mission->EndOfMission(false, nullptr);
        }
        MissionResultDialog* dialog = BackToTheDebriefing();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(game::Game::Instance()->MissionResultData.Result, ResultType::FAIL) << "it comes back as a failure";
        EXPECT_EQ(dialog->Caption->GetText(), Text(MissionResultDialog::kFailCaption));
        ASSERT_NE(ReadyCity()->activeIcon(), nullptr);
        EXPECT_EQ(EarnedStars(*dialog), ReadyCity()->activeIcon()->missionInfo()->MissionRating());
        dialog->CloseButton->Press();
        Step(test::kUnderpassFrame);
        EXPECT_EQ(game::Game::Instance()->MissionResultData.Result, ResultType::NONE);
        EXPECT_EQ(ReadyCity()->activeIcon(), nullptr);
        EXPECT_FALSE(ReadyCity()->Input()->m_Disabled);
        EXPECT_EQ(SavedOffers(), before) << "the offer stays where it was";
        EXPECT_TRUE(Holds(SavedOffers(), played));
        const game::PlayerPersistentInfoData saved = SavedRecord();
        EXPECT_EQ(saved.Params.MissionCount, missions + 1) << "counted as played";
        EXPECT_EQ(saved.Params.Money, game::Game::Instance()->PlayerPersistentInfo().PlayerData.Params.Money);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
