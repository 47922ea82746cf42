// The story between missions on a small city built in the test: a chapter's last required mission
// goes debriefing, objective notice, the next chapter's briefing and its offers, then a save; a rank
// short of the chapter's shows the objective notice once and the next mission that brings the rank
// moves on; the promotion and special reward notices pay once, are saved and go on once; a missing
// chapter record and a reward that cannot be made leave the map unlocked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityStoryFixture.h"
#include "game/city/SpecialReward.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/ItemSettingsManager.h"

namespace {

using game::CityManager;
using test::CityStoryTest;
using ResultType = game::MissionResult::Type;
using Reward = game::SpecialReward::Type;

class CityStoryChainTest : public CityStoryTest {
protected:
    ~CityStoryChainTest() override { game::ItemSettingsManager::ResetInstance(); }

    game::PlayerPersistantInfo& Record() { return game->PlayerPersistentInfo(); }
    void SetRank(int rank) {
        Record().PlayerData.Params.Experience = game::PlayerPersistantInfo::GetPlayerMinExperienceForRank(rank);
    }
    // The first offer of `kind` made the active site.
    game::CitySiteIcon* Tap(StoryBound kind) {
        for (const engine::Ref<game::CitySiteIcon>& icon : manager->siteManager()->SpawnedIcons())
            if (icon && icon->missionInfo() && icon->missionInfo()->story() == kind) {
                manager->OnClickIcon(icon.Get());
                return icon.Get();
            }
        ADD_FAILURE() << "no offer of that kind on the map";
        return nullptr;
    }
    // The active site's mission won and paid out with `experience` and `bonus`, as the debriefing's
    // close does.
    void Win(int experience = 0, Reward bonus = Reward::None) {
        game->MissionResultData.Clear();
        game->MissionResultData.Result = ResultType::SUCCESS;
        game->MissionResultData.MissionTime = 100.f;
        manager->ArenaMission_ResultClose(0, experience, experience, static_cast<int>(bonus));
    }
    static game::PlayerPersistentInfoData SavedRecord() {
        game::PlayerPersistantInfo saved;
        saved.Load(*game::GameSaveLoadUtl::OpenReadPlayerData());
        return saved.PlayerData;
    }
    std::vector<int> OfferChapters() const {
        std::vector<int> chapters;
        for (const engine::Ref<game::CitySiteIcon>& icon : manager->siteManager()->SpawnedIcons())
            if (icon && icon->missionInfo()) chapters.push_back(icon->missionInfo()->storyID());
        return chapters;
    }
    static const std::string& Text(int id) { return game::TextDatabase::GetInstance()->Item(id); }
};

TEST_F(CityStoryChainTest, TheLastRequiredMissionLeadsThroughTheDebriefingAndTheObjectiveToTheNextChapter) {
    BootAt();
    Record().PlayerData.Params.m_ChapterProgress = 2;
    SetRank(2);
    Tap(StoryBound::Story);
    Win();
    ASSERT_EQ(Front(), story) << log.Text();
    EXPECT_TRUE(story->Debriefing);
    EXPECT_EQ(story->Content->GetText(), Text(4011013));
    EXPECT_TRUE(manager->Input()->m_Disabled);

    story->CloseButton->Press();
    ASSERT_EQ(Front(), objective);
    objective->FullScreenButton->Press();
    ASSERT_EQ(Front(), story);
    EXPECT_FALSE(story->Debriefing);
    EXPECT_EQ(story->Story.id, 2);
    EXPECT_EQ(Record().storyId(), 2);
    for (const int chapter : OfferChapters()) EXPECT_GT(chapter, 1) << "the old chapter's offers go";
    EXPECT_TRUE(manager->Input()->m_Disabled) << "locked while the briefing is up";

    story->CloseButton->Press();
    EXPECT_EQ(Front(), nullptr);
    EXPECT_FALSE(OfferChapters().empty()) << "the new chapter's offers";
    for (const int chapter : OfferChapters()) EXPECT_EQ(chapter, 2);
    EXPECT_FALSE(manager->Input()->m_Disabled);
    EXPECT_EQ(game->MissionResultData.Result, ResultType::NONE);
    EXPECT_EQ(SavedRecord().Params.m_StoryId, 2);
    EXPECT_EQ(SavedRecord().Params.m_ChapterProgress, 0);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(CityStoryChainTest, ARankShortOfTheChaptersShowsTheObjectiveOnceAndThePromotingMissionMovesOn) {
    BootAt();
    Record().PlayerData.Params.m_ChapterProgress = 2;
    SetRank(1);
    Tap(StoryBound::Story);
    Win();
    ASSERT_EQ(Front(), story);
    story->CloseButton->Press();
    ASSERT_EQ(Front(), objective);
    objective->FullScreenButton->Press();
    EXPECT_EQ(Front(), nullptr) << "the rank is short: the chapter waits";
    EXPECT_EQ(Record().storyId(), 1);
    EXPECT_FALSE(manager->Input()->m_Disabled);

    // The next mission brings rank 2: the promotion first (worth 1 gold, saved), then the next
    // chapter at once, without another objective notice.
    const int gold = Record().gold();
    Tap(StoryBound::None);
    Win(game::PlayerPersistantInfo::GetPlayerMinExperienceForRank(2));
    ASSERT_EQ(Front(), promotion);
    EXPECT_EQ(promotion->Info->GetText(), Text(1010250) + " 2 " + Text(1010251));
    promotion->FullScreenButton->Press();
    promotion->FullScreenButton->Press();  // a second tap changes nothing
    EXPECT_EQ(Record().gold(), gold + 1);
    EXPECT_EQ(SavedRecord().Params.Gold, gold + 1);
    ASSERT_EQ(Front(), story);
    EXPECT_EQ(story->Story.id, 2);
    story->CloseButton->Press();
    EXPECT_EQ(Front(), nullptr);
    EXPECT_EQ(Record().storyId(), 2);
    EXPECT_FALSE(manager->Input()->m_Disabled);
}

TEST_F(CityStoryChainTest, ThePromotionNoticeNamesTheRankAndMarksNewGoodsWhenAsked) {
    BootAt();
    SetRank(7);
    promotion->Show();
    for (const bool goods : {true, false}) {
        promotion->SetInfo(goods);
        EXPECT_EQ(promotion->Info->GetText(), Text(1010250) + " 7 " + Text(1010251));
        EXPECT_EQ(promotion->NewGoodsInShop->ActiveSelf(), goods);
    }
}

TEST_F(CityStoryChainTest, TheDailyRewardOpensFromChapterTwoShowsItsValuesAndIsTakenOnce) {
    BootAt(1);
    StepFrames(3);
    EXPECT_EQ(Front(), nullptr) << "never in chapter 1";
    Record().PlayerData.Params.m_StoryId = 2;
    // Taken yesterday, so the gold step stays where it is.
    Record().PlayerData.Params.LastBonusTime = game::PPIDateTime::Today().AddDays(-1);
    Record().PlayerData.Params.GoldForGoldMission = 5;
    ASSERT_TRUE(manager->CanShowDailyReward());
    StepFrames(2);
    ASSERT_EQ(Front(), daily) << log.Text();
    EXPECT_TRUE(manager->Input()->m_Disabled);
    EXPECT_EQ(daily->GoldValue->GetText(), "+5");
    EXPECT_EQ(daily->AreaValue->GetText(), "+3x");
    EXPECT_EQ(daily->ChipsValue->GetText(), "+3");
    const int chips = Record().PlayerData.Params.Tickets;
    daily->FullScreenButton->Press();
    daily->FullScreenButton->Press();  // a second tap takes nothing more
    StepFrames(3);
    EXPECT_EQ(Front(), nullptr) << "not due again today";
    EXPECT_EQ(Record().PlayerData.Params.Tickets, chips + 3);
    EXPECT_FALSE(manager->CanShowDailyReward());
    EXPECT_FALSE(manager->Input()->m_Disabled);
    EXPECT_EQ(SavedRecord().Params.Tickets, chips + 3);
}

TEST_F(CityStoryChainTest, TheNextCalendarDayOpensTheDailyRewardOnceWithChipsAndTheCasinosBetterChance) {
    BootAt(1);
    StepFrames(3);
    Record().PlayerData.Params.m_StoryId = 2;
    Record().PlayerData.Params.LastBonusTime = game::PPIDateTime::Today();  // taken today
    Record().PlayerData.Params.GoldForGoldMission = 5;
    StepFrames(2);
    ASSERT_EQ(Front(), nullptr);

    struct Case {
        const char* name;
        int64_t daysLater;
        int goldStep;  // shown on the notice
    };
    int64_t shift = 0;
    for (const Case& c : {Case{"the next day keeps the gold step", 1, 5},
                          Case{"a gap of two days resets it", 3, 1}}) {
        SCOPED_TRACE(c.name);
        shift += c.daysLater;
        engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kWallClock + shift * 86400));
        Step();  // the city sees the new day at its next frame
        ASSERT_EQ(Front(), daily) << log.Text();
        EXPECT_EQ(daily->GoldValue->GetText(), "+" + std::to_string(c.goldStep));
        const int chips = Record().numTickets();
        casino->m_DailyBonusActive = false;
        daily->FullScreenButton->Press();
        StepFrames(3);
        EXPECT_EQ(Front(), nullptr) << "once that day";
        EXPECT_EQ(Record().numTickets(), chips + 3);
        EXPECT_TRUE(casino->m_DailyBonusActive);
        EXPECT_FALSE(manager->CanShowDailyReward());
    }
}

