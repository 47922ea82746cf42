// The city after a mission: the next visit restores the offers and the active site from the
// document and runs the result chain (payout, the count of the mission, the played site removed,
// new offers, a save), or keeps the site of a failed mission.

#include <gtest/gtest.h>

#include "CityControllerFixture.h"
#include "game/core/GameSaveLoadUtl.h"

namespace {

using game::CityManager;
using test::CityControllerTest;
using ResultType = game::MissionResult::Type;

// Plays the visit before a mission and the visit after it without running the mission. A test
// boots the city, taps and accepts an offer, writes the outcome into the game's MissionResultData
// and calls Revisit, whose controller has to find the active site in the saved document and work
// through the result. A result of NONE means that nothing is waiting to be handled, so the tests
// look for it at the end of a chain.
class CityResultChainTest : public CityControllerTest {
protected:
    // Taps the first offer and accepts it: the document now holds the active site. Returns the
    // active site's slot uid.
    int AcceptFirstOffer() {
        game::CitySiteIcon* site = manager->siteManager()->SpawnedIcons().front().Get();
        manager->OnClickIcon(site);
        // Read between the tap and the accept, while the site is certainly the active one; under
        // the simulate switch the accept runs the whole result chain before it returns.
        const int uid = manager->activeSiteSlotUid();
        manager->MissionStartAccept();
        return uid;
    }
};

TEST_F(CityResultChainTest, AcceptingSavesTheActiveSiteAndLoadsTheOffersLevelAfterAShortWait) {
    BootCity();
    game::CitySiteIcon* site = manager->siteManager()->SpawnedIcons().front().Get();
    // Level and difficulty are copied now, because the checks come after the level load and should
    // not depend on the icon still being there.
    const std::string level = site->missionInfo()->level();
    const game::MissionFlowData::Difficulty difficulty = site->missionInfo()->difficulty();
    const int uid = AcceptFirstOffer();
    // The document is written by the accept itself, before the wait, so the active site is stored
    // by the time the level loads.
    EXPECT_EQ(game::GameSaveLoadUtl::OpenReadGameData()->GetInt("ActiveIconSlotUid", -1), uid);
    // At 60 frames a second, 12 frames are 0.2 s and the next 12 make 0.4 s, so the load has to
    // fall between the two.
    StepFrames(12);  // 0.2 s
    EXPECT_TRUE(game->StandaloneMission) << "not yet";
    StepFrames(12);
    EXPECT_FALSE(game->StandaloneMission);
    EXPECT_FALSE(game->EnemyAutoSpawn);
    EXPECT_EQ(game->Difficulty, difficulty);
    EXPECT_EQ(game->CurrentLevel(), level);
    // A cleared result reads FAIL, not NONE, so a mission that never reports an outcome counts as
    // failed.
    EXPECT_EQ(game->MissionResultData.Result, ResultType::FAIL) << "the level load clears the result";
}

TEST_F(CityResultChainTest, AFailedMissionKeepsItsSiteAndTheOffers) {
    BootCity();
    const std::vector<int> before = OfferSlots();
    const int uid = AcceptFirstOffer();
    const int money = game->PlayerPersistentInfo().PlayerData.Params.Money;
    // Clearing first removes any figures left from before; the outcome is then set as a mission
    // would leave it.
    game->MissionResultData.Clear();
    game->MissionResultData.Result = ResultType::FAIL;
    Revisit();
    EXPECT_EQ(OfferSlots(), before) << "the same offers on the same slots";
    // The site stays on the map but is no longer the active one, so another offer can be chosen.
    EXPECT_EQ(manager->activeIcon(), nullptr);
    EXPECT_EQ(game->MissionResultData.Result, ResultType::NONE);
    EXPECT_FALSE(manager->Input()->m_Disabled);
    // A lower bound: a failed mission may pay something or nothing, but it must not cost money.
    EXPECT_GE(game->PlayerPersistentInfo().PlayerData.Params.Money, money);
    EXPECT_EQ(game->PlayerPersistentInfo().totalMissionsPlayed(), 0);
    EXPECT_NE(std::find(OfferSlots().begin(), OfferSlots().end(), uid), OfferSlots().end());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(CityResultChainTest, ASucceededStoryMissionIsPaidCountedAndItsSiteReplaced) {
    BootCity();
    // The reference is used again after Revisit, so the test relies on the record outliving the
    // city's controller.
    game::PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    const int chapter = record.storyId();
    const game::CitySiteIcon* site = manager->siteManager()->SpawnedIcons().front().Get();
    ASSERT_EQ(site->missionInfo()->story(), game::MissionFlowData::StoryBound::Story)
        << "story offers come first";
    const int uid = AcceptFirstOffer();
    const int money = record.PlayerData.Params.Money;
    game->MissionResultData.Clear();
    game->MissionResultData.Result = ResultType::SUCCESS;
    game->MissionResultData.KilledZombies = 20;
    game->MissionResultData.MissionTime = 120.f;
    Revisit();
    EXPECT_GT(record.PlayerData.Params.Money, money) << "paid out";
    EXPECT_EQ(record.totalMissionsPlayed(), 1);
    EXPECT_EQ(record.storyId(), chapter);
    // One story success moves the chapter's progress to 1, which is not enough to leave the
    // chapter.
    EXPECT_EQ(record.chapterProgress(), 1);
    EXPECT_EQ(manager->activeIcon(), nullptr);
    EXPECT_EQ(OfferSlots().size(), 5u) << "the map is filled again";
    EXPECT_EQ(game->MissionResultData.Result, ResultType::NONE);
    EXPECT_FALSE(manager->Input()->m_Disabled);
    // The next visit with no mission shows what was saved at the chain's end.
    const std::vector<int> after = OfferSlots();
    // The result is NONE now, so no chain runs. Equal slots show that the save came after the new
    // offers were placed; an earlier save would have lost them.
    Revisit();
    EXPECT_EQ(OfferSlots(), after);
    (void)uid;
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(CityResultChainTest, WithTheSimulateSwitchAcceptingShowsAMadeUpResultAndLoadsNoLevel) {
    BootCity();
    game->SimulateFPSMissions = true;
    // The counter is static and would carry over from other tests. From 0, the made-up results run
    // success, success, fail.
    CityManager::tmpCounter = 0;
    std::vector<bool> kept;
    for (int mission = 0; mission < 3; ++mission) {
        game::CitySiteIcon* site = manager->siteManager()->SpawnedIcons().front().Get();
        // The Ref turns false once its icon is destroyed, which a raw pointer could not show.
        const engine::Ref<game::CitySiteIcon> ref(site);
        manager->OnClickIcon(site);
        manager->MissionStartAccept();
        EXPECT_EQ(game->MissionResultData.Result, ResultType::NONE) << "the chain ran to its end";
        EXPECT_FALSE(manager->Input()->m_Disabled);
        Step();  // a removed site goes at the end of the frame
        kept.push_back(static_cast<bool>(ref));
    }
    EXPECT_EQ(kept, (std::vector<bool>{false, false, true})) << "success, success, fail";
    EXPECT_EQ(game->CurrentLevel(), "") << "no level load";
    // The two successes count as played and the failure does not.
    EXPECT_EQ(game->PlayerPersistentInfo().totalMissionsPlayed(), 2);
    game->SimulateFPSMissions = false;
}

TEST_F(CityResultChainTest, AResultWithoutItsSiteIsDroppedAndTheMapGoesOn) {
    BootCity();
    game->SaveProgress = false;  // the accept's save does not happen: no active site is stored
    AcceptFirstOffer();
    // Saving is switched back on before the visit, so the missing active site is the one thing out
    // of order.
    game->SaveProgress = true;
    game->MissionResultData.Clear();
    game->MissionResultData.Result = ResultType::SUCCESS;
    Revisit();
    // The result is cleared even though it could not be shown; left in place, it would come up
    // again on the next visit.
    EXPECT_EQ(game->MissionResultData.Result, ResultType::NONE);
    EXPECT_FALSE(manager->Input()->m_Disabled);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "CityManager::ShowMissionResult()"), 1) << log.Text();
}

TEST_F(CityResultChainTest, TheCitysManagersAreDroppedAtASceneChange) {
    BootCity();
    ASSERT_EQ(CityManager::Instance(), manager);
    ASSERT_EQ(game::Casino::Instance(), casino);
    ASSERT_EQ(game::EUIManager::Instance(), root);
    // The asserts above show that the pointers were set, so the nulls below are the work of this
    // call.
    game::Game::ClearInstances();
    EXPECT_EQ(CityManager::Instance(), nullptr);
    EXPECT_EQ(game::Casino::Instance(), nullptr);
    EXPECT_EQ(game::EUIManager::Instance(), nullptr);
    EXPECT_EQ(game::StatusBar::Instance(), nullptr);
}

}  // namespace
