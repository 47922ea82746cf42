/*
 * Holds the agent a sensor reports on; derived sensors reach it through Owner().
 */
#include "game/ai/SensorBase.h"

#include "game/characters/AgentHuman.h"

namespace game {

SensorBase::SensorBase(AgentHuman* owner) : m_Owner(owner) {}

AgentHuman* SensorBase::Owner() const {
    return m_Owner.Get();
}

}  // namespace game
