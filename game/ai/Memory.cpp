#include "game/ai/Memory.h"

#include <sstream>

#include "game/ai/FactsFactory.h"

namespace game {

Memory::Memory(AgentHuman* /*owner*/) {}

Memory::~Memory() {
    Reset();
}

void Memory::DeleteFact(std::unique_ptr<Fact> fact) {
    fact->Deleted = false;
    FactsFactory::Return(std::move(fact));
}

void Memory::AddFact(std::unique_ptr<Fact> fact) {
    if (fact == nullptr) return;
    const E_EventTypes type = fact->Type();
    auto held = Facts.find(type);
    if (held == Facts.end()) {
        Facts.emplace(type, std::move(fact));
        return;
    }
    fact->Delay = held->second->Delay;
    DeleteFact(std::move(held->second));
    held->second = std::move(fact);
}

Fact* Memory::GetFact(E_EventTypes type) const {
    const auto held = Facts.find(type);
    return held != Facts.end() ? held->second.get() : nullptr;
}

Fact* Memory::GetValidFact(E_EventTypes type) const {
    Fact* fact = GetFact(type);
    return fact != nullptr && !(fact->Delay > 0.f) ? fact : nullptr;
}

bool Memory::HaveValidFact(E_EventTypes type, float minBelief) const {
    const Fact* fact = GetValidFact(type);
    return fact != nullptr && !(fact->Belief < minBelief);
}

void Memory::RemoveFact(E_EventTypes type) {
    auto held = Facts.find(type);
    if (held == Facts.end()) return;
    DeleteFact(std::move(held->second));
    Facts.erase(held);
}

void Memory::Update() {
    for (auto& [type, fact] : Facts) {
        fact->Update();
        if (fact->Belief == 0.f) {
            RemoveFact(type);
            return;
        }
    }
}

void Memory::Reset() {
    for (auto& entry : Facts) DeleteFact(std::move(entry.second));
    Facts.clear();
}

std::string Memory::ToString() const {
    std::ostringstream out;
    out << "Memory : ";
    for (const auto& [type, fact] : Facts)
        out << " " << NameOf(type) << " belief + " << fact->Belief << " delay " << fact->Delay;
    return out.str();
}

}  // namespace game
