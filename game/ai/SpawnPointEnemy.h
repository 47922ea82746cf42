#pragma once
// A place where the spawn manager may bring in an enemy; its transform gives position and facing.
// Only the listed kinds may spawn there (every kind when the list is empty); with m_CheckVisibility
// the point is not used while the player sees it.
//
// Level data: {"type": "SpawnPointEnemy", "fields": {"m_AllowedTypes": ["Walker1"],
// "m_CheckVisibility": true}} below a SpawnZone.

#include <vector>

#include "game/ai/E_AgentType.h"
#include "game/ai/SpawnPoint.h"

namespace game {

class SpawnPointEnemy : public SpawnPoint {
public:
    std::vector<E_AgentType> m_AllowedTypes;
    bool m_CheckVisibility = false;
};

}  // namespace game
