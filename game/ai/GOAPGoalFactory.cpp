/*
 * Maps goal kinds to maker functions in a table indexed by the enum value. Registration objects
 * fill the table during static initialization, and Create looks the maker up, builds the goal and
 * runs InitGoal on it.
 */
#include "game/ai/GOAPGoalFactory.h"

#include <array>
#include <string>

#include "engine/core/PlatformLog.h"
#include "game/ai/GOAPGoal.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

std::array<GOAPGoalFactory::Maker, static_cast<size_t>(E_GOAPGoals::Count)>& Makers() {
    // Built on first use, so the table exists whichever source file registers first.
    static std::array<GOAPGoalFactory::Maker, static_cast<size_t>(E_GOAPGoals::Count)> makers;
    return makers;
}

bool InRange(E_GOAPGoals type) {
    return type >= E_GOAPGoals::SpawnAction && type < E_GOAPGoals::Count;
}

}  // namespace

GOAPGoalFactory::Registration::Registration(E_GOAPGoals type, Maker maker) {
    // Registering a kind twice keeps the later maker.
    if (InRange(type)) Makers()[static_cast<size_t>(type)] = std::move(maker);
}

bool GOAPGoalFactory::Has(E_GOAPGoals type) {
    return InRange(type) && Makers()[static_cast<size_t>(type)] != nullptr;
}

std::unique_ptr<GOAPGoal> GOAPGoalFactory::Create(E_GOAPGoals type, AgentHuman* owner) {
    // Has keeps an empty std::function from being called, which would throw.
    std::unique_ptr<GOAPGoal> goal = Has(type) ? Makers()[static_cast<size_t>(type)](owner) : nullptr;
    if (goal == nullptr) {
        engine::PlatformLog::Error("GOAPGoalFactory Unknow goal " + std::string(NameOf(type)) + " for " +
                                   (owner != nullptr ? owner->Owner().Name() : std::string("null")));
        return nullptr;
    }
    // Called after construction, when the virtual call reaches the kind's own InitGoal.
    goal->InitGoal();
    return goal;
}

}  // namespace game
