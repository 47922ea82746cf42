/*
 * Runs one spit attack in two phases, both driven by Update. The preparing phase counts game time
 * and shifts the agent slightly; the attacking phase counts real time from the moment PlayAnim
 * starts the clip. While attacking, each frame tests whether the throw is possible and whether the
 * clip's time is over, and ThrowVomit hands the projectile to the level's manager. OnActivate sets
 * the blackboard flags and clears the throw record, and OnDeactivate restores the flags and
 * reports success.
 */
#include "game/characters/AnimStateAttackVomit.h"

#include "engine/anim/Animation.h"
#include "game/ai/ComponentEnemy.h"
#include "game/ai/WorldStateProp.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentActionUse.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"
#include "game/combat/ProjectileInitSettings.h"
#include "game/combat/ProjectileManager.h"
#include "game/foundation/Mathfx.h"

namespace game {
namespace {

constexpr float kFade = 0.25f;            // seconds
constexpr float kEndAfterClip = 0.1f;     // real seconds past the clip's length
constexpr float kStepLength = 1.f;        // metres towards the visible target
// With a step of 0.2 s this is reached after 0.18 s.
constexpr float kStepOK = 0.9f;           // progress from which the zombie is moved
constexpr float kVomitMaxRange = 0.6f;    // the shot record's MaxRange
constexpr float kVomitEffectiveRange = 10.f;

bool EnemyAheadOfMe(const AgentHuman& owner) {
    const WorldStateProp* prop = owner.WorldState().GetWSProperty(E_PropKey::EnemyAheadOfMe);
    return prop != nullptr && prop->GetBool();
}

}  // namespace

bool AnimStateAttackVomit::HandleNewAction(AgentAction* action) {
    if (action->Type == E_AgentActionType::Use) {
        // The use action fails while an attack is held, but false still leaves the choice of the
        // next state to the machine.
        if (Action.Get() != nullptr) action->SetFailed();
        return false;
    }
    if (action->Type == E_AgentActionType::Injury) {
        // Only the first hit stops the clips, so a running reaction is not cut short. The attack
        // clock runs on regardless, and the gob can still be thrown during the reaction.
        if (!PlayingInjury())
            if (Animation* animation = m_Animation.Get()) animation->Stop();
        PlayInjuryAnimation(static_cast<AgentActionInjury*>(action));
        return true;
    }
    return false;
}

void AnimStateAttackVomit::Initialize(AgentAction* action) {
    AgentHuman& agent = Agent();
    Action = dynamic_cast<AgentActionAttackVomit*>(action);
    agent.BlackBoard.MotionType = E_MotionType::Vomit;
    EnemyComponent = agent.Owner().GetComponent<ComponentEnemy>();
    if (EnemyComponent.Get() == nullptr) throw engine::NullReference("ComponentEnemy not found!");
    StartPosition = agent.Position();
    FinalPosition = StartPosition;
    if (const AgentHuman* target = agent.BlackBoard.VisibleTarget.Get()) {
        const Vector3 towards = target->Position() - StartPosition;
        // A target at practically the same spot gives no usable direction, so the agent then stays
        // where it is.
        if (towards.SqrMagnitude() > 1e-8f) FinalPosition = StartPosition + towards.Normalized() * kStepLength;
    }
    CurrentMoveTime = 0.f;
    PositionOK = false;
    State = E_State::E_PREPARING_FOR_ATTACK;
}

void AnimStateAttackVomit::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.ReactOnHits = false;
    blackBoard.BusyAction = true;
    blackBoard.Desires.WeaponTriggerOn = false;
    blackBoard.MotionType = E_MotionType::Vomit;
    blackBoard.MoveDir = Vector3::Zero();
    blackBoard.Speed = 0.f;
    timeOfAttack = 0.f;
    // The machine reuses one object for every spit, so without this a second attack would never
    // throw.
    damageCaused = false;
}

void AnimStateAttackVomit::PlayAnim() {
    const AgentActionAttackVomit* attack = Action.Get();
    const std::string clip = Set().GetWeaponAnim(attack != nullptr ? attack->WeaponAction : E_WeaponAction::Vomit);
    // A 2 s clip ends the state after 2.1 s. A missing clip has length 0 and ends it after 0.1 s,
    // normally before ThrowDelay has passed.
    PlayAnimTime = Length(clip) + kEndAfterClip;
    CrossFade(clip, kFade, PlayMode::StopSameLayer);
}

