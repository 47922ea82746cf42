/*
 * Makes a contest relevant to the planner while the world state's Contest flag is true. The
 * relevancy is the owner's configured value or zero, and the wanted state is the same flag set to
 * false. Satisfaction is judged in two ways: the search compares the flag, while the running goal
 * asks whether its plan is finished.
 */
#include "game/ai/GOAPGoalContest.h"

#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/ai/WorldStateQuery.h"
#include "game/characters/AgentHuman.h"


namespace game {
namespace {

const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::Contest,
                                           [](AgentHuman* owner) { return std::make_unique<GOAPGoalContest>(owner); });
constexpr float kContestRest = 0.05f;  // seconds between two tries

}  // namespace

void GOAPGoalContest::CalculateGoalRelevancy() {
    const AgentHuman* owner = Owner();
    // Without an owner there is neither a world state nor a setup to read, so the goal rates 0.
    if (owner == nullptr) {
        GoalRelevancy = 0.f;
        return;
    }
    GoalRelevancy = PropIs(owner->WorldState(), E_PropKey::Contest, true) ? owner->BlackBoard.GoapSetup.ContestRelevancy : 0.f;
}

float GOAPGoalContest::GetMaxRelevancy() {
    const AgentHuman* owner = Owner();
    return owner != nullptr ? owner->BlackBoard.GoapSetup.ContestRelevancy : 0.f;
}

bool GOAPGoalContest::IsSatisfied() {
    return IsPlanFinished();
}

bool GOAPGoalContest::IsWSSatisfiedForPlanning(const WorldState& worldState) {
    return PropIs(worldState, E_PropKey::Contest, false);
}

void GOAPGoalContest::SetWSSatisfactionForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::Contest, false);
}

void GOAPGoalContest::SetDisableTime() {
    NextEvaluationTime = Time::TimeSinceLevelLoad() + kContestRest;
}

bool GOAPGoalContest::Activate(std::unique_ptr<GOAPPlan> plan) {
    // The wish to face the target must be up before the base starts the plan's first action.
    if (AgentHuman* owner = Owner()) owner->BlackBoard.Desires.LookAtTarget = true;
    return GOAPGoal::Activate(std::move(plan));
}

}  // namespace game
