// The shipped city and a mission, three times there and back, headless: the city boots with its
// offers, a tap and an accept load the offer's level through Game::LoadLevel, the mission ends and
// the game returns to the city, whose next controller finds the same offers on the same slots (a
// failed mission keeps its site) and, once its debriefing is closed, the map unlocked.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "game/city/CityGameplayData.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/CitySiteManager.h"
#include "game/city/MissionFlowData.h"
#include "game/city/MissionGraphicData.h"
#include "game/city/MissionResultDialog.h"
#include "game/city/MissionStartDialog.h"
#include "game/city/StoryFlowData.h"
#include "game/core/Mission.h"
#include "game/gui/EUIManager.h"
#include "engine/ui/Button.h"

namespace {

using game::CityManager;

constexpr float kFrame = 1.f / 30.f;  // seconds
constexpr int kMaxFrames = 30 * 90;   // 90 s of game time for a scene change or a mission's end

// What identifies an offer on the map: its slot, level, preview, difficulty and caption.
using OfferKey = std::tuple<int, std::string, std::string, int, int>;

class CityRoundTripTest : public test::CityTest {
protected:
    // The controller of the loaded city once its late initialisation has run; null before.
    static CityManager* ReadyCity() {
        CityManager* city = CityManager::Instance();
        return city != nullptr && city->guiInitialized() ? city : nullptr;
    }

    // Steps until `done` holds; false when it does not within kMaxFrames.
    template <class Condition>
    bool StepUntil(Condition done) {
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            if (done()) return true;
            Step(kFrame);
        }
        return done();
    }

    static std::vector<OfferKey> Offers() {
        std::vector<OfferKey> offers;
        const CityManager* city = CityManager::Instance();
        if (city == nullptr || city->siteManager() == nullptr) return offers;
        for (const engine::Ref<game::CitySiteIcon>& icon : city->siteManager()->SpawnedIcons()) {
            const game::CityMissionInfo* offer = icon ? icon->missionInfo() : nullptr;
            if (offer == nullptr || offer->slot() == nullptr) continue;
            offers.emplace_back(offer->slot()->m_UID, offer->level(), offer->levelPreview(),
                                static_cast<int>(offer->difficulty()), offer->caption());
        }
        return offers;
    }
};

TEST_F(CityRoundTripTest, ThreeTripsToAMissionAndBackKeepTheOffersOnTheirSlots) {
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow(game::Game::MainLevel)) << log.Text();
    ASSERT_TRUE(StepUntil([] { return ReadyCity() != nullptr; })) << log.Text();
    // The very first start: the story begins with the first chapter's briefing; its close places
    // the chapter's offers.
    ASSERT_TRUE(CloseStoryBriefing());
    Step(kFrame);
    const std::vector<OfferKey> offers = Offers();
    ASSERT_FALSE(offers.empty()) << log.Text();
    const game::MissionFlowData* templates = game::CityGameplayData::Instance().missionFlowData();
    ASSERT_NE(templates, nullptr);

    for (int trip = 0; trip < 3; ++trip) {
        SCOPED_TRACE(trip);
        CityManager* city = ReadyCity();
        ASSERT_NE(city, nullptr);
        game::CitySiteIcon* site = city->siteManager()->SpawnedIcons().front().Get();
        ASSERT_NE(site, nullptr);
        const std::string level = site->missionInfo()->level();
        city->OnClickIcon(site);
        ASSERT_EQ(city->activeIcon(), site);
        // The tap opens the offer's briefing; its accept button starts the mission.
        Step(kFrame);
        auto* briefing = dynamic_cast<game::MissionStartDialog*>(game::EUIManager::Instance()->MissionStartDialog.Get());
        ASSERT_NE(briefing, nullptr);
        ASSERT_TRUE(briefing->isVisible());
        briefing->AcceptBtn->Press();

        ASSERT_TRUE(StepUntil([&] {
            return engine::SceneLoader::LoadedLevelName() == level && game::Mission::Instance() != nullptr;
        })) << log.Text();
        EXPECT_EQ(CityManager::Instance(), nullptr) << "the city's controller went with its scene";
        StepFrames(30, kFrame);
        game::Mission::Instance()->EndOfMission(false, nullptr);

        ASSERT_TRUE(StepUntil([] {
            return engine::SceneLoader::LoadedLevelName() == game::Game::MainLevel && ReadyCity() != nullptr;
        })) << log.Text();
        Step(kFrame);
        // The debriefing of the failed mission is in front; its close pays out and ends the chain.
        auto* debriefing =
            dynamic_cast<game::MissionResultDialog*>(game::EUIManager::Instance()->MissionResultDialog.Get());
        ASSERT_NE(debriefing, nullptr);
        ASSERT_TRUE(debriefing->isVisible());
        EXPECT_TRUE(ReadyCity()->Input()->m_Disabled) << "the map is locked under the debriefing";
        debriefing->CloseButton->Press();
        Step(kFrame);
        EXPECT_FALSE(debriefing->isVisible());
        EXPECT_EQ(Offers(), offers) << "the same offers on the same slots";
        EXPECT_EQ(ReadyCity()->activeIcon(), nullptr);
        EXPECT_FALSE(ReadyCity()->Input()->m_Disabled);
        EXPECT_EQ(game::Game::Instance()->MissionResultData.Result, game::MissionResult::Type::NONE);
        EXPECT_EQ(game::CityGameplayData::Instance().missionFlowData(), templates)
            << "the mission tables live for the run";
        EXPECT_EQ(game::Game::Instance()->PlayerPersistentInfo().totalMissionsPlayed(), 0)
            << "a failed mission is not counted as played";
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // A restart of the game on the same preferences shows the same map, read from the document (a
    // later clock would place other offers on other slots).
    Restart();
    engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kWallClock + 86'400 + 4321));
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow(game::Game::MainLevel)) << log.Text();
    ASSERT_TRUE(StepUntil([] { return ReadyCity() != nullptr; })) << log.Text();
    Step(kFrame);
    EXPECT_EQ(Offers(), offers);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
