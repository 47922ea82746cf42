/*
 * Turns a stored animation request into a PlayAnim agent action and waits for it to end. Activate
 * copies the request from the desires, IsActionComplete watches the sent action, and Deactivate
 * clears the request flag and sends an Idle.
 */
#include "game/ai/GOAPActionPlayAnim.h"

#include "game/ai/BehaviourSupport.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentActionPlayAnim.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::PlayAnim, [](AgentHuman* owner) {
    return std::make_unique<GOAPActionPlayAnim>(owner);
});

}  // namespace

void GOAPActionPlayAnim::InitAction() {
    WorldEffects.SetWSProperty(E_PropKey::PlayAnim, false);
    Cost = 1.f;
    Precedence = 0;
}

void GOAPActionPlayAnim::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    AgentActionPlayAnim* play = MakeAgentAction<AgentActionPlayAnim>(E_AgentActionType::PlayAnim);
    if (play == nullptr) return;
    play->AnimName = owner->BlackBoard.Desires.Animation;
    play->Invulnerable = owner->BlackBoard.Desires.Invulnerable;
    Action = play;
    owner->BlackBoard.ActionAdd(play);
}

bool GOAPActionPlayAnim::IsActionComplete() {
    const AgentActionPlayAnim* play = Action.Get();
    // An empty reference counts as done, so a failure to create the agent action does not leave
    // the plan waiting.
    return play == nullptr || !play->IsActive();
}

void GOAPActionPlayAnim::Deactivate() {
    if (AgentHuman* owner = Owner()) {
        // Lowered even if the animation was cut short; otherwise the request would still look
        // pending.
        owner->WorldState().SetWSProperty(E_PropKey::PlayAnim, false);
        SendIdle(*owner);
    }
    GOAPAction::Deactivate();
}

}  // namespace game
