#pragma once
// The city's tests: the shipped data folder, in-memory preferences, a fixed wall clock (so the
// city's clock-seeded random sources repeat), a fresh city template per test, and small tables
// built in the test for the generator.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/core/Time.h"
#include "game/city/CityGameplayData.h"
#include "game/city/MissionFlowData.h"
#include "game/city/MissionGraphicData.h"
#include "game/city/MissionManager.h"
#include "game/city/StoryChapter.h"
#include "game/city/StoryFlowData.h"
#include "engine/ui/Button.h"
#include "game/gui/EUIManager.h"
#include "game/gui/ScreenManager.h"
#include "game/core/CoreFixture.h"
#include "game/foundation/Log.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace test {

class CityTest : public CoreTest {
protected:
    using Mission = game::MissionFlowData::Mission;
    using StoryBound = game::MissionFlowData::StoryBound;
    using Difficulty = game::MissionFlowData::Difficulty;
    using Story = game::StoryFlowData::Story;
    using Level = game::MissionGraphicData::Info;

    static constexpr int64_t kWallClock = 1'798'675'200;  // 2027-01-01 00:00:00 UTC

    CityTest() {
        engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kWallClock));
        game::CityGameplayData::Reset();
        game::TextDatabase::DestroyInstance();
        game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true);  // the game's warnings too
    }
    ~CityTest() override {
        game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false);
        game::CityGameplayData::Reset();
        game::TextDatabase::DestroyInstance();
        engine::Time::SetWallClock(nullptr);
    }

    // Loads the shipped city for a player whose story has begun: once the game has read its stored
    // record (a new player's, in no chapter yet) the record is put in chapter 1, before the city's
    // late initialisation, so no first chapter's briefing covers the map.
    bool LoadStartedCity() {
        if (!engine::SceneLoader::LoadSceneNow("City")) return false;
        Step();
        if (game::Game* made = game::Game::Instance())
            if (made->PlayerPersistentInfo().storyId() == 0) made->PlayerPersistentInfo().PlayerData.Params.m_StoryId = 1;
        return true;
    }

    // Closes the chapter briefing when it is the city's screen in front (as a new player's story
    // begins); true when it was.
    static bool CloseStoryBriefing() {
        game::EUIManager* root = game::EUIManager::Instance();
        game::ScreenManager* screens = root != nullptr ? root->GetScreenManager() : nullptr;
        auto* briefing = screens != nullptr ? dynamic_cast<game::StoryChapter*>(screens->activeScreen()) : nullptr;
        if (briefing == nullptr || briefing->CloseButton.IsNull()) return false;
        briefing->CloseButton->Press();
        return true;
    }

    // A game object with its player record in `chapter` with `progress` chapter missions done.
    game::Game& MakeGame(int chapter = 1, int progress = 0) {
        game::Game& made = engine::SceneObject::Create("Game").AddComponent<game::Game>();
        made.PlayerPersistentInfo().PlayerData.Params.m_StoryId = chapter;
        made.PlayerPersistentInfo().PlayerData.Params.m_ChapterProgress = progress;
        return made;
    }

    // Three empty tables on one object; filled by the test.
    struct Tables {
        game::MissionFlowData* missions;
        game::MissionGraphicData* levels;
        game::StoryFlowData* stories;
    };
    Tables MakeTables() {
        engine::SceneObject& holder = engine::SceneObject::Create("Tables");
        return {&holder.AddComponent<game::MissionFlowData>(), &holder.AddComponent<game::MissionGraphicData>(),
                &holder.AddComponent<game::StoryFlowData>()};
    }

    static Mission MakeMission(int uid, int storyId, game::E_MissionType type, StoryBound bound,
                               std::vector<std::string> levels = {}, bool unique = false) {
        Mission mission;
        mission.m_UID = uid;
        mission.storyId = storyId;
        mission.missionType = type;
        mission.storyBound = bound;
        mission.levels = std::move(levels);
        mission.unique = unique;
        return mission;
    }

    // A text look-up holding the generated caption ids given (and their four companions).
    static game::MissionManager::TextExists Captions(std::set<int> captions) {
        return [captions](int id) { return captions.count(id) != 0; };
    }
    // The first `perType` generated caption ids of every mission type.
    static std::set<int> GeneratedCaptions(int perType) {
        std::set<int> ids;
        for (int type = 0; type < 4; ++type)
            for (int k = 0; k < perType; ++k) ids.insert(game::MissionManager::kGeneratedTextBase + 1000 * type + 10 * k);
        return ids;
    }
};

}  // namespace test
