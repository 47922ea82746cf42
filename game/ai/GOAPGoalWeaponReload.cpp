/*
 * Starts a reload when the weapon in hand is empty and can be refilled, planning for a world state
 * in which WeaponLoaded is true. The relevancy also looks at the weapon itself, because the world
 * state flag does not tell whether rounds are left or the weapon is busy.
 */
#include "game/ai/GOAPGoalWeaponReload.h"

#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/ai/WorldStateQuery.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentWeapons.h"
#include "game/combat/WeaponBase.h"

namespace game {
namespace {

const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::WeaponReload,
                                           [](AgentHuman* owner) { return std::make_unique<GOAPGoalWeaponReload>(owner); });

}  // namespace

void GOAPGoalWeaponReload::CalculateGoalRelevancy() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr) {
        GoalRelevancy = 0.f;
        return;
    }
    // Each early return below leaves this 0 in place. With WeaponLoaded false and 30 rounds in
    // reserve on an idle weapon the result is ReloadRelevancy; with 0 in reserve it stays 0.
    GoalRelevancy = 0.f;
    if (owner->IsActionPointOn() || !PropIs(owner->WorldState(), E_PropKey::WeaponLoaded, false)) return;
    const ComponentWeapons* weapons = owner->WeaponComponent();
    const WeaponBase* weapon = weapons != nullptr ? weapons->GetCurrentWeapon() : nullptr;
    // The null test must stay first, as the other two read the weapon.
    if (weapon == nullptr || weapon->WeaponAmmo() == 0 || weapon->IsBusy()) return;
    GoalRelevancy = owner->BlackBoard.GoapSetup.ReloadRelevancy;
}

float GOAPGoalWeaponReload::GetMaxRelevancy() {
    const AgentHuman* owner = Owner();
    return owner != nullptr ? owner->BlackBoard.GoapSetup.ReloadRelevancy : 0.f;
}

bool GOAPGoalWeaponReload::IsSatisfied() {
    return IsPlanFinished();
}

bool GOAPGoalWeaponReload::IsWSSatisfiedForPlanning(const WorldState& worldState) {
    const WorldStateProp* prop = worldState.GetWSProperty(E_PropKey::WeaponLoaded);
    // A missing WeaponLoaded property counts as not yet satisfied.
    return prop != nullptr && prop->GetBool() == true;
}

void GOAPGoalWeaponReload::SetWSSatisfactionForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::WeaponLoaded, true);
}

void GOAPGoalWeaponReload::SetDisableTime() {
    const AgentHuman* owner = Owner();
    NextEvaluationTime = Time::TimeSinceLevelLoad() + (owner != nullptr ? owner->BlackBoard.GoapSetup.ReloadDelay : 0.f);
}

}  // namespace game
