/*
 * Moves the agent along the desired direction and keeps the move clip in step with its speed and
 * heading. Each update eases the blackboard's speed towards a target, moves the agent, then
 * refreshes the motion type, move type and angles, from which the move clip and the player's
 * strafe overlay follow. The blackboard carries these values between the methods, so the order
 * within Update matters. The state lets go when its action is gone or inactive, when a move is
 * refused, or on an Idle action. Fire, reload and injury clips play without interrupting the
 * movement.
 */
#include "game/characters/AnimStateMove.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"
#include "game/core/TimeManager.h"

namespace game {
namespace {

constexpr float kFade = 0.2f;           // real seconds
constexpr float kForwardCone = 45.f;    // degrees
constexpr float kBackwardCone = 135.f;  // degrees
constexpr int kFireLayer = 2, kReloadLayer = 3, kStrafeLayer = 0;
constexpr float kFireRestart = 0.25f;   // seconds
constexpr float kReloadFade = 0.2f;     // seconds
constexpr float kIronSightSpeed = 0.7f; // of the speeds while aiming
constexpr float kStrafeFade = 0.15f;    // real seconds
constexpr float kStrafeOut = 0.2f;      // seconds
constexpr float kStrafeMinWeight = 0.1f;
constexpr float kStrafeStopWeight = 0.05f;

}  // namespace

bool AnimStateMove::HandleNewAction(AgentAction* action) {
    Animation& animation = *m_Animation;
    switch (action->Type) {
        case E_AgentActionType::Move:
            // A new Move takes over from the held one, which is completed first unless it is the
            // same action sent again.
            if (AgentAction* earlier = Action.Get(); earlier != nullptr && earlier != action) earlier->SetSuccess();
            SetFinished(false);
            Initialize(action);
            return true;
        case E_AgentActionType::Idle:
            action->SetSuccess();
            Release();
            return true;
        case E_AgentActionType::Attack: {
            const std::string clip = Set().GetWeaponAnim(E_WeaponAction::Fire);
            if (AnimationState* state = clip.empty() ? nullptr : animation.State(clip)) {
                state->SetLayer(kFireLayer);
                animation.Blend(clip, 1.f, 0.f);
                if (animation.IsPlaying(clip)) {
                    animation.Stop(clip);
                    animation.Play(clip);
                    animation.Blend(clip, 1.f, kFireRestart);
                } else {
                    animation.Blend(clip, 1.f, 0.f);
                }
            }
            // Fire and reload are complete as soon as their clips have started; unlike in the idle
            // state, no slot or finish time is kept for them.
            action->SetSuccess();
            return true;
        }
        case E_AgentActionType::Injury:
            PlayInjuryAnimation(static_cast<AgentActionInjury*>(action));
            return true;
        case E_AgentActionType::Reload: {
            const std::string clip = Set().GetWeaponAnim(E_WeaponAction::Reload);
            if (AnimationState* state = clip.empty() ? nullptr : animation.State(clip)) {
                state->SetLayer(kReloadLayer);
                Blend(clip, kReloadFade);
            }
            action->SetSuccess();
            return true;
        }
        default:
            return false;
    }
}

void AnimStateMove::Initialize(AgentAction* action) {
    Action = action;
    PlayMoveAnim(true);
}

E_MotionType AnimStateMove::GetMotionType() const {
    const AgentHuman& agent = Agent();
    if (agent.IsActionPointOn()) return E_MotionType::ActionPoint;
    // The threshold is half the difference of the two speeds: a walk of 2 and a run of 5 m/s put
    // it at 1.5 m/s.
    return agent.BlackBoard.Speed > (agent.MaxRunSpeed() - agent.MaxWalkSpeed()) * 0.5f ? E_MotionType::Run
                                                                                       : E_MotionType::Walk;
}

E_MoveType AnimStateMove::GetMoveType() const {
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    Vector3 direction = blackBoard.Desires.MoveDirection, forward = agent.Forward(), right = agent.Right();
    // Flattened to the ground plane, so that a slope or a tilt in one of the vectors does not
    // widen the angles.
    direction.y = forward.y = right.y = 0.f;
    // The angles are written to the blackboard even though the method is const; PlayStrafeAnim
    // reads them later in the same update.
    blackBoard.AngleForward = Vector3::Angle(forward, direction);
    blackBoard.AngleRight = Vector3::Angle(right, direction);
    if (blackBoard.AngleForward <= kForwardCone) return E_MoveType::Forward;
    if (blackBoard.AngleForward > kBackwardCone) return E_MoveType::Backward;
    // Here the forward angle lies above 45 and up to 135 degrees, so the right angle alone tells
    // the side: moving straight to the right gives 0, straight to the left 180.
    return blackBoard.AngleRight < 90.f ? E_MoveType::StrafeRight : E_MoveType::StrafeLeft;
}

void AnimStateMove::PlayMoveAnim(bool force) {
    BlackBoard& blackBoard = Agent().BlackBoard;
    // Both types are stored before the clip is requested, because GetMoveAnim is passed only the
    // motion side.
    blackBoard.MotionType = GetMotionType();
    blackBoard.MoveType = GetMoveType();
    const std::string clip = Set().GetMoveAnim(E_MotionSide::Center);
    if (clip.empty()) return;
    if (m_Animation->IsPlaying(clip)) {
        // Without force a playing clip is left alone, which lets Update call this each frame. With
        // force it is stopped first so that the cross-fade below starts it afresh.
        if (!force) return;
        m_Animation->Stop(clip);
    }
    CrossFade(clip, RealSeconds(kFade), PlayMode::StopSameLayer);
}

void AnimStateMove::Update() {
    // Nothing advances while the game is paused; the smoothing below also divides by the time
    // scale, which must not be zero.
    if (Time::DeltaTime() == 0.f || Time::TimeScale() == 0.f) return;
    const AgentAction* action = Action.Get();
    // The sender can end the movement by ending its action; no Idle action is needed for that.
    if (action == nullptr || !action->IsActive()) {
        Release();
        return;
    }
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    const Vector3 direction = blackBoard.Desires.MoveDirection;
    // Without a direction the agent stays where it is, but the state goes on, with speed and clip
    // unchanged.
    if (direction == Vector3::Zero()) return;
    const bool aiming = agent.IsPlayer() && blackBoard.Desires.WeaponIronSight;
    float walk = agent.MaxWalkSpeed(), run = agent.MaxRunSpeed() * blackBoard.Desires.MoveSpeedModifier;
    if (aiming) {
        walk *= kIronSightSpeed;
        run *= kIronSightSpeed;
    }
    // The modifier scales only the run speed, so the walk speed is a floor: walk 2, run 5 and a
    // modifier of 0.3 give 2 rather than 1.5, or 1.4 while aiming.
    MaxSpeed = std::max(walk, run);
    const float real = TimeManager::RealFrameTime();
    const float t = blackBoard.BaseSetup.SpeedSmooth * real / Time::TimeScale();
    // Closes a share t of the gap to the target: at a smoothing of 5, a 0.02 s frame and normal
    // time, t is 0.1 and the speed goes from 0 to 0.5 on the way to 5. The clamp keeps a long
    // frame from overshooting.
    blackBoard.Speed = blackBoard.Speed + (MaxSpeed - blackBoard.Speed) * std::clamp(t, 0.f, 1.f);
    blackBoard.MoveDir = direction;
    if (!Move(direction * (blackBoard.Speed * real), true)) {
        Release();
        return;
    }
    // Comes after the speed update, since the motion type depends on it, and before
    // PlayStrafeAnim, which needs the fresh move type and angles.
    PlayMoveAnim(false);
    if (agent.IsPlayer() && !aiming) PlayStrafeAnim();
}

void AnimStateMove::PlayStrafeAnim() {
    const BlackBoard& blackBoard = Agent().BlackBoard;
    // A pure strafe decides the side itself; for forward and backward moves the side is the one
    // the direction leans to.
    const bool left = blackBoard.MoveType == E_MoveType::StrafeLeft ||
                      (blackBoard.MoveType != E_MoveType::StrafeRight && blackBoard.AngleRight > 90.f);
    const E_StrafeDirection side = left ? E_StrafeDirection::Left : E_StrafeDirection::Right;
    // The angle between the direction and the chosen side, 0 for a pure strafe and 90 for straight
    // ahead. A right angle of 150 leans left by 30, which at full speed gives a weight of 1 -
    // 30/90, about 0.67; straight ahead gives 0 and fades both clips.
    const float a = left ? std::fabs(blackBoard.AngleRight - 180.f) : blackBoard.AngleRight;
    const float weight = MaxSpeed > 0.f ? blackBoard.Speed / MaxSpeed * (1.f - a / 90.f) : 0.f;
    if (weight > kStrafeMinWeight) {
        const std::string& clip = Set().GetStrafeAnim(side);
        if (AnimationState* state = clip.empty() ? nullptr : m_Animation->State(clip)) {
            state->SetBlendMode(engine::AnimationBlendMode::Blend);
            state->SetLayer(kStrafeLayer);
            m_Animation->Blend(clip, weight, RealSeconds(kStrafeFade));
        }
        // The opposite clip is faded so that a change of side does not leave both pulling at once.
        StopStrafeAnim(true, left ? E_StrafeDirection::Right : E_StrafeDirection::Left);
    } else {
        StopStrafeAnim(false, E_StrafeDirection::Left);
    }
}

void AnimStateMove::StopStrafeAnim(bool justOne, E_StrafeDirection whichOne) {
    for (E_StrafeDirection side : {E_StrafeDirection::Left, E_StrafeDirection::Right}) {
        if (justOne && whichOne != side) continue;
        const std::string& clip = Set().GetStrafeAnim(side);
        AnimationState* state = clip.empty() ? nullptr : m_Animation->State(clip);
        if (state == nullptr || !m_Animation->IsPlaying(clip)) continue;
        // The left clip fades on real time, the right one on game time.
        const float fade = side == E_StrafeDirection::Left ? RealSeconds(kStrafeOut) : kStrafeOut;
        // A clip with visible weight fades and is caught by a later call; one at 0.05 or less is
        // stopped outright.
        if (state->Weight() > kStrafeStopWeight)
            m_Animation->Blend(clip, 0.f, fade);
        else
            m_Animation->Stop(clip);
    }
}

void AnimStateMove::OnDeactivate() {
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.AngleForward = blackBoard.AngleRight = 0.f;
    if (Agent().IsPlayer()) StopStrafeAnim(false, E_StrafeDirection::Left);
    // With KeepMotion set, speed, direction and motion type are left on the blackboard for
    // whatever runs next; otherwise the last motion type is remembered and the movement cleared.
    if (!blackBoard.KeepMotion) {
        blackBoard.PrevMotionType = blackBoard.MotionType;
        blackBoard.MotionType = E_MotionType::None;
        blackBoard.MoveDir = Vector3::Zero();
        blackBoard.Speed = 0.f;
    }
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::OnDeactivate();
}

void AnimStateMove::Reset() {
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::Reset();
}

}  // namespace game
