/*
 * Plays an agent's death in one of three ways, chosen in Initialize from the death action, the
 * agent's pose and its motion: a frozen dissolve, a ragdoll or a death clip with a slide.
 * Whichever is taken, the body is told when to dissolve, its collisions are cut back and the
 * motion type becomes Death. Work that outlasts the call runs in routines on the agent, which look
 * the agent up again after each wait. The choice reads the motion type before a branch overwrites
 * it.
 */
#include "game/characters/AnimStateDeath.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/WorldStateProp.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"
#include "game/combat/E_WeaponID.h"
#include "game/core/TimeManager.h"

namespace game {
namespace {

constexpr float kFade = 0.2f;                // seconds
constexpr float kSlideTime = 0.2f;           // seconds the death slide takes
constexpr float kSlideAcceleration = 100.f;  // m/s^2
constexpr float kClimbingLink = 0.2f;        // metres of height between a link's ends
constexpr float kBossTimeScale = 0.14f;
constexpr float kBossBlendIn = 0.2f, kBossBlendOut = 0.5f, kBossDuration = 10.f;  // seconds
constexpr float kSlowDownRate = 2.5f;        // clip speed lost per second
constexpr float kSlowDownEnd = 0.1f;         // clip speed the frozen clips keep
constexpr float kRagdollDissolveDelay = 2.5f;  // seconds a ragdoll lies before it dissolves
constexpr float kExplosionRagdollForce = 2000.f;
constexpr float kRagdollLift = 0.5f;  // of the push's length, upwards

// Collisions with the player at once (rays still hit the body), with rays after `delay`.
engine::Routine DisableCollisions(Ref<AgentHuman> agent, float delay, bool keepNavMesh) {
    if (AgentHuman* owner = agent.Get()) {
        if (!keepNavMesh)
            if (engine::NavMeshAgent* nav = owner->NavMeshAgent()) nav->SetEnabled(false);
        owner->ToggleCollisions(false, true);
    }
    co_await engine::WaitSeconds(delay);
    // Until the wait is over, shots can still hit the falling body.
    if (AgentHuman* owner = agent.Get()) owner->ToggleCollisions(false, false);
}

// The clips playing slow down to a tenth of their speed.
engine::Routine SlowDownAnimation(Ref<AgentHuman> agent) {
    float speed = 1.f;
    for (;;) {
        AgentHuman* owner = agent.Get();
        Animation* animation = owner != nullptr ? owner->GetAnimation() : nullptr;
        if (animation == nullptr) co_return;
        // From full speed at 2.5 per second, the 0.1 mark is reached after about 0.36 s. The speed
        // is applied before the test, so the last step takes effect as well.
        speed -= kSlowDownRate * Time::DeltaTime();
        for (engine::AnimationState* state : animation->States())
            if (state->Enabled()) state->SetSpeed(speed);
        if (speed <= kSlowDownEnd) co_return;
        co_await engine::EndOfFrame();
    }
}

E_BodyPose PoseOf(const AgentHuman& agent) {
    const WorldStateProp* prop = agent.WorldState().GetWSProperty(E_PropKey::BodyPose);
    // An agent without the property counts as standing, which leaves the ragdoll open to it.
    return prop != nullptr ? prop->GetBodyPose() : E_BodyPose::Stand;
}

}  // namespace

bool AnimStateDeath::UsesRagdoll(bool hasRagdollRoot, E_WeaponType weaponType, E_MotionType diedIn,
                                 bool bodyDisintegrated, E_BodyPose pose) {
    // A standing agent with a ragdoll root falls as a ragdoll to a shotgun or an explosion. Other
    // weapons do this only if it died while using an action point, and a disintegrated body is
    // excluded in every case.
    const bool heavy = weaponType == E_WeaponType::Explosion || weaponType == E_WeaponType::Shotgun;
    if (!hasRagdollRoot || bodyDisintegrated || pose != E_BodyPose::Stand) return false;
    return heavy || diedIn == E_MotionType::ActionPoint;
}

bool AnimStateDeath::HandleNewAction(AgentAction* action) {
    if (action->Type != E_AgentActionType::Death) return false;
    action->SetFailed();  // dead once is enough
    return true;
}

void AnimStateDeath::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& blackBoard = Agent().BlackBoard;
    if (!blackBoard.KeepMotion) {
        blackBoard.MotionType = E_MotionType::None;
        blackBoard.MoveDir = Vector3::Zero();
        blackBoard.Speed = 0.f;
    }
    DontDisableNavMesh = true;
}

void AnimStateDeath::Initialize(AgentAction* action) {
    // A pooled agent dies again in a later life: what the last death decided does not carry over.
    DontDisableNavMesh = false;
    Action = dynamic_cast<AgentActionDeath*>(action);
    AgentActionDeath* death = Action.Get();
    AgentHuman& agent = Agent();
    // Must come before the branches below, which switch the navigation agent off or give it a new
    // target.
    CompleteOffMeshLink();
    // The player's side reads this balance negated, so -1 is a win there: a zombie killed in
    // mid-contest does not keep hold of the player.
    agent.BlackBoard.ContestBalance = -1.f;
    if (agent.AgentType() == E_AgentType::Boss1)
        if (TimeManager* time = TimeManager::Instance())
            time->SetTimeScale(kBossTimeScale, kBossBlendIn, kBossBlendOut, kBossDuration, false);
    if (death == nullptr) {
        InitializeAnimation();
        return;
    }
    // Tested ahead of the ragdoll choice, so this weapon gives the dissolving death whatever its
    // weapon type is.
    if (death->FromWeapon == E_WeaponID::AlienGun) {
        InitializeAlienDeath();
        return;
    }
    if (UsesRagdoll(!agent.RagdollRoot.IsNull(), death->WeaponType, agent.BlackBoard.MotionType, death->BodyDisintegrated,
                    PoseOf(agent)))
        InitializeRagdoll();
    else
        InitializeAnimation();
}

