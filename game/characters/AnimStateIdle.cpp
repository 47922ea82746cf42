/*
 * Keeps a standing agent on its idle clip and holds at most one attack, one reload and one rotate
 * action, each with its own finish time on the level clock. HandleNewAction starts the clip on a
 * layer above the idle one, stores the action and sets its time; Update marks the action
 * successful once that time has passed and frees the slot. The idle clip is checked again on each
 * update, so a change in the set's choice is picked up without a new action. Leaving or resetting
 * the state completes whatever is still held.
 */
#include "game/characters/AnimStateIdle.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentActionRotate.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"
#include "game/characters/E_StrafeDirection.h"
#include "game/combat/WeaponBase.h"

namespace game {
namespace {

constexpr int kFireLayer = 2, kReloadLayer = 3, kTurnLayer = 1;
constexpr float kIdleFade = 0.2f;             // seconds
constexpr float kIdleFadeActionPoint = 0.5f;  // seconds, on an action point
constexpr float kPlayerReloadBusy = 0.1f;     // seconds the player's reload keeps its slot
constexpr float kStrafeFullGap = 10.f;        // degrees of yaw gap for a full strafe weight
constexpr float kStrafeMinWeight = 0.1f;
constexpr float kStrafeStopWeight = 0.05f;
constexpr float kStrafeFade = 0.15f, kStrafeOut = 0.2f;  // real seconds
constexpr float kNoGap = 0.001f;              // degrees

}  // namespace

bool AnimStateIdle::HandleNewAction(AgentAction* action) {
    const float now = Time::TimeSinceLevelLoad();
    Animation& animation = *m_Animation;
    switch (action->Type) {
        case E_AgentActionType::Attack: {
            const std::string clip = Set().GetWeaponAnim(E_WeaponAction::Fire);
            engine::AnimationState* state = animation.State(clip);
            // The attack holds its slot for half the clip: a 0.8 s fire clip frees it after 0.4 s.
            // Without a clip the time is now, so a later update completes it.
            TimeToFinishWeaponAction = now + 0.5f * (state != nullptr ? state->Length() : 0.f);
            if (state != nullptr) {
                state->SetLayer(kFireLayer);
                animation.Blend(clip, 1.f, 0.2f);
                if (animation.IsPlaying(clip)) {
                    animation.Stop(clip);
                    animation.Play(clip);
                    animation.Blend(clip, 1.f, 0.15f);
                } else {
                    animation.Blend(clip, 1.f, 0.f);
                }
            }
            // The slot holds one attack, so the earlier one is completed before its reference is
            // overwritten; Update could no longer reach it afterwards.
            if (AgentAction* earlier = WeaponAction.Get()) earlier->SetSuccess();
            WeaponAction = action;
            return true;
        }
        case E_AgentActionType::Injury:
            PlayInjuryAnimation(static_cast<AgentActionInjury*>(action));
            return true;
        case E_AgentActionType::Reload: {
            const std::string clip = Set().GetWeaponAnim(E_WeaponAction::Reload);
            engine::AnimationState* state = animation.State(clip);
            const float length = state != nullptr ? state->Length() : 0.f;
            if (state != nullptr) {
                state->SetLayer(kReloadLayer);
                Blend(clip, 0.1f);
            }
            // The player's slot frees after 0.1 s whatever the clip's length, while for others a 2
            // s clip holds it for 1.8 s. The weapon is marked busy for the whole clip in both
            // cases.
            TimeToFinishReloadAction = now + (Agent().IsPlayer() ? kPlayerReloadBusy : 0.9f * length);
            ReloadAction = action;
            if (WeaponBase* weapon = Agent().CurrentWeapon()) weapon->SetBusy(RealSeconds(length));
            return true;
        }
        case E_AgentActionType::Rotate: {
            auto* rotate = static_cast<AgentActionRotate*>(action);
            RotateAction = action;
            const std::string clip = Set().GetRotateAnim(rotate->Rotation, rotate->Angle);
            // With no clip, or with the clip already playing, the finish time is left as it was,
            // so the action completes on that earlier deadline.
            engine::AnimationState* state = clip.empty() ? nullptr : animation.State(clip);
            if (state != nullptr && !animation.IsPlaying(clip)) {
                state->SetBlendMode(engine::AnimationBlendMode::Additive);
                state->SetLayer(kTurnLayer);
                TimeToFinishRotateAction = now + state->Length();
                Blend(clip, 0.1f);
            }
            return true;
        }
        default:
            return false;
    }
}

void AnimStateIdle::Initialize(AgentAction* action) {
    Agent().BlackBoard.MotionType = E_MotionType::None;
    // A held attack postpones the idle clip here; Update plays it anyway.
    if (!WeaponAction) PlayIdleAnim();
    // Standing has no end of its own, so the action that brought the agent here is complete at
    // once.
    if (action != nullptr) action->SetSuccess();
}

void AnimStateIdle::PlayIdleAnim() {
    std::string idle = Set().GetIdleAnim();
    if (idle != AnimNameBase) AnimNameBase = std::move(idle);
    Animation& animation = *m_Animation;
    // Called every frame: the idle clip's state is looked up by name only after a change.
    engine::AnimationState* const state = IdleClip.Get(animation, AnimNameBase);
    // Called on each update, so it must return while the clip plays; otherwise the cross-fade
    // would start over each time.
    if (AnimNameBase.empty() || (state != nullptr && animation.IsPlaying(*state))) return;
    CrossFade(AnimNameBase, RealSeconds(Agent().IsActionPointOn() ? kIdleFadeActionPoint : kIdleFade),
              PlayMode::StopSameLayer);
}

void AnimStateIdle::Update() {
    const float now = Time::TimeSinceLevelLoad();
    if (AgentAction* weapon = WeaponAction.Get(); weapon != nullptr && TimeToFinishWeaponAction < now) {
        weapon->SetSuccess();
        WeaponAction.Reset();
        PlayIdleAnim();
    }
    if (AgentAction* rotate = RotateAction.Get(); rotate != nullptr && TimeToFinishRotateAction < now) {
        rotate->SetSuccess();
        RotateAction.Reset();
    }
    if (AgentAction* reload = ReloadAction.Get(); reload != nullptr && TimeToFinishReloadAction < now) {
        reload->SetSuccess();
        ReloadAction.Reset();
    }
    if (Agent().NavMeshAgent() == nullptr) Move(Vector3::Zero(), false);
    PlayIdleAnim();
    if (Agent().IsPlayer() && !Agent().BlackBoard.Desires.WeaponIronSight) PlayStrafeAnim();
}

void AnimStateIdle::PlayStrafeAnim() {
    AgentHuman& agent = Agent();
    float gap = agent.GetTransform().EulerAngles().y - agent.BlackBoard.Desires.Rotation.EulerAngles().y;
    if (gap > -kNoGap && gap < kNoGap) gap = 0.f;
    // Brings the gap into -180 to 180 so that the turn takes the short way: yaw 350 against a
    // desired 10 gives 340, which becomes -20 and picks the right clip.
    if (gap > 180.f) gap -= 360.f;
    if (gap < -180.f) gap += 360.f;
    // A gap of 5 degrees gives a weight of 0.5, and 10 or more gives 1. At 1 degree or less the
    // weight is within the minimum and the strafe clips fade out.
    const float weight = std::min(1.f, std::fabs(gap) / kStrafeFullGap);
    if (weight <= kStrafeMinWeight) {
        StopStrafeAnim();
        return;
    }
    const std::string& clip = Set().GetStrafeAnim(gap <= 0.f ? E_StrafeDirection::Right : E_StrafeDirection::Left);
    if (AnimationState* state = clip.empty() ? nullptr : m_Animation->State(clip)) {
        state->SetBlendMode(engine::AnimationBlendMode::Blend);
        state->SetLayer(0);
        m_Animation->Blend(clip, weight, RealSeconds(kStrafeFade));
    }
}

void AnimStateIdle::StopStrafeAnim() {
    for (E_StrafeDirection side : {E_StrafeDirection::Left, E_StrafeDirection::Right}) {
        const std::string& clip = Set().GetStrafeAnim(side);
        AnimationState* state = clip.empty() ? nullptr : m_Animation->State(clip);
        if (state == nullptr || !m_Animation->IsPlaying(clip)) continue;
        // Runs again on later updates while the gap stays small: a clip above the threshold keeps
        // fading, and once its weight is 0.05 or less it is stopped outright.
        if (state->Weight() > kStrafeStopWeight)
            m_Animation->Blend(clip, 0.f, RealSeconds(kStrafeOut));
        else
            m_Animation->Stop(clip);
    }
}

// Completes the held actions as successful and empties the slots, so that no sender is left
// waiting on a state that no longer updates. Empty slots are passed over.
void AnimStateIdle::DropActions() {
    for (AgentActionRef<>* held : {&WeaponAction, &RotateAction, &ReloadAction}) {
        if (AgentAction* action = held->Get()) action->SetSuccess();
        held->Reset();
    }
}

void AnimStateIdle::OnDeactivate() {
    DropActions();
    AnimState::OnDeactivate();
}

void AnimStateIdle::Reset() {
    DropActions();
    AnimState::Reset();
}

}  // namespace game
