#pragma once
// The generator of the city map's mission offers. Asked for an offer, it takes the first template
// that fits the player's chapter and the kind of offer and whose mission type weighs least in the
// type history, then draws a level and a text set that are not in their histories where it can,
// and records type, caption and level in three short histories (oldest first). The template choice
// is not random; levels and texts are drawn from random sources seeded from the wall clock.
//
// One generator per city visit, owned by the city controller; the tables belong to
// CityGameplayData and outlive it. Without a table (a damaged template, logged there) the
// generator offers nothing and says nothing more.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/city/E_MissionType.h"
#include "game/city/MissionFlowData.h"
#include "game/city/MissionGraphicData.h"
#include "game/city/MissionTexts.h"
#include "game/city/StoryFlowData.h"
#include "game/foundation/Engine.h"

namespace game {

class CityMissionInfo;
class IDataFile;

class MissionManager {
public:
    using Difficulty = MissionFlowData::Difficulty;
    using StoryBound = MissionFlowData::StoryBound;

    static constexpr int MaxMissionTypeHistorySize = 6;
    static constexpr int MaxTextHistorySize = 6;
    static constexpr int MaxLevelHistorySize = 5;
    static constexpr int RandomIterations = 10;  // draws at most for a level and for a text set
    // Generated text sets: caption = base + 1000 * type + 10 * k, then objective +2, description
    // +4, success +6, fail +8, for k = 0, 1, ... while the text table holds the caption.
    static constexpr int kGeneratedTextBase = 1051000;
    static constexpr int kGeneratedChopperTextBase = 1061000;

    struct MissionTypeHistory {
        E_MissionType m_MissionType = E_MissionType::KillZombies;
        int m_ActuallyOnMap = 1;  // 1 while the offer is on the map, 0 once it left
    };

    // One generated (or loaded) offer. `mission` points into the template table, which owns it;
    // null for a loaded offer whose template uid no template has.
    struct MissionData {
        MissionFlowData::Mission* mission = nullptr;
        std::string level;
        std::string levelPreview;  // empty when the level has no previews
        MissionTexts texts;
        Difficulty difficulty = Difficulty::Normal;
    };

    // Whether the text table holds an id.
    using TextExists = std::function<bool(int id)>;

    // Empty histories; the text source seeded from the wall clock (MissionGraphicData::ClockSeed).
    MissionManager();

    // Takes the tables of CityGameplayData::Instance() and builds the generated text sets from the
    // loaded text database.
    void Init();
    // The same with given tables (any may be null) and text look-up.
    void Init(MissionFlowData* missions, MissionGraphicData* levels, StoryFlowData* stories, TextExists textExists);

    // An ordinary offer: a story offer of chapter `storyId` when `story`, else a generated one.
    // Null when no template qualifies or its type has no texts (logged).
    std::unique_ptr<MissionData> GenerateMission(int storyId, bool story, Difficulty nonstoryDifficulty);
    // An offer from the templates bound DailyReward / ChopperMission, whatever their story id.
    std::unique_ptr<MissionData> GenerateDailyRewardMission(int storyId, bool story, Difficulty nonstoryDifficulty);
    std::unique_ptr<MissionData> GenerateChopperMission(int storyId, bool story, Difficulty nonstoryDifficulty);

    // The chapter of that id, or null.
    const StoryFlowData::Story* GetStoryChapterInfo(int storyId) const;
    int GetNumOfRequiredMissions(int storyId) const;

    // The oldest type entry of the offer's type still on the map is marked off the map and moved to
    // the oldest end; nothing when there is none (or no offer).
    void MissionRemovedFromActiveList(const CityMissionInfo* offer);
    void MissionRemovedFromActiveList(E_MissionType type);

    // The three histories and the use counts of the player's chapter, into the city document.
    void Save(IDataFile& file) const;
    // Replaces the histories and the use counts with the document's. A history longer than its
    // cap (a damaged or edited document) keeps its newest entries.
    void Load(const IDataFile& file);

    // One offer under a key prefix: "MissionUID", "Level", "LevelPreview", "Difficulty" and the
    // five text ids. Loading looks the template up by uid (null when none has it) and gives the
    // offer texts of its own; it does not touch the histories or the use counts.
    void SaveMissionData(const MissionData& data, IDataFile& file, const std::string& keyPrefix) const;
    void LoadMissionData(MissionData& data, const IDataFile& file, const std::string& keyPrefix) const;

    // Scores: a type weighs 3 per history entry on the map and 1 per entry off it; a level or a
    // caption scores its 1-based position from the oldest end, 0 when absent.
    int MissionTypeScore(E_MissionType type) const;
    int LevelScore(const std::string& level) const;
    int TextScore(int caption) const;

    const std::vector<MissionTypeHistory>& missionTypeHistory() const { return m_MissionTypeHistory; }
    const std::vector<int>& textHistory() const { return m_TextHistory; }
    const std::vector<std::string>& levelHistory() const { return m_LevelHistory; }
    const std::vector<MissionTexts>& generatedTexts(E_MissionType type) const;
    const std::vector<MissionTexts>& generatedChopperTexts(E_MissionType type) const;

    MissionFlowData* missionData() const { return m_MissionData.Get(); }
    MissionGraphicData* levelData() const { return m_LevelData.Get(); }
    StoryFlowData* storyData() const { return m_StoryData.Get(); }
    // Restarts the text source from a seed.
    void SeedTexts(uint32_t seed) { m_RandomText.Seed(seed); }

private:
    std::unique_ptr<MissionData> Generate(StoryBound kind, int storyId, bool story, Difficulty nonstoryDifficulty);
    bool Qualifies(const MissionFlowData::Mission& mission, StoryBound kind, int storyId, bool story,
                   int chapterProgress, const StoryFlowData::Story* chapter) const;

    std::vector<MissionFlowData::Mission*> availableMissions;
    std::array<std::vector<MissionTexts>, 4> m_GeneratedTexts;
    std::array<std::vector<MissionTexts>, 4> m_GeneratedChopperTexts;
    Ref<MissionGraphicData> m_LevelData;
    Ref<MissionFlowData> m_MissionData;
    Ref<StoryFlowData> m_StoryData;
    std::vector<MissionTypeHistory> m_MissionTypeHistory;
    std::vector<int> m_TextHistory;
    std::vector<std::string> m_LevelHistory;
    RandomGenerator m_RandomText;
};

}  // namespace game