TEST_F(CityStoryChainTest, ABunker2OfferPaysFifteenGoldOnceAndItsNoticeGoesOnOnce) {
    BootAt();
    const int gold = Record().gold();
    Tap(StoryBound::Story);
    Win(0, Reward::Bunker2);
    ASSERT_EQ(Front(), reward) << log.Text();
    EXPECT_EQ(reward->Amount->GetText(), "+ 15");
    EXPECT_EQ(reward->ItemName->GetText(), Text(1010145));
    EXPECT_EQ(Record().gold(), gold + 15);
    EXPECT_EQ(SavedRecord().Params.Gold, gold + 15) << "saved before the notice shows";
    EXPECT_EQ(Record().chapterProgress(), 0) << "the mission is counted after the notice";
    // The back button closes the notice as a tap does; later taps do nothing.
    PressBack();
    reward->FullScreenButton->Press();
    EXPECT_EQ(Front(), nullptr);
    EXPECT_EQ(Record().chapterProgress(), 1);
    EXPECT_EQ(Record().totalMissionsPlayed(), 1);
    EXPECT_EQ(Record().gold(), gold + 15);
    EXPECT_FALSE(manager->Input()->m_Disabled);
}

TEST_F(CityStoryChainTest, ARewardThatCannotBeMadeSkipsItsNoticeAndTheChainGoesOn) {
    BootAt();
    for (game::ItemSettings* item : game::ItemSettingsManager::Instance().GetAll()) item->DISABLED = true;
    const game::PPIInventoryList inventory = Record().InventoryList;
    Tap(StoryBound::Story);
    log.Clear();
    Win(0, Reward::Auto);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Can't find any item for special reward!"), 1) << log.Text();
    EXPECT_EQ(Front(), nullptr);
    EXPECT_EQ(Record().chapterProgress(), 1);
    EXPECT_EQ(Record().InventoryList.Items.size(), inventory.Items.size());
    EXPECT_FALSE(manager->Input()->m_Disabled);
}

TEST_F(CityStoryChainTest, AChapterMissingFromTheTableCountsAsOneWithoutRequirements) {
    struct Case {
        const char* name;
        int chapter;
        bool advance;  // NextStoryChapter from the chapter, else a won mission in it
    };
    const std::vector<Case> cases = {{"past the last chapter", 5, true}, {"a won mission", 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c == &cases.front()) {
            BootAt();
        } else {
            Record().PlayerData.Params.m_StoryId = 1;  // the new visit places chapter 1's offers
            Revisit();                                  // and logs a missing chapter again
            BuildNotices();
        }
        Record().PlayerData.Params.m_StoryId = c.chapter;
        log.Clear();
        if (c.advance) {
            manager->NextStoryChapter();
        } else {
            Tap(StoryBound::Story);
            Win();
            manager->NextStoryChapter();  // and the step after it reads the same missing record
        }
        EXPECT_EQ(Front(), nullptr);
        EXPECT_FALSE(manager->Input()->m_Disabled) << "the chain ends unlocked";
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no chapter"), 1) << log.Text();
        EXPECT_EQ(SavedRecord().Params.m_StoryId, Record().storyId()) << "and saved";
    }
}

}  // namespace
