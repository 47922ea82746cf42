#pragma once
// Something an agent perceived or was told, at most one per kind of event in its memory. Its
// belief starts at 1 and fades to 0 over LiveTime, after a Delay during which the fact is not yet
// valid. Facts are pooled (FactsFactory): a recycled fact keeps the data of its previous use until
// they are written again.

#include <bitset>
#include <string>

#include "game/ai/E_EventTypes.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class Fact {
public:
    enum class E_DataTypes : int32_t {
        Event = 0,
        Pos = 1,
        Dir = 2,
        Agent = 3,
        Cover = 4,
        CoverDirection = 5,
        Count = 6
    };

    // One memory update (every call counts as the agents' fixed update interval, 0.1 s): the
    // delay runs down first, then the belief fades by 0.1 / LiveTime, neither below 0.
    void Update();
    // Belief 1, no position, direction or agent, no delay, no data marked.
    void Reset();
    // "Fact :  <type>" and, with an agent set, " <agent's name>".
    std::string ToString() const;

    E_EventTypes Type() const { return m_Type; }
    void SetType(E_EventTypes type);
    const Vector3& Position() const { return m_Position; }
    void SetPosition(const Vector3& position);
    const Vector3& Direction() const { return m_Direction; }
    void SetDirection(const Vector3& direction);
    AgentHuman* Agent() const;
    void SetAgent(AgentHuman* agent);
    // Which data have been written since the fact was made (the pool does not clear them).
    bool IsSet(E_DataTypes type) const { return m_DataTypesSet.test(static_cast<size_t>(type)); }

    float LiveTime = 0.2f;  // seconds for the belief to fade from 1 to 0, > 0
    float Belief = 1.f;     // 0..1
    float Delay = 0.f;      // seconds left before the fact becomes valid
    bool Deleted = false;   // cleared when the fact leaves a memory

private:
    std::bitset<static_cast<size_t>(E_DataTypes::Count)> m_DataTypesSet;
    Ref<AgentHuman> m_Agent;
    Vector3 m_Direction;
    E_EventTypes m_Type = E_EventTypes::None;
    Vector3 m_Position;
};

}  // namespace game
