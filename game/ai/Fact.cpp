/*
 * Ages a fact and stores its data, setting beside each written value a mark that IsSet reads.
 */
#include "game/ai/Fact.h"

#include <algorithm>

#include "game/characters/AgentHuman.h"

namespace game {

void Fact::Update() {
    // Only one of the two runs in a call. With Delay 0.1 the first update just brings it to 0;
    // with LiveTime 0.2 each later one takes 0.1 / 0.2 = 0.5 off the belief, which reaches 0 after
    // two.
    if (Delay > 0.f) {
        Delay = std::max(0.f, Delay - AgentHuman::AgentUpdateTime);
    } else if (Belief > 0.f) {
        Belief = std::max(0.f, Belief - AgentHuman::AgentUpdateTime / LiveTime);
    }
}

void Fact::Reset() {
    // The type and LiveTime keep their old values.
    Belief = 1.f;
    m_Position = Vector3();
    m_Direction = Vector3();
    m_Agent = nullptr;
    Deleted = false;
    Delay = 0.f;
    m_DataTypesSet.reset();
}

std::string Fact::ToString() const {
    std::string text = "Fact :  " + std::string(NameOf(m_Type));
    if (IsSet(E_DataTypes::Agent)) {
        const AgentHuman* agent = m_Agent.Get();
        text += " " + (agent != nullptr ? agent->Owner().Name() : std::string("null"));
    }
    return text;
}

void Fact::SetType(E_EventTypes type) {
    m_Type = type;
    m_DataTypesSet.set(static_cast<size_t>(E_DataTypes::Event));
}

void Fact::SetPosition(const Vector3& position) {
    m_Position = position;
    m_DataTypesSet.set(static_cast<size_t>(E_DataTypes::Pos));
}

void Fact::SetDirection(const Vector3& direction) {
    m_Direction = direction;
    m_DataTypesSet.set(static_cast<size_t>(E_DataTypes::Dir));
}

AgentHuman* Fact::Agent() const {
    return m_Agent.Get();
}

void Fact::SetAgent(AgentHuman* agent) {
    // A null agent is marked too, so IsSet(Agent) does not promise that Agent() is non-null.
    m_Agent = agent;
    m_DataTypesSet.set(static_cast<size_t>(E_DataTypes::Agent));
}

}  // namespace game
