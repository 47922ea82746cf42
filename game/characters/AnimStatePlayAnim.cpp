/*
 * Plays one clip over the whole body for a PlayAnim or PlayIdleAnim action and holds the state
 * until shortly before the clip ends. Initialize chooses the clip and sets the end time,
 * OnActivate halts the agent and applies the invulnerability a PlayAnim action asks for, and
 * Update waits for the time to pass. OnDeactivate undoes the invulnerability and layer changes
 * before it completes the action. While an action is held, further play actions are refused.
 */
#include "game/characters/AnimStatePlayAnim.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "game/characters/AgentActionPlayAnim.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"

namespace game {
namespace {

constexpr int kClipLayer = 5;
constexpr float kFadeShare = 0.25f;       // of the clip's length
constexpr float kMaxFade = 0.6f;          // real seconds
constexpr float kEndBeforeClip = 0.2f;    // real seconds
constexpr float kLoopingEnd = 100000.f;   // seconds: a looping clip holds the state

bool IsPlayAction(const AgentAction* action) {
    return action->Type == E_AgentActionType::PlayAnim || action->Type == E_AgentActionType::PlayIdleAnim;
}

}  // namespace

bool AnimStatePlayAnim::HandleNewAction(AgentAction* action) {
    if (IsPlayAction(action) && Action) {
        // Refused without restarting the state: the playing action stays ours, the refused one is
        // its sender's to give back.
        action->SetFailed();
        return true;
    }
    // Other actions are not handled here, nor is a play action when none is held.
    return false;
}

void AnimStatePlayAnim::Initialize(AgentAction* action) {
    Action = action;
    AnimName.clear();
    if (action != nullptr && action->Type == E_AgentActionType::PlayAnim) {
        AnimName = static_cast<AgentActionPlayAnim*>(action)->AnimName;
        if (AnimationState* state = AnimName.empty() ? nullptr : m_Animation->State(AnimName)) state->SetLayer(kClipLayer);
        // Looking at the target goes with the idle action clip only; a PlayAnim action turns it
        // off.
        LookAtTarget = false;
    } else if (action != nullptr) {
        AnimName = Set().GetIdleActionAnim();
        LookAtTarget = true;
    }
    if (AnimName.empty()) {
        // Failed and dropped before Release, so that OnDeactivate finds no action and cannot
        // report success for a clip that never played.
        if (action != nullptr) action->SetFailed();
        Action.Reset();
        Release();
        return;
    }
    const float length = Length(AnimName);
    // The fade is a quarter of the clip, capped: 2 s gives 0.5 s, while 4 s would give 1 s and is
    // held to 0.6 s.
    CrossFade(AnimName, RealSeconds(std::min(kFadeShare * length, kMaxFade)), PlayMode::StopAll);
    const AnimationState* state = m_Animation->State(AnimName);
    const bool looping = state != nullptr && state->GetWrapMode() == WrapMode::Loop;
    const float now = Time::TimeSinceLevelLoad();
    // A 3 s clip that does not loop ends the state 0.2 real seconds early, which leaves some of it
    // for the next state to blend from.
    EndOfStateTime = looping ? now + kLoopingEnd : now + length - RealSeconds(kEndBeforeClip);
}

void AnimStatePlayAnim::OnActivate(AgentAction* action) {
    // Comes first because the code below reads Action, which Initialize sets.
    AnimState::OnActivate(action);
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.Desires.WeaponTriggerOn = false;
    blackBoard.MotionType = E_MotionType::None;
    blackBoard.MoveDir = Vector3::Zero();
    blackBoard.Speed = 0.f;
    auto* play = Action.Get();
    if (play != nullptr && play->Type == E_AgentActionType::PlayAnim) {
        // The blackboard's own flag, not the agent's combined invulnerability: the damage
        // settings' invulnerability must not stick to the blackboard after the clip.
        PrevInvulnerable = blackBoard.Invulnerable;
        const E_TriState wanted = static_cast<AgentActionPlayAnim*>(play)->Invulnerable;
        // Default leaves the flag alone. The old value is saved even then, so OnDeactivate can
        // restore it without checking what was asked.
        if (wanted != E_TriState::Default) blackBoard.Invulnerable = wanted == E_TriState::True;
    }
}

void AnimStatePlayAnim::Update() {
    if (EndOfStateTime <= Time::TimeSinceLevelLoad()) Release();
}

void AnimStatePlayAnim::OnDeactivate() {
    AgentAction* action = Action.Get();
    // The action's type decides whether there is a saved flag to restore, so this must run before
    // the reference is dropped.
    if (action != nullptr && action->Type == E_AgentActionType::PlayAnim) Agent().BlackBoard.Invulnerable = PrevInvulnerable;
    if (AnimationState* state = AnimName.empty() ? nullptr : m_Animation->State(AnimName)) state->SetLayer(0);
    LookAtTarget = false;
    if (action != nullptr) action->SetSuccess();
    Action.Reset();
    AnimState::OnDeactivate();
}

void AnimStatePlayAnim::Reset() {
    // A reset stops the clip at once instead of leaving it to be faded out by another one.
    if (!AnimName.empty()) m_Animation->Stop(AnimName);
    LookAtTarget = false;
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::Reset();
}

}  // namespace game
