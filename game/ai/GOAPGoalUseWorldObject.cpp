/*
 * Answers a request to use a level object, raised as UseWorldObject in the world state, with a
 * plan whose end state has the flag lowered. The relevancy is all or nothing: the configured value
 * while the flag is true, otherwise 0.
 */
#include "game/ai/GOAPGoalUseWorldObject.h"

#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/ai/WorldStateQuery.h"
#include "game/characters/AgentHuman.h"


namespace game {
namespace {

const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::UseWorldObject,
                                           [](AgentHuman* owner) { return std::make_unique<GOAPGoalUseWorldObject>(owner); });

}  // namespace

void GOAPGoalUseWorldObject::CalculateGoalRelevancy() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr) {
        GoalRelevancy = 0.f;
        return;
    }
    GoalRelevancy = PropIs(owner->WorldState(), E_PropKey::UseWorldObject, true) ? owner->BlackBoard.GoapSetup.UseWorlObjectRelevancy : 0.f;
}

float GOAPGoalUseWorldObject::GetMaxRelevancy() {
    const AgentHuman* owner = Owner();
    return owner != nullptr ? owner->BlackBoard.GoapSetup.UseWorlObjectRelevancy : 0.f;
}

bool GOAPGoalUseWorldObject::IsSatisfied() {
    // Completion follows the plan, so a flag lowered by an early step does not by itself end the
    // goal before the remaining steps have run.
    return IsPlanFinished();
}

bool GOAPGoalUseWorldObject::IsWSSatisfiedForPlanning(const WorldState& worldState) {
    const WorldStateProp* prop = worldState.GetWSProperty(E_PropKey::UseWorldObject);
    return prop != nullptr && prop->GetBool() == false;
}

void GOAPGoalUseWorldObject::SetWSSatisfactionForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::UseWorldObject, false);
}

void GOAPGoalUseWorldObject::SetDisableTime() {
    const AgentHuman* owner = Owner();
    // Without an owner the rest is 0, yet the goal is still passed over at this same instant,
    // because the manager wants a time strictly before now.
    NextEvaluationTime = Time::TimeSinceLevelLoad() + (owner != nullptr ? owner->BlackBoard.GoapSetup.UseWorlObjectDelay : 0.f);
}

}  // namespace game
