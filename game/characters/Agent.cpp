/*
 * Registers the agent component's field and method by name and fills its component caches.
 */
#include "game/characters/Agent.h"

namespace game {

const ComponentType<Agent> Agent::s_type = ComponentType<Agent>("Agent")
                                               .Field("AgentType", &Agent::m_AgentType)
                                               .Method("Initialize", &Agent::Initialize);

// GetAnimation has no fallback, so it yields null until this has run.
void Agent::Initialize() {
    m_Animation = Owner().GetComponent<Animation>();
    m_Audio = Owner().GetComponent<AudioSource>();
}

}  // namespace game
