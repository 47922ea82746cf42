/*
 * Walks or runs an agent along the navigation mesh and, on links that carry an action point, takes
 * over from the navigation agent and moves the body by hand. Each Update settles the desired
 * rotation first, then the motion type and speed, then the movement, the crossing, the clip and
 * finally arrival. The agent's blackboard is the shared state: the speed written there in one
 * frame decides between walking and running in the next. GetActionPoint must succeed before
 * StartActionPoint, and StopActionPoint puts back what the start changed. The state holds its Goto
 * action until it is replaced, deactivated or reset, and then marks it successful.
 */
#include "game/characters/AnimStateGoTo.h"

#include <cmath>
#include <sstream>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/PlatformLog.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/AgentActionGoTo.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentActionRotate.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"
#include "game/combat/E_WeaponID.h"

namespace game {
namespace {

constexpr float kMoveFade = 0.2f;           // seconds
constexpr float kOverlayFade = 0.1f;        // seconds
constexpr float kRunShare = 1.5f;           // of the walk speed: faster counts as running
// The two angles cut the circle into four quarters: up to 45 degrees either side of the facing is
// forward, beyond 135 is backward, and the rest is a strafe.
constexpr float kForwardAngle = 45.f;       // degrees
constexpr float kBackwardAngle = 135.f;     // degrees
// The squares spare a root: 0.01 means within 0.1 m of the start, 0.0025 within 0.05 m of the end.
constexpr float kStartReachedSqr = 0.01f;   // m^2: at the link's start
constexpr float kEndReachedSqr = 0.0025f;   // m^2: at the link's end
constexpr float kInjurySlowdown = 0.8f;
constexpr float kCrossingCost = 10.f;       // cost of a link while someone crosses it
constexpr float kClipEarlyEnd = 0.2f;       // seconds
constexpr float kWalkEarlyEnd = 0.1f;       // seconds
constexpr float kFallbackCrossing = 1.f;    // seconds, where no other limit has a finite value
constexpr int kActionPointLayer = 5;
constexpr int kRotateLayer = 1;
constexpr int kReloadLayer = 3;

Vector3 Flat(Vector3 v) {
    v.y = 0.f;
    return v;
}

// A missing clip counts as length 0, so callers need a single test, above 0, before they divide by
// the length or subtract from it.
float ClipLength(const std::shared_ptr<AnimationClip>& clip) {
    return clip != nullptr ? clip->Length() : 0.f;
}

}  // namespace

// ----- ActionPointData -----

bool AnimStateGoTo::ActionPointData::Enabled() const {
    const ActionPoint* point = actionPoint.Get();
    return point != nullptr && point->Enabled();
}

// The link data outlives the reference to the point. Checking the point first keeps a stale link
// from giving positions once the point is gone or has been dropped by a forced stop.
Vector3 AnimStateGoTo::ActionPointData::GetStartPos() const {
    return actionPoint.Get() != nullptr ? offMeshLinkData.startPos : Vector3::Zero();
}

Vector3 AnimStateGoTo::ActionPointData::GetEndPos() const {
    return actionPoint.Get() != nullptr ? offMeshLinkData.endPos : Vector3::Zero();
}

Vector3 AnimStateGoTo::ActionPointData::GetLookDir() const {
    return (GetEndPos() - GetStartPos()).Normalized();
}

float AnimStateGoTo::ActionPointData::GetLength() const {
    return (GetEndPos() - GetStartPos()).Magnitude();
}

// A 3 m link with a 1.5 s clip gives 2 m/s, so body and clip reach the end together. A disabled
// point gives speed 0 and no velocity.
Vector3 AnimStateGoTo::ActionPointData::GetVelocity(float& speed) const {
    speed = 0.f;
    if (Enabled()) {
        const float length = ClipLength(currentData.m_Anim);
        speed = GetLength() / (length > 0.f ? length : kFallbackCrossing);
    }
    return GetLookDir() * speed;
}

float AnimStateGoTo::ActionPointData::GetMoveSpeed() const {
    // For a disabled point GetActionPoint stores the agent's own speed here, which matters because
    // GetVelocity would answer 0 for it.
    if (currentData.m_MoveSpeed > 0.f) return currentData.m_MoveSpeed;
    float speed = 0.f;
    GetVelocity(speed);
    return speed;
}

// An enabled point with a 1.5 s clip gets 1.3 s. With a disabled one, an agent 0.5 m from the
// start of a 3 m link at 1.75 m/s gets 3.5 / 1.75 - 0.1 = 1.9 s.
float AnimStateGoTo::ActionPointData::GetTime(const AgentHuman& owner, float moveSpeed) const {
    const float clip = ClipLength(currentData.m_Anim);
    if (Enabled()) return clip > 0.f ? clip - kClipEarlyEnd : kFallbackCrossing;
    if (moveSpeed > 0.f && std::isfinite(moveSpeed))
        return ((owner.Position() - GetStartPos()).Magnitude() + GetLength()) / moveSpeed - kWalkEarlyEnd;
    return clip > 0.f ? clip : kFallbackCrossing;
}

// An unforced stop leaves the point recorded, so this stays true until the navigation agent has
// left the link. UpdateActionPoint relies on that to avoid starting the same crossing twice.
bool AnimStateGoTo::ActionPointData::IsStillActive(const AgentHuman& owner) const {
    const engine::NavMeshAgent* nav = owner.NavMeshAgent();
    return actionPoint.Get() != nullptr && nav != nullptr && nav->IsOnOffMeshLink();
}

// ----- Motion -----

bool AnimStateGoTo::OnActionPoint() const {
    // True only on the stretch from the link's start to its end. While the agent still approaches
    // the start, or when the point is disabled, it keeps its ordinary motion type and move clip.
    return Agent().IsActionPointOn() && actionPointData.Enabled() &&
           actionPointData.state == ActionPointData::State::MoveToEnd;
}

E_MotionType AnimStateGoTo::GetMotionType() const {
    const AgentActionGoToBase* go = Action.Get();
    if (go != nullptr && go->DontChangeParameters) return go->Motion;
    if (OnActionPoint()) return E_MotionType::ActionPoint;
    const AgentHuman& agent = Agent();
    // With a walk speed of 1 m/s, anything above 1.5 m/s is a run. Update then derives the speed
    // from this type, so a gait once chosen keeps itself going.
    return agent.BlackBoard.Speed > kRunShare * agent.MaxWalkSpeed() ? E_MotionType::Run : E_MotionType::Walk;
}

float AnimStateGoTo::GetMoveSpeed(E_MotionType motion) const {
    const AgentHuman& agent = Agent();
    switch (motion) {
        case E_MotionType::Run:
            return agent.MaxRunSpeed();
        case E_MotionType::ActionPoint:
            return actionPointData.GetMoveSpeed();
        case E_MotionType::Crawl:
            return agent.BlackBoard.BaseSetup.MaxCrawlSpeed;
        default:
            return agent.MaxWalkSpeed();
    }
}

E_MoveType AnimStateGoTo::GetMoveType() const {
    const AgentActionGoToBase* go = Action.Get();
    if (go != nullptr && go->DontChangeParameters) return go->MoveType;
    const AgentHuman& agent = Agent();
    Vector3 moving = Flat(agent.BlackBoard.Velocity);
    // An agent at rest has no direction of motion, so its facing is used and the result is
    // Forward.
    moving = moving.SqrMagnitude() > 0.f ? moving.Normalized() : Flat(agent.Forward()).Normalized();
    const float a = Vector3::Angle(Flat(agent.Forward()), moving);
    // The angle to the facing has no sign, so the angle to the right side tells the strafes apart:
    // moving straight right gives a = 90, b = 0, straight left a = 90, b = 180.
    const float b = Vector3::Angle(Flat(agent.Right()), moving);
    if (a < kForwardAngle) return E_MoveType::Forward;
    if (a > kBackwardAngle) return E_MoveType::Backward;
    return b < kForwardAngle ? E_MoveType::StrafeRight : E_MoveType::StrafeLeft;
}

// ----- Actions while moving -----

bool AnimStateGoTo::HandleNewAction(AgentAction* action) {
    AgentHuman& agent = Agent();
    if (action->Type == ActionType()) {
        // The earlier action is finished before Initialize overwrites the reference to it. The
        // same action sent again is left running.
        if (AgentAction* earlier = Action.Get(); earlier != nullptr && earlier != action) earlier->SetSuccess();
        // Cleared before Initialize, which may itself release the state when the new target can't
        // be set.
        SetFinished(false);
        Initialize(action);
        return true;
    }
    switch (action->Type) {
        case E_AgentActionType::Injury:
            // Clips are stopped only for the first of overlapping injuries, and never during a
            // crossing, whose clip must run on while the body is moved along the link.
            if (!PlayingInjury() && !agent.IsActionPointOn())
                if (Animation* animation = m_Animation.Get()) animation->Stop();
            PlayInjuryAnimation(static_cast<AgentActionInjury*>(action));
            return true;
        case E_AgentActionType::Death:
            // The death is left to another state, but KeepMotion makes OnDeactivate keep the speed
            // and velocity and not stop the navigation agent.
            if (static_cast<AgentActionDeath*>(action)->FromWeapon == E_WeaponID::AlienGun)
                agent.BlackBoard.KeepMotion = true;
            return false;
        case E_AgentActionType::Attack: {
            Animation* animation = m_Animation.Get();
            const std::string clip = Set().GetWeaponAnim(E_WeaponAction::Fire);
            if (engine::AnimationState* state = animation != nullptr ? animation->State(clip) : nullptr) {
                state->SetBlendMode(engine::AnimationBlendMode::Additive);
                // A shot fired while the last one still plays restarts the clip from its
                // beginning; a blend would leave it running on from where it was.
                if (animation->IsPlaying(clip)) {
                    animation->Stop(clip);
                    animation->Play(clip);
                } else {
                    Blend(clip, 1.f, kOverlayFade);
                }
            }
            // The action succeeds at once, with or without a clip: the shot's clip is only an
            // overlay and nothing waits for it.
            action->SetSuccess();
            return true;
        }
        case E_AgentActionType::Reload: {
            const std::string clip = Set().GetWeaponAnim(E_WeaponAction::Reload);
            if (engine::AnimationState* state = m_Animation.Get() != nullptr ? m_Animation->State(clip) : nullptr) {
                state->SetLayer(kReloadLayer);
                state->SetBlendMode(engine::AnimationBlendMode::Additive);
                Blend(clip, kOverlayFade);
            }
            action->SetSuccess();
            return true;
        }
        case E_AgentActionType::Rotate: {
            auto* rotate = static_cast<AgentActionRotate*>(action);
            // Unlike a shot or a reload, a turn stays open: Update finishes it once the clip's
            // time has passed, and leaving the state finishes it early.
            RotateAction = rotate;
            const std::string clip = Set().GetRotateAnim(rotate->Rotation, rotate->Angle);
            Animation* animation = m_Animation.Get();
            engine::AnimationState* state = animation != nullptr && !clip.empty() ? animation->State(clip) : nullptr;
            // Without a clip to start, the finishing time isn't moved, so Update completes the
            // action as soon as the level time is past the value already held.
            if (state == nullptr || animation->IsPlaying(clip)) return true;
            state->SetBlendMode(engine::AnimationBlendMode::Additive);
            state->SetLayer(kRotateLayer);
            TimeToFinishRotateAction = Time::TimeSinceLevelLoad() + state->Length();
            Blend(clip, kOverlayFade);
            return true;
        }
        default:
            return false;
    }
}

// ----- Start -----

void AnimStateGoTo::OnActivate(AgentAction* action) {
    // With no velocity GetMoveType falls back on the facing, so the first frame counts as Forward
    // unless the action fixes its own parameters.
    Agent().BlackBoard.Velocity = Vector3::Zero();
    AnimState::OnActivate(action);
    AnimNameMove = Set().GetMoveAnim(Side());
    AnimNameAP.clear();
}

void AnimStateGoTo::Initialize(AgentAction* action) {
    Action = dynamic_cast<AgentActionGoToBase*>(action);
    AgentActionGoToBase* go = Action.Get();
    if (go == nullptr) {
        Release();
        return;
    }
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    // Tried before anything else is changed, so a refused target leaves the navigation agent's
    // speed and rotation mode and the blackboard's motion as they were.
    if (!SetTargetLocation(go->FinalPosition)) {
        std::ostringstream text;
        text << Name() << " SetTargetLocation Failed - (" << go->FinalPosition.x << ", " << go->FinalPosition.y << ", "
             << go->FinalPosition.z << ")";
        engine::PlatformLog::Warning(text.str());
        Release();
        return;
    }
    engine::NavMeshAgent* nav = agent.NavMeshAgent();
    nav->SetUpdateRotation(go->UseNavMeshAgentRotation);
    blackBoard.MotionType = go->Motion;
    blackBoard.MoveType = go->MoveType;
    // The full speed is set at once because GetMotionType reads it back. Starting from 0, a Run
    // action would be judged a walk, be given the walk speed, and never get above the running
    // threshold.
    blackBoard.Speed = GetMoveSpeed(go->Motion);
    nav->SetSpeed(blackBoard.Speed);
    const auto* walk = dynamic_cast<const AgentActionGoTo*>(go);
    // A new target in mid-walk keeps the current clip unless the action asks for another choice,
    // so frequent retargeting doesn't switch clips.
    if (AnimNameMove.empty() || (walk != nullptr && walk->ReselectMoveAnim)) AnimNameMove = Set().GetMoveAnim(Side());
}

// ----- Each frame -----

void AnimStateGoTo::UpdateRotation() {
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    const AgentActionGoToBase* go = Action.Get();
    engine::NavMeshAgent* nav = agent.NavMeshAgent();
    auto look = [&](Vector3 dir) {
        dir = Flat(dir);
        // Only the desired rotation is written. A direction of almost no length, such as a target
        // straight overhead, leaves the last one standing.
        if (dir.SqrMagnitude() > 1e-8f) blackBoard.Desires.Rotation = Quaternion::LookRotation(dir.Normalized());
    };
    // First match wins: the link's direction, the navigation agent's own rotation, the look
    // target, then the direction of travel. The last applies only when moving forward; turning a
    // strafing or retreating agent towards its velocity would make it a forward walker.
    if (agent.IsActionPointOn()) {
        look(actionPointData.GetLookDir());
    } else if (go != nullptr && go->UseNavMeshAgentRotation && nav != nullptr) {
        blackBoard.Desires.Rotation = nav->GetTransform().Rotation();
    } else if (go != nullptr && go->LookTarget.Get() != nullptr) {
        look(go->LookTarget->Position() - agent.Position());
    } else if (nav != nullptr && nav->Velocity().SqrMagnitude() > 0.f && blackBoard.MoveType == E_MoveType::Forward) {
        look(nav->Velocity());
    }
}

void AnimStateGoTo::PlayAnim(float speedMult) {
    Animation* animation = m_Animation.Get();
    if (animation == nullptr) return;
    if (OnActionPoint()) {
        const std::shared_ptr<AnimationClip> clip = actionPointData.GetAnim();
        // Without a clip for the point, whatever is playing goes on while the body still crosses
        // the link.
        if (clip == nullptr) return;
        AnimNameAP = clip->Name();
        if (!animation->IsPlaying(AnimNameAP)) {
            // The clip belongs to the point, so the agent's Animation may not know it yet; it is
            // added under its own name the first time.
            if (animation->State(AnimNameAP) == nullptr) animation->AddClip(clip, AnimNameAP);
            if (engine::AnimationState* state = animation->State(AnimNameAP)) state->SetLayer(kActionPointLayer);
            CrossFade(AnimNameAP, kMoveFade, PlayMode::StopAll);
        }
        return;
    }
    if (AnimNameMove.empty()) return;
    // Every frame: the move clip's state is looked up by name only after a change.
    engine::AnimationState* state = MoveClip.Get(*animation, AnimNameMove);
    // The fade is started only when the clip isn't playing; repeated every frame it would keep
    // stopping the overlays, since it stops all other clips.
    if (state == nullptr || !animation->IsPlaying(*state)) {
        CrossFade(AnimNameMove, kMoveFade, PlayMode::StopAll);
        state = MoveClip.Get(*animation, AnimNameMove);
    }
    if (state != nullptr) state->SetSpeed(speedMult);
}

void AnimStateGoTo::Update() {
    const float dt = Time::DeltaTime();
    // No time has passed, as when the game is paused, so nothing moves and no timer is judged.
    if (dt <= 0.f) return;
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    engine::NavMeshAgent* nav = agent.NavMeshAgent();
    const float now = Time::TimeSinceLevelLoad();

    UpdateRotation();
    if (AgentActionRotate* rotate = RotateAction.Get(); rotate != nullptr && now > TimeToFinishRotateAction) {
        rotate->SetSuccess();
        RotateAction.Reset();
    }
    // The type comes first because the speed follows from it. It is judged by the speed left from
    // the previous frame.
    blackBoard.MotionType = GetMotionType();
    blackBoard.MoveType = GetMoveType();
    blackBoard.Speed = GetMoveSpeed(blackBoard.MotionType);
    if (nav != nullptr) nav->SetSpeed(blackBoard.Speed);

    if (agent.IsActionPointOn()) {
        Vector3 dir;
        if (actionPointData.state == ActionPointData::State::MoveToEnd) {
            dir = (actionPointData.GetEndPos() - agent.Position()).Normalized();
        } else {
            dir = actionPointData.GetStartPos() - agent.Position();
            if (dir.SqrMagnitude() < kStartReachedSqr) {
                actionPointData.state = ActionPointData::State::MoveToEnd;
                // The limit is counted anew from the link's start, so time spent on the approach
                // isn't taken from the crossing. This frame still takes its step towards the
                // start.
                actionPointData.timeActionPointEnd = now + actionPointData.GetTime(agent, GetMoveSpeed(GetMotionType()));
            }
            dir = dir.Normalized();
        }
        const Vector3 velocity = dir * blackBoard.Speed;
        // The body is placed directly, and the navigation agent is told the same velocity. A long
        // step can jump past the end's 0.05 m radius; the time limit then ends the crossing.
        agent.GetTransform().SetPosition(agent.Position() + velocity * dt);
        if (nav != nullptr) nav->SetVelocity(velocity);
        blackBoard.Velocity = velocity;
    } else if (PlayingInjury() && nav != nullptr) {
        // The navigation agent's speed was reset to the full value above, so the slowdown doesn't
        // build up: 2 m/s becomes 1.6 in every injured frame.
        blackBoard.Speed = nav->Speed() * kInjurySlowdown;
        blackBoard.Velocity = nav->Velocity() * kInjurySlowdown;
        nav->SetSpeed(blackBoard.Speed);
        nav->SetVelocity(blackBoard.Velocity);
    } else if (nav != nullptr) {
        blackBoard.Velocity = nav->Velocity();
    }

    // Runs after the move, so the distance to the link's end is measured from the new position.
    UpdateActionPoint();
    // The move clip stops all others when it starts, which would cut the injury short.
    if (!PlayingInjury()) PlayAnim(1.f);

    const AgentActionGoToBase* go = Action.Get();
    // While a path is still being computed the remaining distance says nothing about the new
    // target. Arrival also waits for the end of a crossing, so the state isn't released halfway
    // over a link.
    if (go != nullptr && nav != nullptr && !nav->PathPending() && nav->RemainingDistance() < go->MinDistance &&
        !blackBoard.ActionPointOn) {
        if (agent.debugAI) {
            std::ostringstream text;
            text << "Goto terminated " << nav->RemainingDistance() << " < " << go->MinDistance;
            engine::PlatformLog::Info(text.str());
        }
        Release();
    }
}

// ----- Action points -----

void AnimStateGoTo::UpdateActionPoint() {
    AgentHuman& agent = Agent();
    if (agent.IsActionPointOn()) {
        if (Time::TimeSinceLevelLoad() < actionPointData.timeActionPointEnd) {
            if ((actionPointData.GetEndPos() - agent.Position()).SqrMagnitude() < kEndReachedSqr) StopActionPoint(false);
        } else {
            StopActionPoint(false);
        }
        return;
    }
    // A crossing that has just ended isn't begun again while its point is recorded and the
    // navigation agent is still on the link.
    if (!actionPointData.IsStillActive(agent) && GetActionPoint()) StartActionPoint();
}

bool AnimStateGoTo::GetActionPoint() {
    AgentHuman& agent = Agent();
    engine::NavMeshAgent* nav = agent.NavMeshAgent();
    if (nav == nullptr || !nav->IsOnOffMeshLink()) {
        actionPointData.actionPoint = nullptr;
        return false;
    }
    const engine::OffMeshLinkData link = nav->CurrentOffMeshLinkData();
    SceneObject* owner = link.owner.Get();
    actionPointData.actionPoint = owner != nullptr ? owner->GetComponent<ActionPoint>() : nullptr;
    ActionPoint* point = actionPointData.actionPoint.Get();
    // A link whose owner has no ActionPoint isn't crossed by hand; the navigation agent deals with
    // it alone.
    if (point == nullptr) return false;
    actionPointData.offMeshLinkData = link;
    if (point->Enabled()) {
        // The gait at the moment the link is reached picks the clip and speed for the whole
        // crossing.
        actionPointData.currentData = GetMotionType() == E_MotionType::Run ? point->m_AnimRun : point->m_AnimMove;
    } else {
        // A disabled point is crossed with the ordinary move clip at the agent's current gait.
        // Position updates are switched off so that the navigation agent doesn't pull against the
        // steps made in Update.
        ActionPoint::AnimData walk;
        if (Animation* animation = m_Animation.Get())
            if (const engine::AnimationState* state = animation->State(Set().GetMoveAnim(E_MotionSide::Center)))
                walk.m_Anim = state->Clip();
        walk.m_MoveSpeed = GetMoveSpeed(GetMotionType());
        actionPointData.currentData = walk;
        nav->SetUpdatePosition(false);
    }
    return true;
}

void AnimStateGoTo::StartActionPoint() {
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    engine::NavMeshAgent* nav = agent.NavMeshAgent();
    // From here until StopActionPoint, Update moves the body by hand and doesn't test for arrival.
    // The recorded point must be the one GetActionPoint has just found.
    blackBoard.ActionPointOn = true;
    blackBoard.MotionType = GetMotionType();
    if (nav != nullptr) nav->SetSpeed(actionPointData.GetMoveSpeed());
    actionPointData.state = ActionPointData::State::MoveToStart;
    // The blackboard's own flag, not the agent's combined invulnerability: written back at the end,
    // the settings' invulnerability would otherwise stay on the blackboard for good.
    actionPointData.prevInvulnerable = blackBoard.Invulnerable;
    blackBoard.Invulnerable = actionPointData.actionPoint.Get() != nullptr && actionPointData.actionPoint->AgentInvulnerable;
    blackBoard.ReactOnHits = false;
    if (engine::OffMeshLink* link = actionPointData.offMeshLinkData.link.Get()) {
        // The old cost is saved before the link is made dear, which steers other agents' paths
        // elsewhere while it is occupied.
        actionPointData.prevCostOverride = link->CostOverride();
        link->SetCostOverride(kCrossingCost);
    }
    if (nav != nullptr) nav->SetUpdateRotation(false);
    // This first limit also covers the approach, so an agent that can't reach the link's start
    // doesn't stay in the crossing for good.
    actionPointData.timeActionPointEnd =
        Time::TimeSinceLevelLoad() + actionPointData.GetTime(agent, GetMoveSpeed(GetMotionType()));
    if (agent.debugAnims) {
        std::ostringstream text;
        text << "StartActionPoint() : actionPoint.name=" << actionPointData.actionPoint->Owner().Name()
             << ", enabled=" << actionPointData.Enabled() << ", Owner.name=" << agent.Owner().Name()
             << ", time=" << Time::TimeSinceLevelLoad();
        engine::PlatformLog::Info(text.str());
    }
}

void AnimStateGoTo::StopActionPoint(bool force) {
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    if (agent.debugAnims) {
        std::ostringstream text;
        text << "StopActionPoint() : Owner.name=" << agent.Owner().Name() << ", time=" << Time::TimeSinceLevelLoad();
        engine::PlatformLog::Info(text.str());
    }
    // Read before the flag is cleared below. Deactivation and Reset also come here with no
    // crossing under way, and must not overwrite the blackboard's invulnerability with an unused
    // saved value.
    const bool wasOn = blackBoard.ActionPointOn;
    // A forced stop forgets the point, so a later walk can begin the link afresh.
    if (force) actionPointData.actionPoint = nullptr;
    if (engine::OffMeshLink* link = actionPointData.offMeshLinkData.link.Get();
        link != nullptr && actionPointData.prevCostOverride != -1.f)
        link->SetCostOverride(actionPointData.prevCostOverride);
    actionPointData.prevCostOverride = -1.f;
    if (wasOn) blackBoard.Invulnerable = actionPointData.prevInvulnerable;
    actionPointData.prevInvulnerable = false;
    blackBoard.ReactOnHits = true;
    engine::NavMeshAgent* nav = agent.NavMeshAgent();
    const AgentActionGoToBase* go = Action.Get();
    if (nav != nullptr) {
        nav->SetUpdateRotation(go != nullptr && go->UseNavMeshAgentRotation);
        nav->SetUpdatePosition(true);
    }
    blackBoard.ActionPointOn = false;
    actionPointData.timeActionPointEnd = 0.f;
    // A dead agent keeps the motion it died in, which its death may depend on, and isn't moved on
    // from the link. A living one gets its action's speed back, so the crossing speed can't decide
    // between walk and run.
    if (agent.IsAlive() && go != nullptr) {
        blackBoard.MotionType = go->Motion;
        blackBoard.Speed = GetMoveSpeed(go->Motion);
        if (nav != nullptr && nav->IsOnOffMeshLink()) nav->CompleteOffMeshLink();
    }
}

// ----- End -----

void AnimStateGoTo::OnDeactivate() {
    // Must come before the action is dropped, since only with an action held does it restore the
    // motion and complete the link.
    StopActionPoint(true);
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    engine::NavMeshAgent* nav = agent.NavMeshAgent();
    // Has to follow StopActionPoint, which may have switched rotation back on for the action.
    if (nav != nullptr) nav->SetUpdateRotation(false);
    if (AgentActionRotate* rotate = RotateAction.Get()) rotate->SetSuccess();
    RotateAction.Reset();
    if (agent.IsAlive()) {
        blackBoard.PrevMotionType = blackBoard.MotionType;
        blackBoard.MotionType = E_MotionType::None;
    }
    if (!blackBoard.KeepMotion) {
        if (nav != nullptr && nav->Enabled()) nav->SetIsStopped(true);
        blackBoard.MoveDir = Vector3::Zero();
        blackBoard.Speed = 0.f;
        // The last velocity is kept before it is zeroed.
        blackBoard.VelocityPrevious = blackBoard.Velocity;
        blackBoard.Velocity = Vector3::Zero();
    }
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    // An empty name makes the next Initialize choose a move clip again.
    AnimNameMove.clear();
    AnimNameAP.clear();
    AnimState::OnDeactivate();
}

void AnimStateGoTo::Reset() {
    // Ends the crossing while the action is still held, then finishes both actions. Unlike
    // OnDeactivate, it neither stops the navigation agent nor clears the blackboard's velocity.
    StopActionPoint(true);
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    if (AgentActionRotate* rotate = RotateAction.Get()) rotate->SetSuccess();
    RotateAction.Reset();
    AnimState::Reset();
}

}  // namespace game
