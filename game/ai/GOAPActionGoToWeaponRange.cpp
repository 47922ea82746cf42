/*
 * Chases the dangerous enemy with a series of go-to actions. Activate sends the first, Update
 * offers the enemy's current position on each call, and CreateAgentActionGoTo decides whether that
 * deserves a new action. Position, NextPathRecalcTime and PrevBerserk record what the last one was
 * sent for. Completion is judged against that recorded Position, so the sending and the finishing
 * test depend on each other.
 */
#include "game/ai/GOAPActionGoToWeaponRange.h"

#include <limits>

#include "game/ai/BehaviourSupport.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentActionGoTo.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::GotoWeaponRange, [](AgentHuman* owner) {
    return std::make_unique<GOAPActionGoToWeaponRange>(owner);
});

constexpr float kMovedSqr = 0.25f;          // m^2: a target that moved 0.5 m gets a new go-to
constexpr float kRecalcPeriod = 30.f;       // seconds between two go-tos to an unmoved target
constexpr float kBerserkMinDistance = 2.f;  // metres
constexpr float kVomitPauseMin = 7.f, kVomitPauseMax = 14.f;  // seconds

}  // namespace

void GOAPActionGoToWeaponRange::InitAction() {
    WorldPreconditions.SetWSProperty(E_PropKey::BodyPose, E_BodyPose::Stand);
    WorldEffects.SetWSProperty(E_PropKey::InWeaponRange, true);
    WorldEffects.SetWSProperty(E_PropKey::AtTargetPos, true);
    Cost = 5.f;
    Precedence = 20;
    if (AgentHuman* owner = Owner()) owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, false);
    SetMotionType();
}

void GOAPActionGoToWeaponRange::SetMotionType() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    switch (owner->BlackBoard.MovementSkill) {
        case F_MovementSkill::Run:
            MotionType = E_MotionType::Run;
            break;
        case F_MovementSkill::Walk:
        case F_MovementSkill::Berserk:  // walks until the charge makes it run
            MotionType = E_MotionType::Walk;
            break;
        default:
            // Other skill values draw a gait anew on each call, so it can differ between
            // activations and again after a berserk charge ends.
            MotionType = Random::Range(0, 2) == 0 ? E_MotionType::Run : E_MotionType::Walk;
            break;
    }
}

void GOAPActionGoToWeaponRange::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    // A zero time makes the first request below pass the period test, even if an older go-to to
    // nearly the same point is still active. The berserk flag and its remembered value are lowered
    // together, so this first request sees no berserk change.
    NextPathRecalcTime = 0.f;
    PrevBerserk = false;
    owner->WorldState().SetWSProperty(E_PropKey::Berserk, false);
    SetMotionType();
    const AgentHuman* enemy = owner->BlackBoard.DangerousEnemy.Get();
    // Without an enemy the destination is the owner's own spot, which makes the distance tested in
    // IsActionComplete practically zero.
    CreateAgentActionGoTo(enemy != nullptr ? enemy->Position() : owner->Position());
}

void GOAPActionGoToWeaponRange::CreateAgentActionGoTo(const Vector3& position) {
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    const AgentActionGoTo* current = Action.Get();
    // Infinity stands for having no active go-to: it can never be below the threshold, so a new
    // one is sent.
    const float moved = current != nullptr && current->IsActive() ? (current->FinalPosition - position).SqrMagnitude()
                                                                  : std::numeric_limits<float>::infinity();
    const bool berserk = IsFlagTrue(owner->WorldState(), E_PropKey::Berserk);
    const bool changed = berserk != PrevBerserk;
    const float now = LevelTime();
    // The running go-to is kept only while all three conditions hold. If it was sent at 100 s, the
    // limit is 130 s: at 110 s an enemy 0.3 m from its destination gives 0.09 and nothing is sent,
    // while 0.6 m gives 0.36 and a new path. The distance is taken from the active go-to's
    // destination, not from the previous call, so small steps add up.
    if (moved < kMovedSqr && now < NextPathRecalcTime && !changed) return;
    NextPathRecalcTime = now + kRecalcPeriod;
    // Berserk overrides the skill with a run. The skill is consulted again only when berserk has
    // just ended; otherwise MotionType stays, so a randomly drawn gait is not redrawn with each
    // new path.
    if (berserk)
        MotionType = E_MotionType::Run;
    else if (changed)
        SetMotionType();
    Position = position;
    AgentActionGoTo* go = MakeAgentAction<AgentActionGoTo>(E_AgentActionType::Goto);
    if (go == nullptr) return;
    go->FinalPosition = position;
    go->MoveType = E_MoveType::Forward;
    go->Motion = MotionType;
    go->DontChangeParameters = false;
    go->ReselectMoveAnim = changed;
    if (berserk) go->MinDistance = kBerserkMinDistance;
    PrevBerserk = berserk;
    ZeroStoppingDistance(*owner);
    ApplyLookTarget(*owner, *go, true);
    Action = go;
    owner->BlackBoard.ActionAdd(go);
}

void GOAPActionGoToWeaponRange::Update() {
    AgentHuman* owner = Owner();
    // While an action point is on, the path is left alone; IsActionComplete likewise refuses to
    // finish then.
    if (owner == nullptr || owner->IsActionPointOn()) return;
    if (const AgentHuman* enemy = owner->BlackBoard.DangerousEnemy.Get()) CreateAgentActionGoTo(enemy->Position());
}

bool GOAPActionGoToWeaponRange::IsActionComplete() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr || owner->IsActionPointOn()) return false;
    // Measured to the last destination sent, not to the enemy's live position, which may have
    // drifted by up to the resend threshold. Both sides are squared.
    if ((owner->Position() - Position).SqrMagnitude() < owner->BlackBoard.sqrWeaponRange()) return true;
    const AgentActionGoTo* go = Action.Get();
    return go != nullptr && go->IsSuccess();
}

bool GOAPActionGoToWeaponRange::ValidateAction() {
    AgentHuman* owner = Owner();
    if (owner == nullptr) return false;
    if (const AgentActionGoTo* go = Action.Get(); go != nullptr && go->IsFailed()) return false;
    // The action was planned for a standing body, so dropping to a crawl ends its validity.
    if (BodyPoseOf(owner->WorldState()) == E_BodyPose::Crawl) return false;
    const float now = LevelTime();
    // This check changes state: failing for the vomit attack also moves the next due time on by 7
    // to 14 s. At 50 s, for example, it lands between 57 and 64 s, and until then the go-to is not
    // refused for this reason again.
    if (owner->GetAction(E_GOAPAction::AttackVomit) != nullptr && now >= owner->BlackBoard.NextVomitTime &&
        IsFlagTrue(owner->WorldState(), E_PropKey::InVomitRange)) {
        owner->BlackBoard.NextVomitTime = now + Random::Range(kVomitPauseMin, kVomitPauseMax);
        return false;
    }
    return true;
}

void GOAPActionGoToWeaponRange::Deactivate() {
    if (AgentHuman* owner = Owner()) {
        owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, true);
        if (const AgentActionGoTo* go = Action.Get(); go != nullptr && go->IsActive()) SendIdle(*owner);
    }
    GOAPAction::Deactivate();
}

}  // namespace game
