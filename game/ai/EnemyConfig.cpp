/*
 * Sets up an enemy in two steps. Awake finds the agent and animation components, sets the speeds
 * and attaches the animation set; Start then adds the sensor, actions and goals and initializes
 * the planner. Start relies on the owner found in Awake.
 */
#include "game/ai/EnemyConfig.h"

#include "game/ai/ComponentSensors.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/ai/GOAPGoalFactory.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimComponent.h"
#include "game/characters/AnimSet.h"

namespace game {
namespace {

const auto s_type = ComponentType<EnemyConfig>("EnemyConfig");

}  // namespace

std::vector<E_GOAPAction> EnemyConfig::CommonActions() {
    return {E_GOAPAction::LookAtTarget,    E_GOAPAction::CheckEvent,         E_GOAPAction::AttackMelee,
            E_GOAPAction::GotoWeaponRange, E_GOAPAction::CrawlToWeaponRange, E_GOAPAction::PlayAnim};
}

// Appends three kinds to the six common ones, giving nine in all, with the common ones first.
std::vector<E_GOAPAction> EnemyConfig::Actions() const {
    std::vector<E_GOAPAction> actions = CommonActions();
    actions.insert(actions.end(), {E_GOAPAction::CheckBait, E_GOAPAction::DestroyObject, E_GOAPAction::Contest});
    return actions;
}

std::vector<E_GOAPGoals> EnemyConfig::Goals() const {
    return {E_GOAPGoals::CheckBait, E_GOAPGoals::DestroyObject};
}

void EnemyConfig::SetProps() {
    if (AgentHuman* owner = Owner_.Get()) owner->BlackBoard.MovementSkill = F_MovementSkill::WalkAndRun;
    MaxRunSpeed = 2.5f;
    MaxWalkSpeed = 1.1f;
}

void EnemyConfig::Awake() {
    Owner_ = Owner().GetComponent<AgentHuman>();
    AnimComponent = Owner().GetComponent<game::AnimComponent>();
    // Must come before the copy below, which passes the speeds set here on to the blackboard.
    SetProps();
    AgentHuman* owner = Owner_.Get();
    if (owner != nullptr) {
        owner->BlackBoard.BaseSetup.MaxWalkSpeed = MaxWalkSpeed;
        owner->BlackBoard.BaseSetup.MaxRunSpeed = MaxRunSpeed;
    }
    // The animation set is picked by type name at run time. An unknown name or a type that cannot
    // be created adds no component, and AnimSet is left as it was.
    if (const ComponentTypeInfo* set = ComponentRegistry::FindByName(AnimSetName()); set != nullptr && set->CanCreate())
        AnimSet = dynamic_cast<game::AnimSet*>(&Owner().AddComponent(set->Create()));
    if (game::AnimComponent* anim = AnimComponent.Get()) anim->SetFSM(FSMType());
}

void EnemyConfig::Start() {
    AgentHuman* owner = Owner_.Get();
    if (owner == nullptr) return;
    if (ComponentSensors* sensors = Owner().GetComponent<ComponentSensors>())
        sensors->AddSensor(E_SensorType::EyesAi, true);
    // Kinds the factory does not have are skipped, except Contest, which is handed to the agent
    // without that check.
    for (E_GOAPAction action : Actions())
        if (action == E_GOAPAction::Contest || GOAPActionFactory::Has(action)) owner->AddGOAPAction(action);
    for (E_GOAPGoals goal : {E_GOAPGoals::LookAtTarget, E_GOAPGoals::CheckEvent, E_GOAPGoals::KillTarget,
                             E_GOAPGoals::PlayAnim})
        if (GOAPGoalFactory::Has(goal)) owner->AddGOAPGoal(goal);
    for (E_GOAPGoals goal : Goals())
        if (GOAPGoalFactory::Has(goal)) owner->AddGOAPGoal(goal);
    // Runs after all actions and goals have been added, so the planner is initialized with the
    // full set.
    owner->InitializeGOAP();
    Started();
}

}  // namespace game
