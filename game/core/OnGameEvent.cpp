/*
 * Registers the level-data record of a flag condition and tests a list of conditions against the
 * blackboard's flags, stopping at the first mismatch.
 */
#include "game/core/OnGameEvent.h"

#include "game/core/GameBlackboard.h"

namespace game {
namespace {

const auto s_record = RecordType<OnGameEvent>("OnGameEvent")
                          .Field("Name", &OnGameEvent::Name)
                          .Field("State", &OnGameEvent::State);

}  // namespace

bool AllConditionsHold(const std::vector<OnGameEvent>& conditions, bool withoutBlackboard) {
    const GameBlackboard* blackboard = GameBlackboard::Instance();
    if (blackboard == nullptr) return withoutBlackboard;
    // An empty list holds, since no condition can then fail.
    for (const OnGameEvent& condition : conditions)
        if (blackboard->GameEvents().GetState(condition.Name) != condition.State) return false;
    return true;
}

}  // namespace game
