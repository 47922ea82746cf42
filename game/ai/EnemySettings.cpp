/*
 * Registers the spawn tuning records under their field names and finds the record of a kind by a
 * linear search.
 */
#include "game/ai/EnemySettings.h"

#include <string>

namespace game {
namespace {

// Statics in one source file are initialised in the order they are written, so each record type is
// registered before the one that holds it: Prefab, then Info, then the component.
const auto s_prefab = RecordType<EnemySettings::Prefab>("EnemySettings.Prefab")
                          .Field("playerLevel", &EnemySettings::Prefab::playerLevel)
                          .Field("prefab", &EnemySettings::Prefab::prefab);

const auto s_info = RecordType<EnemySettings::Info>("EnemySettings.Info")
                        .Field("agentType", &EnemySettings::Info::agentType)
                        .Field("sincePlayerRank", &EnemySettings::Info::sincePlayerRank)
                        .Field("healthModif", &EnemySettings::Info::healthModif)
                        .Field("attackModif", &EnemySettings::Info::attackModif)
                        .Field("prefabs", &EnemySettings::Info::prefabs);

const auto s_type = ComponentType<EnemySettings>("EnemySettings").Field("m_Data", &EnemySettings::m_Data);

}  // namespace

const EnemySettings::Info* EnemySettings::GetEnemyInfo(E_AgentType type) const {
    // The result points into m_Data, so it is valid only while that vector is left unchanged;
    // callers must also expect null.
    for (const Info& info : m_Data)
        if (info.agentType == type) return &info;
    PlatformLog::Warning("Can't find enemy info: " + std::string(NameOf(type)));
    return nullptr;
}

}  // namespace game
