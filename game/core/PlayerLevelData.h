#pragma once
// The player level table of the gameplay template "Player/GameplayData": one row per player rank
// with the experience at which the rank begins and the economy and enemy-strength values of a
// mission played at that rank. The rank rules of the player's record need rows for every rank from
// 1 up, the first beginning at 0 experience.

#include <vector>

#include "game/combat/E_WeaponID.h"
#include "game/foundation/Engine.h"

namespace game {

class PlayerLevelData : public Component {
public:
    // One rank; the values are set on the template.
    struct PlayerLevelInfo {
        int playerLevel = 1;  // the rank of the row
        int playerXp = 0;     // experience at which the rank begins
        E_WeaponID recommendedWeapon = static_cast<E_WeaponID>(0);
        int xpPerZombie = 0;        // experience per zombie killed
        int xpMissionBonus = 0;     // experience for completing a mission
        int moneyPerZombie = 0;     // money per zombie killed (one money bag)
        int moneyMissionBonus = 0;  // money for completing a mission
        int enemyHealth = 100;      // base enemy health
        int enemyAttack = 25;       // base enemy attack

        // Money per carnage, per head shot off and per limb shot off, the same at every rank.
        static constexpr int moneyPerCarnage = 10;
        static constexpr int moneyPerHead = 10;
        static constexpr int moneyPerLimb = 5;
    };

    // Sorts the rows (the template may list them in any order).
    void Start() override;

    // Orders the rows by playerLevel, ascending; rows of equal level keep their order.
    void Sort();

    // The first row of that rank; null, with the error "PlayerLevelData: Can't find record for
    // difficulty: <level>" logged, when there is none.
    const PlayerLevelInfo* GetInfo(int playerLevel) const;
    // The first row, in list order, whose threshold is at most `playerXp` and, unless it is the last
    // row, whose successor's threshold is above it: on a sorted table, the rank of that experience.
    // Null, with the error "PlayerLevelData: Can't find record for playerXP: <xp>" logged, below the
    // first threshold.
    const PlayerLevelInfo* GetInfoByPlayerXp(int playerXp) const;
    int GetRankCount() const { return static_cast<int>(m_Data.size()); }
    const std::vector<PlayerLevelInfo>& data() const { return m_Data; }

    std::vector<PlayerLevelInfo> m_Data;  // set on the template
};

}  // namespace game
