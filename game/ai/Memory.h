#pragma once
// An agent's memory: at most one fact per kind of event, owned while held and given back to the
// fact pool when it is replaced, removed, forgotten or the memory is reset. Facts are visited in
// the order of their event kinds. Each kind has its slot, so holding and forgetting facts
// allocates nothing.

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "game/ai/Fact.h"

namespace game {

class AgentHuman;

class Memory {
public:
    explicit Memory(AgentHuman* owner);
    ~Memory();
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;

    // Stores the fact under its type. A fact of that type already held is given back and the new
    // one takes its remaining Delay, so a repeated event does not restart the delay.
    void AddFact(std::unique_ptr<Fact> fact);
    Fact* GetFact(E_EventTypes type) const;
    // The held fact of that type once its delay has run out; null before.
    Fact* GetValidFact(E_EventTypes type) const;
    bool HaveValidFact(E_EventTypes type, float minBelief) const;
    void RemoveFact(E_EventTypes type);
    // Each held fact ages by one update; the first whose belief reaches exactly 0 is forgotten and
    // ends the pass (the facts after it wait for the next update).
    void Update();
    void Reset();
    // "Memory : " and " <type> belief + <belief> delay <delay>" per fact.
    std::string ToString() const;
    size_t Count() const { return m_count; }

private:
    static constexpr size_t kKinds = static_cast<size_t>(E_EventTypes::ContestLost) + 1;

    static void DeleteFact(std::unique_ptr<Fact> fact);
    // The slot of a kind; null for a value outside the list.
    std::unique_ptr<Fact>* Slot(E_EventTypes type);
    const std::unique_ptr<Fact>* Slot(E_EventTypes type) const;

    std::array<std::unique_ptr<Fact>, kKinds> Facts;  // by event kind
    size_t m_count = 0;                               // facts held
};

}  // namespace game
