#include "game/characters/AnimStateDeath.h"

#include "engine/anim/Animation.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"

namespace game {
namespace {
constexpr float kFade = 0.1f;  // seconds
}  // namespace

bool AnimStateDeath::HandleNewAction(AgentAction* action) {
    // Dead once is enough: a later death is taken and done.
    if (action->Type != E_AgentActionType::Death || Action.Get() == nullptr) return false;
    action->SetSuccess();
    return true;
}

void AnimStateDeath::Initialize(AgentAction* action) {
    Action = action;
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.MotionType = E_MotionType::Death;
    blackBoard.Speed = 0.f;
    const auto* death = dynamic_cast<AgentActionDeath*>(action);
    const std::string clip = Set().GetDeathAnim(death != nullptr ? death->BodyPart : E_BodyPart::Body);
    CrossFade(clip, kFade, PlayMode::StopAll);
    if (action != nullptr) action->SetSuccess();
}

void AnimStateDeath::Update() {}

void AnimStateDeath::OnDeactivate() {
    Action.Reset();
    AnimState::OnDeactivate();
}

void AnimStateDeath::Reset() {
    Action.Reset();
    AnimState::Reset();
}

}  // namespace game
