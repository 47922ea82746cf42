#include "game/characters/AnimStateIdle.h"

#include "engine/anim/Animation.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentActionRotate.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"

namespace game {
namespace {

constexpr int kFireLayer = 2, kReloadLayer = 3, kTurnLayer = 1;
constexpr float kIdleFade = 0.2f;             // seconds
constexpr float kIdleFadeActionPoint = 0.5f;  // seconds, on an action point
constexpr float kPlayerReloadBusy = 0.1f;     // seconds the player's reload keeps its slot

}  // namespace

bool AnimStateIdle::HandleNewAction(AgentAction* action) {
    const float now = Time::TimeSinceLevelLoad();
    Animation& animation = *m_Animation;
    switch (action->Type) {
        case E_AgentActionType::Attack: {
            const std::string clip = Set().GetWeaponAnim(E_WeaponAction::Fire);
            engine::AnimationState* state = animation.State(clip);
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
            TimeToFinishReloadAction = now + (Agent().IsPlayer() ? kPlayerReloadBusy : 0.9f * length);
            ReloadAction = action;
            return true;
        }
        case E_AgentActionType::Rotate: {
            auto* rotate = static_cast<AgentActionRotate*>(action);
            RotateAction = action;
            const std::string clip = Set().GetRotateAnim(rotate->Rotation, rotate->Angle);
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
    if (!WeaponAction) PlayIdleAnim();
    if (action != nullptr) action->SetSuccess();
}

void AnimStateIdle::PlayIdleAnim() {
    AnimNameBase = Set().GetIdleAnim();
    if (AnimNameBase.empty() || m_Animation->IsPlaying(AnimNameBase)) return;
    CrossFade(AnimNameBase, Agent().IsActionPointOn() ? kIdleFadeActionPoint : kIdleFade, PlayMode::StopSameLayer);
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
}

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
