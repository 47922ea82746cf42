/*
 * Describes the stored fields of the mission templates, finds templates by uid and carries their
 * use counts through saved data. Save and Load are a pair over numbered keys: Save writes a run
 * without gaps, and Load reads until the first missing number. The templates live by value in
 * m_Data, so a pointer or reference handed out holds only until the table grows or is reordered.
 */
#include "game/city/MissionFlowData.h"

#include <algorithm>

#include "game/core/IDataFile.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

using Mission = MissionFlowData::Mission;
using Difficulty = MissionFlowData::Difficulty;
using StoryBound = MissionFlowData::StoryBound;

const EnumType<Difficulty> s_difficulty("MissionFlowData.Difficulty", {{"Easy", Difficulty::Easy},
                                                                       {"Normal", Difficulty::Normal},
                                                                       {"Hard", Difficulty::Hard}});

const EnumType<StoryBound> s_storyBound("MissionFlowData.StoryBound",
                                        {{"Story", StoryBound::Story},
                                         {"Dependent", StoryBound::Dependent},
                                         {"None", StoryBound::None},
                                         {"ChopperMission", StoryBound::ChopperMission},
                                         {"DailyReward", StoryBound::DailyReward}});

const auto s_mission = RecordType<Mission>("MissionFlowData.Mission")
                           .Field("storyId", &Mission::storyId)
                           .Field("missionType", &Mission::missionType)
                           .Field("missionSubtype", &Mission::missionSubtype)
                           .Field("storyBound", &Mission::storyBound)
                           .Field("unique", &Mission::unique)
                           .Field("levels", &Mission::levels)
                           .Field("specialIcon", &Mission::specialIcon)
                           .Field("texts", &Mission::texts)
                           .Field("difficulty", &Mission::difficulty)
                           .Field("specialSlot", &Mission::specialSlot)
                           .Field("specialBonus", &Mission::specialBonus)
                           .Field("specialZombies", &Mission::specialZombies)
                           .Field("m_UID", &Mission::m_UID);

const auto s_type = ComponentType<MissionFlowData>("MissionFlowData")
                        .Field("m_Data", &MissionFlowData::m_Data)
                        .Field("m_UIDGenerator", &MissionFlowData::m_UIDGenerator);

}  // namespace

Mission* MissionFlowData::GetMission(int uid) {
    for (Mission& mission : m_Data)
        if (mission.m_UID == uid) return &mission;
    return nullptr;
}

const Mission* MissionFlowData::GetMission(int uid) const {
    // The other overload only reads the table, so casting const away here modifies nothing.
    return const_cast<MissionFlowData*>(this)->GetMission(uid);
}

void MissionFlowData::Save(IDataFile& file, int storyId) const {
    // Counts written entries, not table positions: if only the first and fourth templates pass the
    // filter, they get n = 1 and n = 2. A gap would end the loop in Load early.
    int n = 1;
    for (const Mission& mission : m_Data) {
        // Counts left out here, such as those of templates that are not unique, are 0 after the
        // next Load.
        if (mission.storyId != storyId || mission.m_Used <= 0 || !mission.unique) continue;
        file.SetInt("MissionFlowDataUid" + std::to_string(n), mission.m_UID);
        file.SetInt("MissionFlowData" + std::to_string(n), mission.m_Used);
        ++n;
    }
}

void MissionFlowData::Load(const IDataFile& file) {
    // Templates absent from the document must not keep counts from the city played before.
    for (Mission& mission : m_Data) mission.m_Used = 0;
    for (int n = 1; file.KeyExists("MissionFlowData" + std::to_string(n)); ++n) {
        const int uid = file.GetInt("MissionFlowDataUid" + std::to_string(n), 0);
        Mission* mission = GetMission(uid);
        if (mission == nullptr) {
            Log::Warning(E_LogGroup::Quill, "Can't find mission with loaded uid: " + std::to_string(uid));
            // The loop still advances n, so one unknown uid does not end the reading.
            continue;
        }
        mission->m_Used = file.GetInt("MissionFlowData" + std::to_string(n), 0);
    }
}

Mission& MissionFlowData::CreateNewMission() {
    // The reference holds until the next template is added, because the vector may then move its
    // elements.
    Mission& mission = m_Data.emplace_back();
    // The generator holds the next free uid: at 7, the new template gets 7 and the generator
    // becomes 8.
    mission.m_UID = m_UIDGenerator++;
    Log::Info(E_LogGroup::Quill, "New mission UID: " + std::to_string(mission.m_UID));
    return mission;
}

void MissionFlowData::Sort() {
    // A stable sort keeps the stored order of templates with equal keys; the generator breaks ties
    // by that order, so it must not be shuffled.
    std::stable_sort(m_Data.begin(), m_Data.end(), [](const Mission& a, const Mission& b) {
        if (a.storyId != b.storyId) return a.storyId < b.storyId;
        return static_cast<int>(a.storyBound) < static_cast<int>(b.storyBound);
    });
}

}  // namespace game
