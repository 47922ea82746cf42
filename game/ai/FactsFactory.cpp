/*
 * Lends facts out of a shared queue and takes them back, allocating only when the queue is empty.
 */
#include "game/ai/FactsFactory.h"

namespace game {

Queue<std::unique_ptr<Fact>>& FactsFactory::Unused() {
    static Queue<std::unique_ptr<Fact>> unused;
    return unused;
}

std::unique_ptr<Fact> FactsFactory::Create(E_EventTypes eventType) {
    std::unique_ptr<Fact> fact;
    if (Unused().IsEmpty()) {
        fact = std::make_unique<Fact>();
    } else {
        fact = Unused().Dequeue();
        fact->Belief = 1.f;
        fact->LiveTime = 0.2f;
        fact->Delay = 0.f;
    }
    fact->SetType(eventType);
    return fact;
}

void FactsFactory::Return(std::unique_ptr<Fact> fact) {
    // Null is dropped here, so the queue never holds one and Create can write to whatever it
    // dequeues.
    if (fact != nullptr) Unused().Enqueue(std::move(fact));
}

void FactsFactory::Clear() {
    Unused().Clear();
}

}  // namespace game
