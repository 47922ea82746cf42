/*
 * Moves an agent in a straight line over the ground to a Goto action's target, without path
 * finding. Initialize fixes the turn and the top speed, and each Update eases rotation and speed
 * towards them, takes one step and releases the state on arrival or when the step fails. The
 * motion type on the blackboard records which gait was last played, so a clip is chosen again only
 * when the smoothed speed crosses the running threshold.
 */
#include "game/characters/AnimStateGoToWithoutNavmesh.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "game/characters/AgentActionGoToBase.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"

namespace game {
namespace {

constexpr float kMoveFade = 0.2f;          // seconds
constexpr float kReloadFade = 0.1f;        // seconds
constexpr int kReloadLayer = 4;
constexpr float kRunShare = 1.5f;          // of the walk speed: faster counts as running
constexpr float kSlowDownSqr = 2.25f;      // m^2: walk inside the last 1.5 m
constexpr float kArrivedSqr = 0.09f;       // m^2: within 0.3 m on the ground plane
constexpr float kTurnRate = 12.f;          // turns per second: the turn takes 1/12 s

Vector3 Flat(Vector3 v) {
    v.y = 0.f;
    return v;
}

}  // namespace

bool AnimStateGoToWithoutNavmesh::HandleNewAction(AgentAction* action) {
    switch (action->Type) {
        case E_AgentActionType::Goto:
            // Finished before its reference is overwritten, unless the same action has been sent
            // again.
            if (AgentAction* earlier = Action.Get(); earlier != nullptr && earlier != action) earlier->SetSuccess();
            SetFinished(false);
            Initialize(action);
            return true;
        case E_AgentActionType::Reload: {
            const std::string clip = Set().GetWeaponAnim(E_WeaponAction::Reload);
            Animation* animation = m_Animation.Get();
            if (engine::AnimationState* state =
                    animation != nullptr && !clip.empty() ? animation->State(clip) : nullptr) {
                state->SetLayer(kReloadLayer);
                state->SetBlendMode(engine::AnimationBlendMode::Additive);
                Blend(clip, kReloadFade);
            }
            // Succeeds even where there is no clip, so whoever sent the reload never waits on the
            // animation.
            action->SetSuccess();
            return true;
        }
        default:
            return false;
    }
}

E_MotionType AnimStateGoToWithoutNavmesh::GetMotionType() const {
    const AgentHuman& agent = Agent();
    return agent.BlackBoard.Speed > kRunShare * agent.MaxWalkSpeed() ? E_MotionType::Run : E_MotionType::Walk;
}

void AnimStateGoToWithoutNavmesh::Initialize(AgentAction* action) {
    Action = dynamic_cast<AgentActionGoToBase*>(action);
    const AgentActionGoToBase* go = Action.Get();
    if (go == nullptr) {
        Release();
        return;
    }
    AgentHuman& agent = Agent();
    const Vector3 d = Flat(go->FinalPosition - agent.Position()).Normalized();
    StartRotation = agent.GetTransform().Rotation();
    // A target straight above or below gives no direction on the ground, and no new turn is set.
    if (d != Vector3::Zero()) {
        if (go->MoveType == E_MoveType::Forward) FinalRotation = Quaternion::LookRotation(d);
        else if (go->MoveType == E_MoveType::Backward) FinalRotation = Quaternion::LookRotation(-d);
    }
    agent.BlackBoard.MotionType = GetMotionType();
    agent.BlackBoard.MoveType = go->MoveType;
    // Only the limit is set here. The speed itself carries over and is eased in Update, so a new
    // target causes no jump.
    MaxSpeed = go->Motion == E_MotionType::Run ? agent.MaxRunSpeed() : agent.MaxWalkSpeed();
    RotationProgress = 0.f;
}

void AnimStateGoToWithoutNavmesh::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    if (const AgentActionGoToBase* go = Action.Get()) PlayAnim(go->Motion);
}

void AnimStateGoToWithoutNavmesh::PlayAnim(E_MotionType motion) {
    BlackBoard& blackBoard = Agent().BlackBoard;
    // Written even when no clip is found; otherwise Update would see a difference and call this
    // again every frame.
    blackBoard.MotionType = motion;
    if (const AgentActionGoToBase* go = Action.Get()) blackBoard.MoveType = go->MoveType;
    AnimName = Set().GetMoveAnim(E_MotionSide::Center);
    if (AnimName.empty() || m_Animation.Get() == nullptr) return;
    CrossFade(AnimName, kMoveFade, PlayMode::StopSameLayer);
}

void AnimStateGoToWithoutNavmesh::Update() {
    const float dt = Time::DeltaTime();
    if (dt <= 0.f) return;
    const AgentActionGoToBase* go = Action.Get();
    // The action can also be ended from outside, which stops the walk.
    if (go == nullptr || !go->IsActive()) {
        Release();
        return;
    }
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    const Vector3 d = go->FinalPosition - agent.Position();

    // The limit stays at walking speed once lowered, until another action is initialized. Height
    // counts here, unlike in the arrival test.
    if (d.SqrMagnitude() < kSlowDownSqr) MaxSpeed = blackBoard.BaseSetup.MaxWalkSpeed;
    // At 60 frames a second each frame adds 0.2, so the turn is done in five.
    RotationProgress = std::min(1.f, RotationProgress + kTurnRate * dt);
    // Four zeros are no rotation at all and stand for no turn wanted.
    if (FinalRotation != Quaternion(0.f, 0.f, 0.f, 0.f))
        agent.GetTransform().SetRotation(Quaternion::Slerp(StartRotation, FinalRotation, RotationProgress));
    // With speed 1, limit 3, SpeedSmooth 5 and a 0.02 s frame, the share is 0.1 and the speed
    // becomes 1.2. The clamp keeps a long frame from overshooting the limit.
    blackBoard.Speed = Mathf::LerpUnclamped(blackBoard.Speed, MaxSpeed,
                                            std::clamp(blackBoard.BaseSetup.SpeedSmooth * dt, 0.f, 1.f));
    blackBoard.MoveDir = Flat(d).Normalized();
    const bool moved = Move(blackBoard.MoveDir * (blackBoard.Speed * dt), true);

    // The move is flat, so arrival is judged on the ground plane: a target a little above or
    // below the floor is still reached.
    if (moved && Flat(d).SqrMagnitude() >= kArrivedSqr) {
        if (GetMotionType() != blackBoard.MotionType) PlayAnim(GetMotionType());
    } else {
        Release();
    }
}

void AnimStateGoToWithoutNavmesh::OnDeactivate() {
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.PrevMotionType = blackBoard.MotionType;
    blackBoard.MotionType = E_MotionType::None;
    blackBoard.MoveDir = Vector3::Zero();
    blackBoard.Speed = 0.f;
    // The action ends as a success whether the target was reached, the way was blocked or another
    // state took over.
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::OnDeactivate();
}

void AnimStateGoToWithoutNavmesh::Reset() {
    // Finishes the action but leaves the blackboard's motion fields alone, unlike OnDeactivate.
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::Reset();
}

}  // namespace game