void AnimStateAttackVomit::Update() {
    AgentHuman* owner = m_Owner.Get();
    AgentHuman* enemy = owner != nullptr ? owner->BlackBoard.DangerousEnemy.Get() : nullptr;
    // Checked on every frame, so an enemy that dies during the step or before the throw ends the
    // attack with nothing thrown.
    if (enemy == nullptr || !enemy->IsAlive()) {
        Release();
        return;
    }
    BlackBoard& blackBoard = owner->BlackBoard;
    // The agent turns to the dangerous enemy, while the step was planned towards the visible
    // target; the two are separate blackboard entries.
    Vector3 facing = enemy->Position() - owner->Position();
    facing.y = 0.f;
    if (facing.SqrMagnitude() > 1e-8f) blackBoard.Desires.Rotation = Quaternion::LookRotation(facing.Normalized());

    if (State == E_State::E_PREPARING_FOR_ATTACK) {
        if (PositionOK) {
            State = E_State::E_ATTACKING;
            PlayAnim();
            timeOfAttack = Time::RealtimeSinceStartup();
            return;
        }
        CurrentMoveTime += Time::DeltaTime();
        if (CurrentMoveTime >= MoveTime) {
            CurrentMoveTime = MoveTime;
            PositionOK = true;
        }
        const float progress = std::min(1.f, CurrentMoveTime / MoveTime);
        // The agent stands still for the first nine tenths of the step and then covers nearly all
        // of it in one move.
        if (progress > kStepOK) {
            const Vector3 point = Mathfx::Sinerp(StartPosition, FinalPosition, progress);
            // Passing the difference from the current position makes a second call cover only what
            // is left. When Move reports failure the step is given up, so the attack goes on from
            // the present place.
            if (!Move(point - owner->Position(), true)) PositionOK = true;
        }
        return;
    }

    const float sinceAttack = Time::RealtimeSinceStartup() - timeOfAttack;
    // Unlike a single check at a fixed moment, this is repeated until the state ends: an enemy who
    // walks into range after 1 s is still spat at.
    if (!damageCaused && sinceAttack > ThrowDelay && blackBoard.DistanceToTarget >= blackBoard.VomitRangeMin &&
        blackBoard.DistanceToTarget <= blackBoard.VomitRangeMax && EnemyAheadOfMe(*owner)) {
        // Set before the call, so the one throw is used up even if ThrowVomit returns without a
        // projectile.
        damageCaused = true;
        const E_AgentType type = owner->AgentType();
        ThrowVomit(type == E_AgentType::Boss1 || type == E_AgentType::Boss1_small ? E_ProjectileType::VomitGreen
                                                                                  : E_ProjectileType::VomitRed);
    }
    if (sinceAttack > PlayAnimTime) Release();
}

void AnimStateAttackVomit::ThrowVomit(E_ProjectileType ProjectileType) {
    AgentHuman& owner = Agent();
    AgentHuman* enemy = owner.BlackBoard.DangerousEnemy.Get();
    if (enemy == nullptr) return;
    // Played before the manager is looked up, so the sound is heard even when no projectile can be
    // spawned.
    if (ComponentEnemy* component = EnemyComponent.Get()) component->PlayAttackSound(E_WeaponAction::Vomit);
    ProjectileInitSettings settings;
    settings.Agent = &owner;
    settings.IgnoreTransform = owner.GetTransform();
    settings.Speed = VomitSpeed;
    settings.Damage = owner.BlackBoard.AttackSetup.VomitAttackDamage;
    settings.MaxRange = kVomitMaxRange;
    settings.EffectiveRange = kVomitEffectiveRange;
    settings.Destination = enemy->EyePosition();
    const Vector3 start = owner.EyePosition();
    // Measured from eyes to eyes, so it follows the enemy's distance at the moment of the throw.
    settings.EffectiveRange = Vector3::Distance(start, settings.Destination);
    const Vector3 d = settings.Destination - start;
    ProjectileManager* manager = ProjectileManager::Instance();
    if (manager == nullptr) {
        PlatformLog::Error("AnimStateAttackVomit::ThrowVomit() ... no projectile manager in the level");
        return;
    }
    // Adding the full distance to the height aims the gob in an arc. For an enemy 10 m ahead at
    // the same height, (10, 0, 0) becomes (10, 10, 0), which is 45 degrees upwards. The direction
    // is not of unit length.
    manager->SpawnProjectile(ProjectileType, start, Vector3(d.x, d.y + d.Magnitude(), d.z), settings);
}

void AnimStateAttackVomit::Release() {
    // Every end of the state passes through here, so the agent never leaves it still attached to a
    // parent.
    if (AgentHuman* owner = m_Owner.Get()) owner->GetTransform().SetParent(nullptr);
    AnimState::Release();
}

void AnimStateAttackVomit::OnDeactivate() {
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.ReactOnHits = true;
    blackBoard.BusyAction = false;
    // Saved first, because the next line overwrites the motion type.
    blackBoard.PrevMotionType = blackBoard.MotionType;
    blackBoard.MotionType = E_MotionType::None;
    // Success means the state is over, not that a gob was thrown.
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::OnDeactivate();
}

void AnimStateAttackVomit::Reset() {
    // Settles the action before letting go of it, so a reset does not leave it without a result.
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    CurrentMoveTime = 0.f;
    AnimState::Reset();
}

}  // namespace game
