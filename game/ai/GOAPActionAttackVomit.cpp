/*
 * Carries out the planner's vomit step as one pooled agent action on the owner's blackboard.
 * Activate also sets the pauses, and the context check refuses the step until TimeAllowed is
 * reached.
 */
#include "game/ai/GOAPActionAttackVomit.h"

#include "game/ai/BehaviourSupport.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentActionAttackVomit.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::AttackVomit, [](AgentHuman* owner) {
    return std::make_unique<GOAPActionAttackVomit>(owner);
});

constexpr float kSharedPause = 5.f;                    // seconds no zombie vomits after one did
constexpr float kOwnPauseMin = 5.f, kOwnPauseMax = 10.f;  // seconds

}  // namespace

void GOAPActionAttackVomit::InitAction() {
    WorldPreconditions.SetWSProperty(E_PropKey::InVomitRange, true);
    WorldPreconditions.SetWSProperty(E_PropKey::Contest, false);
    WorldEffects.SetWSProperty(E_PropKey::KillTarget, true);
    Cost = 1.f;
    Precedence = 20;
    Interruptible = false;
}

void GOAPActionAttackVomit::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    const float now = LevelTime();
    // Started at level time 20, TimeAllowed becomes 25 and NextVomitTime falls between 25 and 30.
    // Both are set before the action is made, so the pauses run even if none is obtained.
    TimeAllowed = now + kSharedPause;
    owner->BlackBoard.NextVomitTime = now + Random::Range(kOwnPauseMin, kOwnPauseMax);
    AgentActionAttackVomit* vomit = MakeAgentAction<AgentActionAttackVomit>(E_AgentActionType::AttackVomit);
    if (vomit == nullptr) return;
    vomit->AttackDir = owner->BlackBoard.FireDir;
    vomit->WeaponAction = E_WeaponAction::Vomit;
    Action = vomit;
    owner->BlackBoard.ActionAdd(vomit);
}

bool GOAPActionAttackVomit::IsActionComplete() {
    const AgentActionAttackVomit* vomit = Action.Get();
    // A null reference counts as done, whether the action was returned to the pool or never made.
    return vomit == nullptr || !vomit->IsActive();
}

bool GOAPActionAttackVomit::ValidateAction() {
    const AgentHuman* owner = Owner();
    // The pause must not be tested here: Activate has just moved TimeAllowed 5 s ahead, so the
    // running step would invalidate itself.
    return owner != nullptr && !PlayingInjury(*owner);
}

bool GOAPActionAttackVomit::ValidateContextPreconditions(const WorldState* /*current*/, bool /*planning*/) {
    const AgentHuman* owner = Owner();
    // The limit is inclusive: with TimeAllowed 25 the step is refused at 24.9 and allowed at 25,
    // provided the agent stands.
    return owner != nullptr && !TargetInContest(*owner) && LevelTime() >= TimeAllowed &&
           BodyPoseOf(owner->WorldState()) == E_BodyPose::Stand && !PlayingInjury(*owner);
}

void GOAPActionAttackVomit::Deactivate() {
    if (AgentHuman* owner = Owner()) SendIdle(*owner);
    GOAPAction::Deactivate();
}

}  // namespace game