void AnimStateDeath::CompleteOffMeshLink() {
    engine::NavMeshAgent* nav = Agent().NavMeshAgent();
    if (nav == nullptr || !nav->IsOnOffMeshLink()) return;
    // The link is read before it is completed, while the agent is still on it. Ends 1 m apart in
    // height set the flag; a flat link leaves it unchanged.
    const engine::OffMeshLinkData link = nav->CurrentOffMeshLinkData();
    if (std::fabs(link.endPos.y - link.startPos.y) > kClimbingLink) DontDisableNavMesh = true;
    nav->CompleteOffMeshLink();
}

void AnimStateDeath::InitializeAlienDeath() {
    AgentHuman& agent = Agent();
    if (engine::NavMeshAgent* nav = agent.NavMeshAgent()) nav->SetEnabled(false);
    // No death clip is started: the clips already playing slow down while the body dissolves from
    // the first moment.
    agent.StartRoutine(SlowDownAnimation(&agent));
    agent.Dissolve(0.f);
    agent.ToggleCollisions(false, false);
    agent.BlackBoard.MotionType = E_MotionType::Death;
}

void AnimStateDeath::InitializeAnimation() {
    AgentHuman& agent = Agent();
    const AgentActionDeath* death = Action.Get();
    const std::string clip = Set().GetDeathAnim(death != nullptr ? death->BodyPart : E_BodyPart::Body);
    // The body normally stays until its clip has played; a revive kit makes it dissolve at once.
    agent.Dissolve(death != nullptr && death->WeaponType == E_WeaponType::ReviveKit ? 0.f : Length(clip));
    CrossFade(clip, kFade, PlayMode::StopAll);
    engine::NavMeshAgent* nav = agent.NavMeshAgent();
    // The slide needs a working navigation agent, and it is skipped on an action point or when the
    // blackboard forbids moving during the death clip.
    if (death != nullptr && !agent.BlackBoard.DontDeathAnimMove && nav != nullptr && nav->Enabled() &&
        !agent.IsActionPointOn()) {
        // The speed covers the push in 0.2 s: a push of 1.5 m gives 7.5 m/s, which the high
        // acceleration reaches in under 0.1 s.
        nav->SetSpeed(death->Impuls.Magnitude() / kSlideTime);
        nav->SetAcceleration(kSlideAcceleration);
        // Position updates may still be off, for instance after a grab contest, which restores
        // them only for a living zombie; without them the body would not slide.
        nav->SetUpdatePosition(true);
        nav->SetAutoRepath(false);
        SetTargetLocation(agent.Position() + death->Impuls);
    }
    agent.BlackBoard.MotionType = E_MotionType::Death;
    const bool disintegrated = death != nullptr && death->BodyDisintegrated;
    // A disintegrated body has nothing left to hit, so its ray collisions go without waiting for
    // the clip.
    agent.StartRoutine(DisableCollisions(&agent, disintegrated ? 0.f : Length(clip), DontDisableNavMesh));
}

void AnimStateDeath::InitializeRagdoll() {
    AgentHuman& agent = Agent();
    const AgentActionDeath* death = Action.Get();
    const E_WeaponType weaponType = death != nullptr ? death->WeaponType : E_WeaponType::Unknown;
    // A clip still playing would go on posing the bones that physics is about to move.
    if (Animation* animation = m_Animation.Get()) animation->Stop();
    agent.Dissolve(weaponType == E_WeaponType::ReviveKit ? 0.f : kRagdollDissolveDelay);
    if (engine::NavMeshAgent* nav = agent.NavMeshAgent()) {
        // Stopping is valid only on an enabled agent, so it comes before the agent is switched
        // off.
        if (nav->Enabled()) nav->SetIsStopped(true);
        nav->SetEnabled(false);
    }
    agent.ToggleCollisions(false, true);
    // The ragdoll is switched on before the push, since a body that is not yet simulated would not
    // react to the force.
    agent.EnableRagdoll(true);
    if (engine::Rigidbody* body = agent.RigidBodyForce.Get()) {
        const Vector3 impuls = death != nullptr ? death->Impuls : Vector3::Zero();
        // An explosion scales the push and adds a fixed lift: (1, 0, 0) becomes (2000, 2000, 0).
        // Otherwise the lift is half the push's length, so (300, 0, 0) becomes (300, 150, 0).
        if (weaponType == E_WeaponType::Explosion)
            body->AddForce((impuls + Vector3::Up()) * kExplosionRagdollForce);
        else
            body->AddForce(impuls + Vector3::Up() * impuls.Magnitude() * kRagdollLift);
    }
    agent.BlackBoard.MotionType = E_MotionType::Death;
}

void AnimStateDeath::OnDeactivate() {
    AnimState::OnDeactivate();
}

void AnimStateDeath::Reset() {
    // This class reports the death action as done here and not in OnDeactivate, so the action
    // stays open until the agent is reset.
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    DontDisableNavMesh = false;
    AnimState::Reset();
}

}  // namespace game
