/*
 * Runs one melee attack as a small state machine driven by Update: step into position, start the
 * clip, deal the damage, finish. OnActivate picks the target first, and the base call inside it
 * runs Initialize, which plans the step from that choice. Update then moves through the three
 * states on accumulated game time rather than on clip events, and ends the attack through Release.
 * The blackboard flags set on activation keep other behaviour off the agent until OnDeactivate
 * puts them back and marks the action succeeded.
 */
#include "game/characters/AnimStateAttackMelee.h"

#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/IImportantObject.h"
#include "game/ai/WorldStateProp.h"
#include "game/characters/AgentActionAttackMelee.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentActionUse.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"
#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"
#include "game/core/DestructibleObject.h"
#include "game/core/TimeManager.h"
#include "game/foundation/Mathfx.h"

namespace game {
namespace {

constexpr float kFade = 0.25f;         // seconds at normal speed
// Compared with a squared distance, so 0.01 means start and end less than 0.1 m apart.
constexpr float kStepDoneSqr = 0.01f;  // m^2: start and end this close need no step
constexpr float kStepSpeed = 1.5f;     // m/s of the navigation agent while stepping
constexpr float kStepOK = 0.9f;        // progress at which the zombie counts as in position
constexpr float kBlowShare = 0.25f;    // of the clip: the blow lands
constexpr float kEndShare = 0.75f;     // of the clip: the state ends
constexpr float kObjectStandOff = 1.f; // metres short of a barricade without an attack point

// Real frame time over game frame time: 1 at normal speed, 2 in half-speed slow motion.
bool EnemyAheadOfMe(const AgentHuman& owner) {
    const WorldStateProp* prop = owner.WorldState().GetWSProperty(E_PropKey::EnemyAheadOfMe);
    return prop != nullptr && prop->GetBool();
}

}  // namespace

bool AnimStateAttackMelee::HandleNewAction(AgentAction* action) {
    if (action->Type == E_AgentActionType::Use) {
        // An attack in progress refuses the use action by failing it, yet the result is still
        // false, so the machine goes on to choose the state for it.
        if (Action.Get() != nullptr) action->SetFailed();
        return false;
    }
    if (action->Type == E_AgentActionType::Injury) {
        // Clips are stopped only for the first hit of a reaction; a hit during a running reaction
        // must not cut that reaction off. AnimTime keeps counting after the stop, so the blow
        // still lands on schedule.
        if (!PlayingInjury())
            if (Animation* animation = m_Animation.Get()) animation->Stop();
        PlayInjuryAnimation(static_cast<AgentActionInjury*>(action));
        return true;
    }
    return false;
}

void AnimStateAttackMelee::OnActivate(AgentAction* action) {
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    // Target and DestrObj must be set before the base call, because Initialize reads DestrObj to
    // plan the step. A missing important object, or one of another kind, casts to null and the
    // dangerous enemy is used.
    DestrObj = dynamic_cast<DestructibleObject*>(blackBoard.ImportantObject());
    if (DestructibleObject* object = DestrObj.Get())
        Target = &object->Owner();
    else if (AgentHuman* enemy = blackBoard.DangerousEnemy.Get())
        Target = &enemy->Owner();
    else
        Target = nullptr;
    AnimState::OnActivate(action);
    // With nothing to hit, the state finishes before the busy and hit flags are changed.
    if (Target.Get() == nullptr) {
        Release();
        return;
    }
    blackBoard.ReactOnHits = false;
    blackBoard.BusyAction = true;
    blackBoard.Desires.WeaponTriggerOn = false;
    blackBoard.MotionType = E_MotionType::Attack;
    blackBoard.MoveDir = Vector3::Zero();
    blackBoard.Speed = 0.f;
}

void AnimStateAttackMelee::Initialize(AgentAction* action) {
    AgentHuman& agent = Agent();
    agent.BlackBoard.MotionType = E_MotionType::Attack;
    Action = dynamic_cast<AgentActionAttackMelee*>(action);
    StartPosition = agent.Position();
    FinalPosition = StartPosition;
    // Only a barricade needs a step. Against an enemy the end stays equal to the start, and the
    // zombie strikes from where it stands.
    if (DestructibleObject* object = DestrObj.Get()) {
        if (const Transform* point = object->GetAttackPoint(&agent)) {
            FinalPosition = point->Position();
            // The zombie faces against the attack point's forward direction.
            DestrObjDir = -point->Forward();
        } else {
            DestrObjDir = (object->GetTransform().Position() - StartPosition).Normalized();
            // A barricade 3 m away gives a step of 2 m. One only 0.4 m away gives an end point 0.6
            // m behind the start, so the zombie backs off.
            FinalPosition = object->GetTransform().Position() - DestrObjDir * kObjectStandOff;
        }
    }
    CurrentMoveTime = 0.f;
    PositionOK = false;
    State = E_State::E_PREPARING_FOR_ATTACK;
}

void AnimStateAttackMelee::PlayAnim() {
    const AgentActionAttackMelee* attack = Action.Get();
    AnimName = Set().GetWeaponAnim(attack != nullptr ? attack->WeaponAction : E_WeaponAction::MeleeRight);
    CrossFade(AnimName, kFade / TimeManager::SlowMotionShare(), PlayMode::StopSameLayer);
    // Update also adds to AnimTime during the step, so without this the step's time would count
    // towards the blow.
    AnimTime = 0.f;
}

void AnimStateAttackMelee::Update() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || owner->BlackBoard.DangerousEnemy.Get() == nullptr) {
        Release();
        return;
    }
    BlackBoard& blackBoard = owner->BlackBoard;
    AgentHuman* enemy = blackBoard.DangerousEnemy.Get();
    Vector3 facing = DestrObj.Get() != nullptr ? DestrObjDir : Vector3::Zero();
    if (DestrObj.Get() == nullptr) {
        if (const SceneObject* target = Target.Get()) facing = target->GetTransform().Position() - owner->Position();
    }
    // Height is dropped so the agent turns without tilting, and a direction of almost no length
    // keeps the old rotation.
    facing.y = 0.f;
    if (facing.SqrMagnitude() > 1e-8f) blackBoard.Desires.Rotation = Quaternion::LookRotation(facing.Normalized());
    AnimTime += Time::DeltaTime();

    if (State == E_State::E_PREPARING_FOR_ATTACK) {
        if (PositionOK) {
            State = E_State::E_ATTACKING;
            PlayAnim();
        } else {
            // No step needed: progress becomes 1 below, PositionOK is set in this same frame, and
            // the clip starts on the next Update.
            if ((FinalPosition - StartPosition).SqrMagnitude() < kStepDoneSqr) {
                CurrentMoveTime = MoveTime;
            } else {
                CurrentMoveTime += Time::DeltaTime();
                if (CurrentMoveTime >= MoveTime) {
                    CurrentMoveTime = MoveTime;
                    PositionOK = true;
                }
            }
            // Being in position is judged by time, not by distance covered. At 60 frames per
            // second the eleventh frame reaches 0.183 s, a progress of 0.92, which passes kStepOK.
            // Without an enabled navigation agent the time passes but nobody moves.
            const float progress = std::min(1.f, CurrentMoveTime / MoveTime);
            if (engine::NavMeshAgent* nav = owner->NavMeshAgent(); nav != nullptr && nav->Enabled()) {
                nav->SetSpeed(kStepSpeed);
                SetTargetLocation(Mathfx::Sinerp(StartPosition, FinalPosition, progress));
            }
            if (progress > kStepOK) PositionOK = true;
        }
        return;
    }
    const float length = Length(AnimName);
    // For a 1.2 s clip the blow lands after 0.3 s and the state ends after 0.9 s. A missing clip
    // has length 0, so both happen on the first frame in which time advances.
    if (State == E_State::E_ATTACKING && AnimTime > kBlowShare * length) {
        if (DestructibleObject* object = DestrObj.Get()) {
            object->TakeDamage(owner, blackBoard.AttackSetup.ObjectAttackDamage);
        } else if (blackBoard.DistanceToTarget <= blackBoard.WeaponRange && EnemyAheadOfMe(*owner)) {
            const AgentActionAttackMelee* attack = Action.Get();
            enemy->TakeDamage(owner, blackBoard.AttackSetup.MeleeAttackDamage, nullptr,
                              attack != nullptr ? attack->AttackDir : Vector3::Zero(), E_WeaponID::None,
                              E_WeaponType::Melee, E_BodyPart::Body, false);
        }
        // Set whether or not the blow hit, so an enemy out of range or not ahead at this moment is
        // missed for good, and damage is dealt at most once.
        State = E_State::E_FINISH;
    }
    if (State == E_State::E_FINISH && AnimTime > kEndShare * length) Release();
}

void AnimStateAttackMelee::Release() {
    // Detaches the agent from any parent transform on every way out, since Update, OnActivate and
    // the machine all end the state through here.
    if (AgentHuman* owner = m_Owner.Get()) owner->GetTransform().SetParent(nullptr);
    AnimState::Release();
}

void AnimStateAttackMelee::OnDeactivate() {
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    blackBoard.ReactOnHits = true;
    blackBoard.BusyAction = false;
    // The old motion type has to be saved before it is cleared on the next line.
    blackBoard.PrevMotionType = blackBoard.MotionType;
    blackBoard.MotionType = E_MotionType::None;
    // The action counts as succeeded even when the blow missed or never came; the reference is
    // dropped only afterwards.
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::OnDeactivate();
    Target = nullptr;
    DestrObj = nullptr;
}

void AnimStateAttackMelee::Reset() {
    // Whoever waits on the action gets a result even when the machine is reset in the middle of
    // the attack.
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    CurrentMoveTime = 0.f;
    DestrObj = nullptr;
    Target = nullptr;
    AnimState::Reset();
}

}  // namespace game
