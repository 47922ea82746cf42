/*
 * Carries an agent through the use of one level object. Initialize takes the object from the
 * action and settles whether the agent must first glide to the entry; Update advances that glide,
 * starts the interaction once, then polls the object until it reports the end. PositionOK is the
 * gate between the two phases. OnDeactivate and Reset both settle the action through Finish.
 */
#include "game/characters/AnimStateUse.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "game/characters/AgentActionUse.h"
#include "game/characters/AgentHuman.h"
#include "game/core/InteractionObjectCutscene.h"
#include "game/foundation/Mathfx.h"

namespace game {

bool AnimStateUse::HandleNewAction(AgentAction* action) {
    // The running use is left alone and only the newcomer is marked failed; with no use held,
    // nothing is marked.
    if (action->Type == E_AgentActionType::Use && Action.Get() != nullptr) action->SetFailed();
    return false;
}

void AnimStateUse::Initialize(AgentAction* action) {
    // An action of another type casts to null, which leaves no object and ends in Fail.
    Action = dynamic_cast<AgentActionUse*>(action);
    AgentActionUse* use = Action.Get();
    m_Object = use != nullptr ? use->InterObj : nullptr;
    State = E_State::E_PREPARING_FOR_USE;
    InteractionObject* object = m_Object.Get();
    if (object == nullptr) {
        Fail();
        return;
    }
    AgentHuman& agent = Agent();
    Transform& transform = agent.GetTransform();
    const Transform* entry = object->GetEntryTransform();
    if (dynamic_cast<InteractionObjectCutscene*>(object) != nullptr) {
        if (entry != nullptr) {
            transform.SetPosition(entry->Position());
            transform.SetRotation(entry->Rotation());
        }
        agent.BlackBoard.Desires.Rotation = transform.Rotation();
        PositionOK = true;
    } else if (entry != nullptr) {
        StartPosition = transform.Position();
        StartRotation = transform.Rotation();
        FinalRotation = Quaternion::LookRotation(entry->Forward());
        FinalPosition = entry->Position();
        CurrentMoveTime = 0.f;
        MoveTime = MoveTimeToEntry;
        PositionOK = false;
    } else {
        // An object without an entry is used from wherever the agent stands.
        PositionOK = true;
    }
}

void AnimStateUse::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.ReactOnHits = false;
    blackBoard.BusyAction = true;
    blackBoard.Desires.WeaponTriggerOn = false;
    blackBoard.MotionType = E_MotionType::None;
    blackBoard.MoveDir = Vector3::Zero();
    blackBoard.Speed = 0.f;
}

void AnimStateUse::Fail() {
    if (AgentAction* action = Action.Get(); action != nullptr && action->IsActive()) action->SetFailed();
    Release();
}

void AnimStateUse::Update() {
    if (IsFinished()) return;
    InteractionObject* object = m_Object.Get();
    if (object == nullptr) {
        Fail();  // the object went away during the use
        return;
    }
    AgentHuman& agent = Agent();
    if (State == E_State::E_PREPARING_FOR_USE && !PositionOK) {
        CurrentMoveTime += Time::DeltaTime();
        if (CurrentMoveTime >= MoveTime) {
            CurrentMoveTime = MoveTime;
            PositionOK = true;
        }
        // With frames of 0.0625 s and a MoveTime of 0.2 s, t runs 0.3125, 0.625, 0.9375; the
        // fourth frame would reach 0.25 s, so the time is cut to 0.2, t is 1 and the interaction
        // starts in that same frame.
        const float t = MoveTime > 0.f ? std::min(1.f, CurrentMoveTime / MoveTime) : 1.f;
        agent.BlackBoard.Desires.Rotation = Quaternion::Lerp(StartRotation, FinalRotation, t);
        // The step is taken from where the agent really is, so a move that fell short is made up
        // by the next one.
        const Vector3 step = Mathfx::Sinerp(StartPosition, FinalPosition, t) - agent.GetTransform().Position();
        // A refused move ends the glide early, and the use goes on from the place reached.
        if (!Move(step, true)) PositionOK = true;
    }
    if (State == E_State::E_PREPARING_FOR_USE && PositionOK) {
        State = E_State::E_USING;
        PlayAnim();
    }
    if (State == E_State::E_USING && object->IsInteractionFinished()) Release();
}

void AnimStateUse::PlayAnim() {
    InteractionObject* object = m_Object.Get();
    if (object == nullptr) return;
    Animation* animation = m_Animation.Get();
    const std::string clip = object->GetUserAnimation();
    // The clip is optional: without an animation or a clip name the interaction below still runs.
    if (animation != nullptr && !clip.empty()) {
        if (animation->State(clip) == nullptr) animation->AddClip(object->UserAnimationClip, clip);
        CrossFade(clip, UserClipFade, PlayMode::StopSameLayer);
    }
    object->DoInteraction();
    Agent().BlackBoard.MotionType = E_MotionType::None;
}

void AnimStateUse::Release() {
    if (AgentHuman* agent = m_Owner.Get()) agent->GetTransform().SetParent(nullptr);
    AnimState::Release();
}

void AnimStateUse::Finish() {
    // The active check leaves an action that has already ended as it is. A second call finds the
    // reference empty and does nothing.
    if (AgentAction* action = Action.Get(); action != nullptr && action->IsActive()) action->SetSuccess();
    Action.Reset();
    m_Object = nullptr;
}

void AnimStateUse::OnDeactivate() {
    BlackBoard& blackBoard = Agent().BlackBoard;
    // Both flags get fixed values, not the ones they had before the state.
    blackBoard.ReactOnHits = true;
    blackBoard.BusyAction = false;
    Finish();
    AnimState::OnDeactivate();
}

void AnimStateUse::Reset() {
    Finish();
    AnimState::Reset();
}

}  // namespace game
