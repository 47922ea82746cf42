/*
 * Registers the rank table's fields and answers lookups by rank or by experience. Start() sorts
 * the rows; GetInfo() works in any order, but GetInfoByPlayerXp() compares neighbours and needs
 * thresholds that rise with the rank. Both return pointers into m_Data, which sorting or resizing
 * the table makes stale.
 */
#include "game/core/PlayerLevelData.h"

#include <algorithm>
#include <string>

#include "game/foundation/Log.h"

namespace game {
namespace {

using Info = PlayerLevelData::PlayerLevelInfo;

const auto s_info = RecordType<Info>("PlayerLevelData.PlayerLevelInfo")
                        .Field("playerLevel", &Info::playerLevel)
                        .Field("playerXp", &Info::playerXp)
                        .Field("recommendedWeapon", &Info::recommendedWeapon)
                        .Field("xpPerZombie", &Info::xpPerZombie)
                        .Field("xpMissionBonus", &Info::xpMissionBonus)
                        .Field("moneyPerZombie", &Info::moneyPerZombie)
                        .Field("moneyMissionBonus", &Info::moneyMissionBonus)
                        .Field("enemyHealth", &Info::enemyHealth)
                        .Field("enemyAttack", &Info::enemyAttack);

const auto s_type =
    ComponentType<PlayerLevelData>("PlayerLevelData").Field("m_Data", &PlayerLevelData::m_Data);

}  // namespace

void PlayerLevelData::Start() {
    Sort();
}

void PlayerLevelData::Sort() {
    std::stable_sort(m_Data.begin(), m_Data.end(),
                     [](const Info& a, const Info& b) { return a.playerLevel < b.playerLevel; });
}

const PlayerLevelData::PlayerLevelInfo* PlayerLevelData::GetInfo(int playerLevel) const {
    for (const Info& info : m_Data)
        if (info.playerLevel == playerLevel) return &info;
    Log::Error(E_LogGroup::Quill,
               "PlayerLevelData: Can't find record for difficulty: " + std::to_string(playerLevel));
    return nullptr;
}

const PlayerLevelData::PlayerLevelInfo* PlayerLevelData::GetInfoByPlayerXp(int playerXp) const {
    // With thresholds 0, 100 and 250, an experience of 120 gives the second row, 250 the third,
    // and 900 the third too, since the last row has no upper bound. Of two neighbours with an
    // equal threshold the earlier never matches, as its range is empty.
    for (size_t i = 0; i < m_Data.size(); ++i) {
        const bool last = i + 1 == m_Data.size();
        if (playerXp >= m_Data[i].playerXp && (last || playerXp < m_Data[i + 1].playerXp)) return &m_Data[i];
    }
    Log::Error(E_LogGroup::Quill,
               "PlayerLevelData: Can't find record for playerXP: " + std::to_string(playerXp));
    return nullptr;
}

}  // namespace game
