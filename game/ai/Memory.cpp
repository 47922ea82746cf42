/*
 * Keeps the facts an agent knows in an array indexed by event kind and hands out plain pointers to
 * them. Every lookup by type goes through Slot, which turns a type outside the array into null, so
 * a bad type finds nothing. A fact that leaves its slot goes through DeleteFact to the pool, so a
 * pointer from GetFact must not be kept across a later add, remove, update or reset.
 */
#include "game/ai/Memory.h"

#include <sstream>

#include "game/ai/FactsFactory.h"
#include "game/foundation/Log.h"

namespace game {

Memory::Memory(AgentHuman* /*owner*/) {}

Memory::~Memory() {
    Reset();
}

void Memory::DeleteFact(std::unique_ptr<Fact> fact) {
    fact->Deleted = false;
    FactsFactory::Return(std::move(fact));
}

std::unique_ptr<Fact>* Memory::Slot(E_EventTypes type) {
    const auto index = static_cast<size_t>(type);
    return static_cast<int32_t>(type) >= 0 && index < kKinds ? &Facts[index] : nullptr;
}

const std::unique_ptr<Fact>* Memory::Slot(E_EventTypes type) const {
    return const_cast<Memory*>(this)->Slot(type);
}

// Takes ownership in all cases, also when the type has no slot.
void Memory::AddFact(std::unique_ptr<Fact> fact) {
    if (fact == nullptr) return;
    const E_EventTypes type = fact->Type();
    std::unique_ptr<Fact>* held = Slot(type);
    if (held == nullptr) {
        Log::Error(E_LogGroup::Quill, "Memory::AddFact() ... fact type " +
                                          std::to_string(static_cast<int32_t>(type)) +
                                          " is not an event kind; the fact is not stored");
        DeleteFact(std::move(fact));
        return;
    }
    if (*held == nullptr) {
        *held = std::move(fact);
        ++m_count;
        return;
    }
    // Read before the old fact goes to the pool: with 0.1 left on the held fact, a new one
    // arriving with 0.5 becomes valid after 0.1. The count stays, since one fact replaces another.
    fact->Delay = (*held)->Delay;
    DeleteFact(std::move(*held));
    *held = std::move(fact);
}

Fact* Memory::GetFact(E_EventTypes type) const {
    const std::unique_ptr<Fact>* held = Slot(type);
    return held != nullptr ? held->get() : nullptr;
}

Fact* Memory::GetValidFact(E_EventTypes type) const {
    Fact* fact = GetFact(type);
    return fact != nullptr && !(fact->Delay > 0.f) ? fact : nullptr;
}

// A belief equal to minBelief is enough.
bool Memory::HaveValidFact(E_EventTypes type, float minBelief) const {
    const Fact* fact = GetValidFact(type);
    return fact != nullptr && !(fact->Belief < minBelief);
}

void Memory::RemoveFact(E_EventTypes type) {
    std::unique_ptr<Fact>* held = Slot(type);
    if (held == nullptr || *held == nullptr) return;
    DeleteFact(std::move(*held));  // leaves the slot empty
    --m_count;
}

void Memory::Update() {
    for (size_t kind = 0; kind < kKinds; ++kind) {
        Fact* fact = Facts[kind].get();
        if (fact == nullptr) continue;
        fact->Update();
        // Facts of later kinds do not age in this pass, so two facts that run out together are
        // forgotten in two successive updates.
        if (fact->Belief == 0.f) {
            RemoveFact(static_cast<E_EventTypes>(kind));
            return;
        }
    }
}

void Memory::Reset() {
    for (std::unique_ptr<Fact>& fact : Facts)
        if (fact != nullptr) DeleteFact(std::move(fact));  // leaves the slot empty
    m_count = 0;
}

std::string Memory::ToString() const {
    std::ostringstream out;
    out << "Memory : ";
    for (size_t kind = 0; kind < kKinds; ++kind)
        if (const Fact* fact = Facts[kind].get())
            out << " " << NameOf(static_cast<E_EventTypes>(kind)) << " belief + " << fact->Belief << " delay "
                << fact->Delay;
    return out.str();
}

}  // namespace game
