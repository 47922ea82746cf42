/*
 * Plays hit reactions on a timer and lets go of the state when the timer runs out. In
 * AnimStateInjury, Initialize picks the clip, sets the end time and draws a random push duration;
 * Update then moves the agent by a fading push and checks the end. A further injury goes through
 * Initialize again, so it replaces both the push and the end time. AnimStateInjuryCrit has no
 * push, and later injuries leave its timer alone. Both complete their action on deactivation and
 * on reset.
 */
#include "game/characters/AnimStateInjury.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"

namespace game {
namespace {

constexpr float kFade = 0.25f;          // seconds
constexpr float kNoRestartShare = 0.35f;  // of the clip: a new injury before it starts no clip
constexpr float kShortInjury = 0.2f;    // seconds, without a clip
constexpr float kPushMin = 0.05f, kPushMax = 0.09f;  // seconds
constexpr float kCritShare = 0.8f;      // of the critical clip

void StopMotion(BlackBoard& blackBoard) {
    blackBoard.MotionType = E_MotionType::None;
    blackBoard.MoveDir = Vector3::Zero();
    blackBoard.Speed = 0.f;
}

}  // namespace

// ----- AnimStateInjury -----

bool AnimStateInjury::HandleNewAction(AgentAction* action) {
    if (action->Type != E_AgentActionType::Injury) return false;
    // The replaced injury is completed first; the comparison keeps an action that is handed in
    // again from being completed just as it starts.
    if (AgentAction* current = Action.Get(); current != nullptr && current != action) current->SetSuccess();
    // Cleared before Initialize, which may itself call Release when the action is not an injury.
    SetFinished(false);
    Initialize(action);
    return true;
}

void AnimStateInjury::Initialize(AgentAction* action) {
    // The cast yields null for a null action as well as for another type, and both end the state.
    Action = dynamic_cast<AgentActionInjury*>(action);
    AgentActionInjury* injury = Action.Get();
    if (injury == nullptr) {
        Release();
        return;
    }
    const float now = Time::TimeSinceLevelLoad();
    float duration = kShortInjury;
    // With a 1 s clip started at 10.0, PlayAnimTime is 10.35. An injury at 10.2 starts no clip and
    // moves the end of the state to 10.4; one at 10.5 starts a clip again and ends with it.
    if (PlayAnimTime < now) {
        const std::string& clip = Set().GetInjuryAnim(injury->BodyPart, injury->Destroy, injury->Direction);
        const float length = Length(clip);
        if (!clip.empty() && m_Animation.Get() != nullptr && m_Animation->State(clip) != nullptr) {
            CrossFade(clip, kFade, PlayMode::StopSameLayer);
            PlayAnimTime = now + kNoRestartShare * length;
            duration = length;
        }
    }
    EndOfStateTime = now + duration;
    MoveTime = engine::Random::Range(kPushMin, kPushMax);
    CurrentMoveTime = 0.f;
    Impuls = injury->Impuls;
    // A zero impulse counts as a push already done, so Update does not move the agent.
    PositionOK = Impuls == Vector3::Zero();
    Agent().BlackBoard.MotionType = E_MotionType::Injury;
}

void AnimStateInjury::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    StopMotion(Agent().BlackBoard);
}

void AnimStateInjury::Update() {
    const float dt = Time::DeltaTime();
    if (!PositionOK && dt > 0.f) {
        CurrentMoveTime += dt;
        if (CurrentMoveTime >= MoveTime) {
            CurrentMoveTime = MoveTime;
            PositionOK = true;
        }
        const float t = MoveTime > 0.f ? std::clamp(CurrentMoveTime / MoveTime, 0.f, 1.f) : 1.f;
        // The push velocity falls linearly to zero: an impulse of 4 m/s over 0.08 s is down to 3
        // m/s after 0.02 s. Scaling by dt turns it into this frame's step.
        const Vector3 push = Vector3::Lerp(Impuls, Vector3::Zero(), t);
        // A refused move ends the push but not the reaction, which runs on to its end time.
        if (!MoveEx(push * dt)) PositionOK = true;
    }
    if (EndOfStateTime <= Time::TimeSinceLevelLoad()) Release();
}

void AnimStateInjury::OnDeactivate() {
    StopMotion(Agent().BlackBoard);
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::OnDeactivate();
}

void AnimStateInjury::Reset() {
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::Reset();
}

// ----- AnimStateInjuryCrit -----

bool AnimStateInjuryCrit::HandleNewAction(AgentAction* action) {
    if (action->Type != E_AgentActionType::Injury) return false;
    // The reaction plays over the critical clip; the held action and the end time stay as they
    // are.
    PlayInjuryAnimation(static_cast<AgentActionInjury*>(action));
    return true;
}

void AnimStateInjuryCrit::Initialize(AgentAction* action) {
    Action = action;
    AgentHuman& agent = Agent();
    const std::string clip = Set().GetInjuryCritAnim();
    if (!clip.empty() && m_Animation.Get() != nullptr && m_Animation->State(clip) != nullptr)
        CrossFade(clip, kFade, PlayMode::StopSameLayer);
    if (engine::NavMeshAgent* nav = agent.NavMeshAgent(); nav != nullptr && nav->IsActiveAndEnabled()) nav->Stop();
    StopMotion(agent.BlackBoard);
    // A 2 s clip ends the state after 1.6 s, leaving its tail to blend into what follows.
    EndOfStateTime = Time::TimeSinceLevelLoad() + kCritShare * Length(clip);
}

void AnimStateInjuryCrit::Update() {
    if (EndOfStateTime <= Time::TimeSinceLevelLoad()) Release();
}

void AnimStateInjuryCrit::OnDeactivate() {
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::OnDeactivate();
}

void AnimStateInjuryCrit::Reset() {
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::Reset();
}

}  // namespace game
