/*
 * Drives the approach as a chain of go-to actions posted on the blackboard. Activate picks the
 * gait from the shared RunLikeHell flag, starts a timed protection routine and sends the first
 * walk. Update then either breaks off for the look-around or hands the enemy's place to
 * CreateAgentActionGoTo, which drops requests that would change nothing. IsActionComplete and
 * ValidateAction judge the step by the last destination sent and by the state of the go-to held in
 * Action. The two routines run beside the step and hold the agent through a Ref, so they can
 * outlast it.
 */
#include "game/ai/GOAPActionBoss1GoTo.h"

#include <limits>

#include "game/ai/BehaviourSupport.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentActionGoTo.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::Boss1Goto, [](AgentHuman* owner) {
    return std::make_unique<GOAPActionBoss1GoTo>(owner);
});

constexpr float kMovedSqr = 0.25f;            // m^2
constexpr float kRecalcPeriod = 30.f;         // seconds
constexpr float kWalkProtection = 4.5f;       // seconds of invulnerability per approach
constexpr float kRunProtection = 3.f;         // seconds, once the boss runs
constexpr float kLookAroundFear = 50.f;
constexpr float kLookAroundPeriod = 100.f;    // seconds
constexpr float kLookAroundEarlyEnd = 0.2f;   // seconds before the clip's end the protection ends
constexpr char kLookAroundAnim[] = "BossIdle";

// Protected from every hit for `seconds`; runs to its end even when the approach ended meanwhile.
engine::Routine DoSetInvulnerable(Ref<AgentHuman> agent, float seconds) {
    if (AgentHuman* owner = agent.Get()) {
        owner->BlackBoard.Invulnerable = true;
        owner->BlackBoard.ReactOnHits = false;
    }
    co_await engine::WaitSeconds(seconds);
    // Fetched again because the agent may be gone after the wait; then there is nothing left to
    // restore.
    if (AgentHuman* owner = agent.Get()) {
        owner->BlackBoard.Invulnerable = false;
        owner->BlackBoard.ReactOnHits = true;
    }
}

// The look-around through the planner's play-animation goal, protected until shortly before its end.
engine::Routine DoPlayAnim(Ref<AgentHuman> agent, std::string animName) {
    float length = 0.f;
    if (AgentHuman* owner = agent.Get()) length = owner->PlayAnim(animName, E_TriState::True);
    // A 3 s clip is waited on for 2.8 s, so the flag drops while the last 0.2 s still play.
    co_await engine::WaitSeconds(length - kLookAroundEarlyEnd);
    if (AgentHuman* owner = agent.Get()) owner->BlackBoard.Invulnerable = false;
}

}  // namespace

void GOAPActionBoss1GoTo::InitAction() {
    WorldPreconditions.SetWSProperty(E_PropKey::BodyPose, E_BodyPose::Stand);
    WorldEffects.SetWSProperty(E_PropKey::InWeaponRange, true);
    WorldEffects.SetWSProperty(E_PropKey::AtTargetPos, true);
    Cost = 1.f;
    Precedence = 20;
    if (AgentHuman* owner = Owner()) owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, false);
    // This and RunLikeHell are static and would otherwise carry over from an earlier boss or
    // level.
    NextLookAroundTime = 0.f;
    RunLikeHell = false;
    MotionType = E_MotionType::Walk;
}

void GOAPActionBoss1GoTo::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    NextPathRecalcTime = 0.f;
    // The gait is read from the flag here and not in Update, so walks sent before the next
    // activation keep the old one.
    MotionType = RunLikeHell ? E_MotionType::Run : E_MotionType::Walk;
    owner->StartRoutine(DoSetInvulnerable(owner, RunLikeHell ? kRunProtection : kWalkProtection));
    const AgentHuman* enemy = owner->BlackBoard.DangerousEnemy.Get();
    // Without an enemy the boss is sent to its own place, which IsActionComplete finds within any
    // weapon range above 0.
    CreateAgentActionGoTo(enemy != nullptr ? enemy->Position() : owner->Position());
}

