#include "game/characters/AnimStateInjury.h"

#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentHuman.h"

namespace game {

bool AnimStateInjury::HandleNewAction(AgentAction* action) {
    if (action->Type != E_AgentActionType::Injury) return false;
    PlayInjuryAnimation(static_cast<AgentActionInjury*>(action));
    return true;
}

void AnimStateInjury::Initialize(AgentAction* action) {
    Action = action;
    if (auto* injury = dynamic_cast<AgentActionInjury*>(action)) PlayInjuryAnimation(injury);
    if (!PlayingInjury()) Release();
}

void AnimStateInjury::Update() {
    if (!PlayingInjury()) Release();
}

void AnimStateInjury::OnDeactivate() {
    if (AgentAction* action = Action.Get(); action != nullptr && action->IsActive()) action->SetSuccess();
    Action.Reset();
    AnimState::OnDeactivate();
}

void AnimStateInjury::Reset() {
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::Reset();
}

}  // namespace game
