#pragma once
// The pool of free facts, one first-in first-out queue shared by every agent. A fact taken out
// belongs to its taker (a memory) until it is returned.

#include <memory>

#include "game/ai/Fact.h"
#include "game/foundation/Queue.h"

namespace game {

class FactsFactory {
public:
    // The oldest free fact with belief 1, life time 0.2 s and no delay, or a new one; then its
    // type is set. Its other data are left from its previous use.
    static std::unique_ptr<Fact> Create(E_EventTypes eventType);
    static void Return(std::unique_ptr<Fact> fact);
    // Frees every pooled fact (at each scene change); facts handed out later are made new.
    static void Clear();
    static uint32_t FreeCount() { return Unused().Count(); }

private:
    static Queue<std::unique_ptr<Fact>>& Unused();
};

}  // namespace game
