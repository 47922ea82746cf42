#include "game/characters/AnimStateMove.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"

namespace game {
namespace {

constexpr float kFade = 0.2f;           // seconds
constexpr float kForwardCone = 45.f;    // degrees
constexpr float kBackwardCone = 135.f;  // degrees

}  // namespace

bool AnimStateMove::HandleNewAction(AgentAction* action) {
    switch (action->Type) {
        case E_AgentActionType::Move:
            if (AgentAction* earlier = Action.Get(); earlier != nullptr && earlier != action) earlier->SetSuccess();
            Action = action;
            return true;
        case E_AgentActionType::Injury:
            PlayInjuryAnimation(static_cast<AgentActionInjury*>(action));
            return true;
        default:
            return false;
    }
}

void AnimStateMove::Initialize(AgentAction* action) {
    Action = action;
    Agent().BlackBoard.Speed = 0.f;
    PlayMoveAnim();
}

void AnimStateMove::PlayMoveAnim() {
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    const float walk = agent.MaxWalkSpeed(), run = agent.MaxRunSpeed();
    blackBoard.MotionType = agent.IsActionPointOn()               ? E_MotionType::ActionPoint
                            : blackBoard.Speed > (run - walk) * 0.5f ? E_MotionType::Run
                                                                     : E_MotionType::Walk;
    Vector3 direction = blackBoard.Desires.MoveDirection;
    direction.y = 0.f;
    if (direction.SqrMagnitude() > 1e-6f) {
        Vector3 forward = agent.Forward(), right = agent.Right();
        forward.y = right.y = 0.f;
        blackBoard.AngleForward = Vector3::Angle(forward, direction);
        blackBoard.AngleRight = Vector3::Angle(right, direction);
        blackBoard.MoveType = blackBoard.AngleForward <= kForwardCone   ? E_MoveType::Forward
                              : blackBoard.AngleForward > kBackwardCone ? E_MoveType::Backward
                              : blackBoard.AngleRight < 90.f            ? E_MoveType::StrafeRight
                                                                        : E_MoveType::StrafeLeft;
    }
    const std::string clip = Set().GetMoveAnim(E_MotionSide::Center);
    if (clip.empty() || m_Animation->IsPlaying(clip)) return;
    CrossFade(clip, kFade, PlayMode::StopSameLayer);
}

void AnimStateMove::Update() {
    AgentAction* action = Action.Get();
    if (action == nullptr || !action->IsActive()) {
        Release();
        return;
    }
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    const Vector3 direction = blackBoard.Desires.MoveDirection;
    const float target = agent.MaxRunSpeed() * std::clamp(blackBoard.Desires.MoveSpeedModifier, 0.f, 1.f);
    // The speed follows the wish smoothly (SpeedSmooth per second of frame time).
    const float step = blackBoard.BaseSetup.SpeedSmooth * agent.MaxRunSpeed() * Time::DeltaTime();
    blackBoard.Speed += std::clamp(target - blackBoard.Speed, -step, step);
    blackBoard.MoveDir = direction;
    Move(direction * (blackBoard.Speed * Time::DeltaTime()), true);
    PlayMoveAnim();
}

void AnimStateMove::OnDeactivate() {
    if (AgentAction* action = Action.Get(); action != nullptr && action->IsActive()) action->SetSuccess();
    Action.Reset();
    BlackBoard& blackBoard = Agent().BlackBoard;
    if (!blackBoard.KeepMotion) {
        blackBoard.MotionType = E_MotionType::None;
        blackBoard.MoveType = E_MoveType::None;
    }
    blackBoard.Speed = 0.f;
    AnimState::OnDeactivate();
}

void AnimStateMove::Reset() {
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::Reset();
}

}  // namespace game
