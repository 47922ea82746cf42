#pragma once
// Spawn tuning per zombie kind, a component of the gameplay template "Player/GameplayData": from
// which player rank a kind is spawned, how its health and attack are scaled, and which zombie
// templates it uses from which player level. Data only; never changed at run time.

#include <string>
#include <vector>

#include "game/ai/E_AgentType.h"
#include "game/foundation/Engine.h"

namespace game {

class EnemySettings : public Component {
public:
    struct Prefab {
        int playerLevel = 1;  // the player level from which this template is used
        std::string prefab;   // the name of the zombie's template object
    };

    struct Info {
        E_AgentType agentType = E_AgentType::ZombieSlow1;
        int sincePlayerRank = 0;   // the lowest player rank at which the kind is spawned
        float healthModif = 1.f;   // multiplies the kind's health
        float attackModif = 1.f;   // multiplies the kind's attack damage
        std::vector<Prefab> prefabs;
    };

    // The first record of that kind in list order; null, with the warning
    // "Can't find enemy info: <kind>", when there is none.
    const Info* GetEnemyInfo(E_AgentType type) const;

    const std::vector<Info>& data() const { return m_Data; }

    std::vector<Info> m_Data;  // set on the template
};

}  // namespace game
