/*
 * Makes the agent look into something it remembers but does not see. CalculateGoalRelevancy walks
 * kFacts, rates the first valid fact and leaves its type in CheckingEvent.
 * ChangeCurrentWSForPlanning then puts that event into the search's start state while the wanted
 * state asks for no event, so relevancy has to be computed before planning.
 */
#include "game/ai/GOAPGoalCheckEvent.h"

#include "game/ai/BehaviourSupport.h"
#include "game/ai/Fact.h"
#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::CheckEvent, [](AgentHuman* owner) {
    return std::make_unique<GOAPGoalCheckEvent>(owner);
});

constexpr float kEverybodyDelay = 0.5f;  // seconds, times 0.5 to 1.5
constexpr float kAheadDot = 0.75f;       // about 41 degrees: a source this far ahead is in view already

struct Weighted {
    E_EventTypes type;
    float factor;
};
// The order in which facts are considered, and what each is worth.
constexpr Weighted kFacts[] = {{E_EventTypes::EnemyInjuredMe, 1.f},
                               {E_EventTypes::EnemyHideInCover, 0.7f},
                               {E_EventTypes::EnemyLost, 0.9f},
                               {E_EventTypes::EnemyFire, 0.8f},
                               {E_EventTypes::EnemyStep, 0.7f}};

}  // namespace

GOAPGoalCheckEvent::GOAPGoalCheckEvent(AgentHuman* owner) : GOAPGoal(E_GOAPGoals::CheckEvent, owner) {
    s_DisabledForEverybodyTimer = 0.f;
}

void GOAPGoalCheckEvent::InitGoal() {
    FailChance = 10;
    // With the base's factors this delay holds the kind back for 0.25 to 0.75 s after an
    // activation.
    SetDisabledForEverybodyDelay(kEverybodyDelay);
}

float GOAPGoalCheckEvent::GetMaxRelevancy() {
    const AgentHuman* owner = Owner();
    return owner != nullptr ? owner->BlackBoard.GoapSetup.CheckEventRelevancy : 0.f;
}

void GOAPGoalCheckEvent::CalculateGoalRelevancy() {
    GoalRelevancy = 0.f;
    AgentHuman* owner = Owner();
    if (owner == nullptr || IsFlagTrue(owner->WorldState(), E_PropKey::SeeEnemy)) return;
    // The order outranks the factor: a valid EnemyHideInCover at 0.7 is taken even when an
    // EnemyLost at 0.9 is also valid.
    for (const Weighted& candidate : kFacts) {
        const Fact* fact = owner->Memory().GetValidFact(candidate.type);
        if (fact == nullptr) continue;
        // A maximum of 0.8 and an EnemyFire fact with belief 0.5 give 0.8 * 0.5 * 0.8 = 0.32.
        GoalRelevancy = GetMaxRelevancy() * fact->Belief * candidate.factor;
        CheckingEvent = fact->Type();
        if (CheckingEvent == E_EventTypes::EnemyFire || CheckingEvent == E_EventTypes::EnemyInjuredMe) {
            const Vector3 toSource = (fact->Position() - owner->Position()).Normalized();
            if (Vector3::Dot(toSource, owner->Forward()) >= kAheadDot) {
                GoalRelevancy = 0.f;
                CheckingEvent = E_EventTypes::None;
            }
        }
        // Ends the pass even when a source straight ahead zeroed the relevancy, so later facts are
        // not tried in its place.
        return;
    }
}

bool GOAPGoalCheckEvent::Activate(std::unique_ptr<GOAPPlan> plan) {
    // Replaces the belief-based value, which is not recomputed while the goal is active.
    GoalRelevancy = GetMaxRelevancy();
    return GOAPGoal::Activate(std::move(plan));
}

void GOAPGoalCheckEvent::ChangeCurrentWSForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::Event, CheckingEvent);
}

bool GOAPGoalCheckEvent::IsWSSatisfiedForPlanning(const WorldState& worldState) {
    const WorldStateProp* prop = worldState.GetWSProperty(E_PropKey::Event);
    // A state without the Event property counts as not satisfied.
    return prop != nullptr && prop->GetEvent() == E_EventTypes::None;
}

void GOAPGoalCheckEvent::SetWSSatisfactionForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::Event, E_EventTypes::None);
}

void GOAPGoalCheckEvent::SetDisableTime() {
    const AgentHuman* owner = Owner();
    NextEvaluationTime = LevelTime() + (owner != nullptr ? owner->BlackBoard.GoapSetup.CheckEventDelay : 0.f);
}

}  // namespace game
