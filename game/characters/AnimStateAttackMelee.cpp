#include "game/characters/AnimStateAttackMelee.h"

#include "engine/anim/Animation.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentActionAttackMelee.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"

namespace game {
namespace {
constexpr float kFade = 0.2f;        // seconds
constexpr float kEndShare = 0.9f;    // of the clip's length
}  // namespace

bool AnimStateAttackMelee::HandleNewAction(AgentAction* action) {
    if (action->Type != E_AgentActionType::Injury) return false;
    PlayInjuryAnimation(static_cast<AgentActionInjury*>(action));
    return true;
}

void AnimStateAttackMelee::Initialize(AgentAction* action) {
    Action = action;
    auto* attack = dynamic_cast<AgentActionAttackMelee*>(action);
    if (attack == nullptr) {
        Release();
        return;
    }
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.MotionType = E_MotionType::Attack;
    blackBoard.Speed = 0.f;
    Vector3 facing = attack->AttackDir;
    facing.y = 0.f;
    if (facing.SqrMagnitude() > 1e-6f) blackBoard.Desires.Rotation = Quaternion::LookRotation(facing.Normalized());
    const std::string clip = Set().GetWeaponAnim(attack->WeaponAction);
    CrossFade(clip, kFade, PlayMode::StopSameLayer);
    EndOfStateTime = Time::TimeSinceLevelLoad() + kEndShare * Length(clip);
}

void AnimStateAttackMelee::Update() {
    if (Time::TimeSinceLevelLoad() < EndOfStateTime) return;
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Release();
}

void AnimStateAttackMelee::OnDeactivate() {
    if (AgentAction* action = Action.Get(); action != nullptr && action->IsActive()) action->SetSuccess();
    Action.Reset();
    Agent().BlackBoard.MotionType = E_MotionType::None;
    AnimState::OnDeactivate();
}

void AnimStateAttackMelee::Reset() {
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::Reset();
}

}  // namespace game
