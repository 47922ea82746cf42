#pragma once
// The city's table of mission templates, a component of the template "City/CityGameplayData"
// (CityGameplayData). The generator (MissionManager) picks templates from it in stored order; the
// templates' use counts are the only values that change at run time.

#include <cstdint>
#include <string>
#include <vector>

#include "game/city/E_MissionType.h"
#include "game/city/MissionTexts.h"
#include "game/city/SpecialReward.h"
#include "game/foundation/Engine.h"

namespace game {

class IDataFile;

class MissionFlowData : public Component {
public:
    // The difficulty of a mission: scales the enemies and the money (GameplayData).
    enum class Difficulty : int32_t {
        Easy = 0,
        Normal = 1,
        Hard = 2,
    };

    // How a template belongs to the story.
    enum class StoryBound : int32_t {
        Story = 0,           // a story mission of its chapter
        Dependent = 1,       // generated once the chapter's missions are done while it asks for a rank
        None = 2,            // an ordinary generated mission of its chapter
        ChopperMission = 3,  // a helicopter visit's mission (never offered)
        DailyReward = 4,     // the bonus mission after the daily reward
    };

    // One template, fields in stored order.
    struct Mission {
        int storyId = 0;  // the chapter the template belongs to
        E_MissionType missionType = E_MissionType::KillZombies;
        std::string missionSubtype;  // the level's variant of the mission type
        StoryBound storyBound = StoryBound::None;
        bool unique = false;              // a story template offered once per chapter
        std::vector<std::string> levels;  // empty: any level open at the story id
        std::string specialIcon;          // the site icon's part "icon" + this, when not empty
        std::vector<MissionTexts> texts;  // empty: the generated texts of the mission type
        Difficulty difficulty = Difficulty::Normal;  // of the template's story offers
        std::string specialSlot;                     // the map slot asked for; empty for any
        SpecialReward::Type specialBonus = SpecialReward::Type::None;
        std::vector<std::string> specialZombies;  // kept with the template; unused
        int m_UID = 0;                            // identity in saved data, unique in the table
        int m_Used = 0;  // offers of this template placed on the map; not part of the template data

        int uid() const { return m_UID; }
        int used() const { return m_Used; }
        void set_used(int count) { m_Used = count; }
    };

    // The first template in table order with that uid; null when none has it.
    Mission* GetMission(int uid);
    const Mission* GetMission(int uid) const;
    std::vector<Mission>& data() { return m_Data; }
    const std::vector<Mission>& data() const { return m_Data; }

    // The use counts in the city document: for every template of `storyId` (the player's chapter)
    // that is unique and used, "MissionFlowDataUid" + n and "MissionFlowData" + n, n from 1.
    void Save(IDataFile& file, int storyId) const;
    // Every use count becomes 0, then the saved counts are put back by uid; a uid no template has
    // is logged as a warning and skipped.
    void Load(const IDataFile& file);

    // Editor tooling: a template with the next uid; and the order by storyId, then storyBound.
    Mission& CreateNewMission();
    void Sort();

    std::vector<Mission> m_Data;
    int m_UIDGenerator = 0;
};

}  // namespace game
