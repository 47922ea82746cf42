/*
 * Carries out the planner's melee step as a single blow. Activate picks a hand, fills a pooled
 * agent action and hands it to the owner's blackboard; IsActionComplete then watches that action,
 * and Deactivate sends the agent to idle. m_Refused ties these together: it tells a blow that was
 * never sent from one that is over, since Action can read as null in both cases.
 */
#include "game/ai/GOAPActionAttackMelee.h"

#include "game/ai/BehaviourSupport.h"
#include "game/ai/ComponentEnemy.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentActionAttackMelee.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::AttackMelee, [](AgentHuman* owner) {
    return std::make_unique<GOAPActionAttackMelee>(owner);
});

}  // namespace

void GOAPActionAttackMelee::InitAction() {
    WorldPreconditions.SetWSProperty(E_PropKey::LookingAtTarget, true);
    WorldPreconditions.SetWSProperty(E_PropKey::InWeaponRange, true);
    WorldPreconditions.SetWSProperty(E_PropKey::Contest, false);
    WorldEffects.SetWSProperty(E_PropKey::KillTarget, true);
    Cost = 1.f;
    // At equal cost the lower number goes first, so this blow (10) comes before the vomit attack
    // (20).
    Precedence = 10;
    Interruptible = false;
}

std::optional<E_WeaponAction> GOAPActionAttackMelee::ChooseWeaponAction() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr) return std::nullopt;
    const ComponentEnemy* enemy = owner->Owner().GetComponent<ComponentEnemy>();
    if (enemy == nullptr) {
        LogOnce(m_NoEnemyComponentLogged, "GOAPActionAttackMelee::ChooseWeaponAction(): ComponentEnemy not found on '" +
                                              owner->Owner().Name() + "'; the blow is not sent");
        return std::nullopt;
    }
    const bool left = enemy->IsLimbDecapitated(E_BodyPart::LeftArm);
    const bool right = enemy->IsLimbDecapitated(E_BodyPart::RightArm);
    // Chance decides only while neither arm is lost; with just the left one gone the next line
    // gives MeleeRight.
    if (!left && !right) return Random::Range(0, 2) == 0 ? E_WeaponAction::MeleeLeft : E_WeaponAction::MeleeRight;
    return right ? E_WeaponAction::MeleeLeft : E_WeaponAction::MeleeRight;
}

void GOAPActionAttackMelee::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    // Refusal is assumed until the blow is ready to send, so every early return below leaves a
    // step that ValidateAction rejects and IsActionComplete does not report as done.
    m_Refused = true;
    if (owner == nullptr) return;
    const std::optional<E_WeaponAction> hand = ChooseWeaponAction();
    if (!hand) return;
    AgentActionAttackMelee* attack = MakeAgentAction<AgentActionAttackMelee>(E_AgentActionType::AttackMelee);
    if (attack == nullptr) return;
    attack->AttackDir = owner->BlackBoard.FireDir;
    attack->WeaponAction = *hand;
    Action = attack;
    m_Refused = false;
    owner->BlackBoard.ActionAdd(attack);
}

bool GOAPActionAttackMelee::IsActionComplete() {
    const AgentActionAttackMelee* attack = Action.Get();
    // A null reference means the finished action went back to the pool, which counts as done once
    // a blow was sent.
    return !m_Refused && (attack == nullptr || !attack->IsActive());
}

bool GOAPActionAttackMelee::ValidateAction() {
    const AgentHuman* owner = Owner();
    return owner != nullptr && !m_Refused && !PlayingInjury(*owner);
}

bool GOAPActionAttackMelee::ValidateContextPreconditions(const WorldState* /*current*/, bool /*planning*/) {
    const AgentHuman* owner = Owner();
    // The contest is tested only here, before the step is chosen; ValidateAction does not look at
    // it, so one that begins during the blow does not invalidate the step.
    return owner != nullptr && !TargetInContest(*owner) && !PlayingInjury(*owner);
}

void GOAPActionAttackMelee::Deactivate() {
    if (AgentHuman* owner = Owner()) SendIdle(*owner);
    GOAPAction::Deactivate();
}

}  // namespace game
