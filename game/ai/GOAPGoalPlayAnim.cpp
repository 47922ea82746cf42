/*
 * Turns the PlayAnim flag of the world state into a goal: a raised flag gives full relevancy, and
 * the planner looks for actions that lower it. The goal counts as satisfied when its plan has
 * finished.
 */
#include "game/ai/GOAPGoalPlayAnim.h"

#include "game/ai/BehaviourSupport.h"
#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::PlayAnim, [](AgentHuman* owner) {
    return std::make_unique<GOAPGoalPlayAnim>(owner);
});

constexpr float kRest = 0.1f;  // seconds

}  // namespace

GOAPGoalPlayAnim::GOAPGoalPlayAnim(AgentHuman* owner) : GOAPGoal(E_GOAPGoals::PlayAnim, owner) {}

float GOAPGoalPlayAnim::GetMaxRelevancy() {
    const AgentHuman* owner = Owner();
    return owner != nullptr ? owner->BlackBoard.GoapSetup.PlayAnimRelevancy : 0.f;
}

void GOAPGoalPlayAnim::CalculateGoalRelevancy() {
    // Zero comes first so that a missing owner or a lowered flag cannot leave the relevancy of an
    // earlier evaluation.
    GoalRelevancy = 0.f;
    const AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    const WorldState& ws = owner->WorldState();
    if (IsFlagTrue(ws, E_PropKey::PlayAnim)) GoalRelevancy = GetMaxRelevancy();
}

bool GOAPGoalPlayAnim::IsWSSatisfiedForPlanning(const WorldState& worldState) {
    return IsFlagFalse(worldState, E_PropKey::PlayAnim);
}

void GOAPGoalPlayAnim::SetWSSatisfactionForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::PlayAnim, false);
}

void GOAPGoalPlayAnim::SetDisableTime() {
    // Ended at level time 12.0, the goal can be chosen again after 12.1.
    NextEvaluationTime = LevelTime() + kRest;
}

}  // namespace game
