#include "game/characters/AnimStatePlayAnim.h"

#include "engine/anim/Animation.h"
#include "game/characters/AgentActionPlayAnim.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"

namespace game {
namespace {
constexpr float kFade = 0.2f;  // seconds
}  // namespace

bool AnimStatePlayAnim::HandleNewAction(AgentAction* action) {
    if (action->Type != E_AgentActionType::PlayAnim && action->Type != E_AgentActionType::PlayIdleAnim) return false;
    if (AgentAction* earlier = Action.Get()) earlier->SetSuccess();
    Initialize(action);
    return true;
}

void AnimStatePlayAnim::Initialize(AgentAction* action) {
    Action = action;
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.MotionType = E_MotionType::AnimationDrive;
    blackBoard.Speed = 0.f;
    if (action == nullptr) {
        Release();
        return;
    }
    if (action->Type == E_AgentActionType::PlayAnim) {
        auto* play = static_cast<AgentActionPlayAnim*>(action);
        AnimName = play->AnimName;
        if (play->Invulnerable == E_TriState::True && !blackBoard.Invulnerable) {
            blackBoard.Invulnerable = true;
            m_SetInvulnerable = true;
        }
    } else {
        AnimName = Set().GetIdleActionAnim();
    }
    CrossFade(AnimName, kFade, PlayMode::StopAll);
    EndOfStateTime = Time::TimeSinceLevelLoad() + Length(AnimName);
}

void AnimStatePlayAnim::Update() {
    if (Time::TimeSinceLevelLoad() < EndOfStateTime) return;
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Release();
}

void AnimStatePlayAnim::OnDeactivate() {
    if (AgentAction* action = Action.Get(); action != nullptr && action->IsActive()) action->SetSuccess();
    Action.Reset();
    if (m_SetInvulnerable) Agent().BlackBoard.Invulnerable = false;
    m_SetInvulnerable = false;
    Agent().BlackBoard.MotionType = E_MotionType::None;
    AnimState::OnDeactivate();
}

void AnimStatePlayAnim::Reset() {
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    if (m_SetInvulnerable) Agent().BlackBoard.Invulnerable = false;
    m_SetInvulnerable = false;
    AnimState::Reset();
}

}  // namespace game
