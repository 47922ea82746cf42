/*
 * Moves the agent toward its target as a planning goal: the relevancy comes from motion and
 * AtTargetPos, and the planner searches for actions that make AtTargetPos true. Satisfaction reads
 * the live world state, not the progress of the plan.
 */
#include "game/ai/GOAPGoalMove.h"

#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/ai/WorldStateQuery.h"
#include "game/characters/AgentHuman.h"


namespace game {
namespace {

const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::Move,
                                           [](AgentHuman* owner) { return std::make_unique<GOAPGoalMove>(owner); });

}  // namespace

void GOAPGoalMove::CalculateGoalRelevancy() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr) {
        GoalRelevancy = 0.f;
        return;
    }
    const BlackBoard& blackBoard = owner->BlackBoard;
    const bool atTarget = PropIs(owner->WorldState(), E_PropKey::AtTargetPos, true);
    // The condition covers both tests before the choice: an agent in motion scores 0 even when it
    // is away from its target.
    GoalRelevancy = blackBoard.MotionType == E_MotionType::None && !atTarget ? blackBoard.GoapSetup.MoveRelevancy : 0.f;
}

float GOAPGoalMove::GetMaxRelevancy() {
    const AgentHuman* owner = Owner();
    return owner != nullptr ? owner->BlackBoard.GoapSetup.MoveRelevancy : 0.f;
}

bool GOAPGoalMove::IsSatisfied() {
    const AgentHuman* owner = Owner();
    return owner != nullptr && PropIs(owner->WorldState(), E_PropKey::AtTargetPos, true);
}

bool GOAPGoalMove::IsWSSatisfiedForPlanning(const WorldState& worldState) {
    return PropIs(worldState, E_PropKey::AtTargetPos, true);
}

void GOAPGoalMove::SetWSSatisfactionForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::AtTargetPos, true);
}

void GOAPGoalMove::SetDisableTime() {
    const AgentHuman* owner = Owner();
    // With a MoveDelay of 0.5 at level time 10, the goal rests until 10.5; the manager's strict
    // comparison admits it just after that.
    NextEvaluationTime = Time::TimeSinceLevelLoad() + (owner != nullptr ? owner->BlackBoard.GoapSetup.MoveDelay : 0.f);
}

}  // namespace game