void GOAPActionBoss1GoTo::CreateAgentActionGoTo(const Vector3& position) {
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    const float now = LevelTime();
    // Update asks on every tick, so a running walk is kept while its end is still good and no
    // refresh is due. An enemy 0.4 m from that end gives 0.16, below 0.25, and the walk stays; at
    // 0.6 m it is 0.36 and a new one is sent.
    if (const AgentActionGoTo* current = Action.Get(); current != nullptr && current->IsActive() &&
                                                       (current->FinalPosition - position).SqrMagnitude() < kMovedSqr &&
                                                       now < NextPathRecalcTime)
        return;
    NextPathRecalcTime = now + kRecalcPeriod;
    Position = position;
    AgentActionGoTo* go = MakeAgentAction<AgentActionGoTo>(E_AgentActionType::Goto);
    if (go == nullptr) return;
    go->FinalPosition = position;
    go->MoveType = E_MoveType::Forward;
    go->Motion = MotionType;
    go->DontChangeParameters = false;
    go->ReselectMoveAnim = false;
    ZeroStoppingDistance(*owner);
    ApplyLookTarget(*owner, *go, true);
    Action = go;
    owner->BlackBoard.ActionAdd(go);
}

void GOAPActionBoss1GoTo::Update() {
    AgentHuman* owner = Owner();
    if (owner == nullptr || owner->IsActionPointOn()) return;
    const AgentHuman* enemy = owner->BlackBoard.DangerousEnemy.Get();
    if (enemy == nullptr) return;
    // Has to come before the fear test below: fear gathered under protection is wiped, so it
    // cannot set off a look-around.
    if (owner->IsInvulnerable()) owner->BlackBoard.SetFear(0.f);
    const float now = LevelTime();
    // The time starts at 0, so the first look-around waits on fear alone. One at 20 s blocks the
    // next, for any boss, until the clock has passed 120 s.
    if (now > NextLookAroundTime && owner->BlackBoard.Fear > kLookAroundFear) {
        NextLookAroundTime = now + kLookAroundPeriod;
        // Makes the next CreateAgentActionGoTo send a fresh walk after the clip; an enemy standing
        // still would otherwise leave the old one in place for up to 30 s.
        NextPathRecalcTime = 0.f;
        RunLikeHell = true;
        owner->BlackBoard.SetFear(0.f);
        owner->StartRoutine(DoPlayAnim(owner, kLookAroundAnim));
        return;
    }
    CreateAgentActionGoTo(enemy->Position());
}

bool GOAPActionBoss1GoTo::IsActionComplete() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr || owner->IsActionPointOn()) return false;
    // Position is the last destination sent, not where the enemy stands now. Both sides are
    // squared, which saves the root.
    if ((owner->Position() - Position).SqrMagnitude() < owner->BlackBoard.sqrWeaponRange()) return true;
    const AgentActionGoTo* go = Action.Get();
    return go != nullptr && go->IsSuccess();
}

bool GOAPActionBoss1GoTo::ValidateAction() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr) return false;
    if (const AgentActionGoTo* go = Action.Get(); go != nullptr && go->IsFailed()) return false;
    // The step is planned for a standing body, so falling into a crawl ends it and leaves the rest
    // to a new plan.
    return BodyPoseOf(owner->WorldState()) != E_BodyPose::Crawl;
}

void GOAPActionBoss1GoTo::Deactivate() {
    if (AgentHuman* owner = Owner()) {
        owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, true);
        // A walk cut short is still active and would carry on without this step; a finished or
        // failed one needs no idle.
        if (const AgentActionGoTo* go = Action.Get(); go != nullptr && go->IsActive()) SendIdle(*owner);
    }
    GOAPAction::Deactivate();
}

}  // namespace game
