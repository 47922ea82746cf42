/*
 * Keeps a crawl pointed at the enemy: Activate and Update pass its place to
 * CreateAgentActionCrawlTo, which sends a new crawl only when the running one no longer fits.
 * Position holds the last destination sent and serves the arrival test, while Action gives the
 * crawl's success or failure. A crawl that cannot be sent for want of a side to lean to is noted
 * in m_Refused, through which ValidateAction gives up the step.
 */
#include "game/ai/GOAPActionCrawlToWeaponRange.h"

#include "engine/core/PlatformLog.h"
#include "game/ai/BehaviourSupport.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentActionCrawlTo.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::CrawlToWeaponRange, [](AgentHuman* owner) {
    return std::make_unique<GOAPActionCrawlToWeaponRange>(owner);
});

constexpr float kMovedSqr = 0.25f;     // m^2
constexpr float kRangeShare = 0.75f;   // of the weapon range

}  // namespace

void GOAPActionCrawlToWeaponRange::InitAction() {
    WorldPreconditions.SetWSProperty(E_PropKey::BodyPose, E_BodyPose::Crawl);
    WorldEffects.SetWSProperty(E_PropKey::InWeaponRange, true);
    WorldEffects.SetWSProperty(E_PropKey::AtTargetPos, true);
    Cost = 5.f;
    Precedence = 20;
    if (AgentHuman* owner = Owner()) owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, false);
}

void GOAPActionCrawlToWeaponRange::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    const AgentHuman* enemy = owner->BlackBoard.DangerousEnemy.Get();
    // With no enemy the zombie's own place is the destination, so the arrival test passes at once
    // for a weapon range above 0.
    CreateAgentActionCrawlTo(enemy != nullptr ? enemy->Position() : owner->Position());
}

void GOAPActionCrawlToWeaponRange::CreateAgentActionCrawlTo(const Vector3& position) {
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    // A crawl that has ended is not kept even if its end still fits: the next call sends another.
    // For an active one, an enemy 0.4 m from its end gives 0.16, below 0.25, and it goes on.
    if (const AgentActionCrawlTo* current = Action.Get();
        current != nullptr && current->IsActive() && (current->FinalPosition - position).SqrMagnitude() < kMovedSqr)
        return;
    const std::optional<E_MotionSide> side = ChooseMotionSide(*owner, m_NoEnemyComponentLogged);
    // Written on each attempt that gets this far, so a later one that finds a side clears the
    // refusal. Position is set after it and keeps its old value on a refusal.
    m_Refused = !side.has_value();
    if (m_Refused) return;  // ValidateAction fails the step
    Position = position;
    AgentActionCrawlTo* crawl = MakeAgentAction<AgentActionCrawlTo>(E_AgentActionType::CrawlTo);
    if (crawl == nullptr) return;
    crawl->FinalPosition = position;
    crawl->MoveType = E_MoveType::Forward;
    crawl->Motion = E_MotionType::Crawl;
    crawl->MotionSide = *side;
    crawl->DontChangeParameters = false;
    ZeroStoppingDistance(*owner);
    ApplyLookTarget(*owner, *crawl, true);
    Action = crawl;
    owner->BlackBoard.ActionAdd(crawl);
}

void GOAPActionCrawlToWeaponRange::Update() {
    AgentHuman* owner = Owner();
    if (owner == nullptr || owner->IsActionPointOn()) return;
    const AgentHuman* enemy = owner->BlackBoard.DangerousEnemy.Get();
    if (enemy == nullptr) {
        // Logged once per spell without an enemy, not on every tick; the flag is lowered again
        // below as soon as there is one.
        if (!m_NoEnemyLogged)
            engine::PlatformLog::Info("GOAPActionCrawlToWeaponRange.Update() : Owner.BlackBoard.DangerousEnemy = NULL, " +
                                      owner->Owner().Name());
        m_NoEnemyLogged = true;
        return;
    }
    m_NoEnemyLogged = false;
    CreateAgentActionCrawlTo(enemy->Position());
}

bool GOAPActionCrawlToWeaponRange::IsActionComplete() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr || owner->IsActionPointOn()) return false;
    // With a weapon range of 2 m the step is done under 1.5 m. The distance is to the last
    // destination sent, which can trail the enemy a little, and the margin helps to absorb that.
    if ((owner->Position() - Position).Magnitude() < kRangeShare * owner->BlackBoard.WeaponRange) return true;
    const AgentActionCrawlTo* crawl = Action.Get();
    return crawl != nullptr && crawl->IsSuccess();
}

bool GOAPActionCrawlToWeaponRange::ValidateAction() {
    // Asked first because Action may be empty or still hold an earlier crawl, and either could
    // pass the test below.
    if (m_Refused) return false;
    const AgentActionCrawlTo* crawl = Action.Get();
    return crawl == nullptr || !crawl->IsFailed();
}

void GOAPActionCrawlToWeaponRange::Deactivate() {
    if (AgentHuman* owner = Owner()) {
        // Set however the step ended, not just on arrival.
        owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, true);
        // Stops a crawl that is still under way, which would otherwise go on after the step is
        // over.
        if (const AgentActionCrawlTo* crawl = Action.Get(); crawl != nullptr && crawl->IsActive()) SendIdle(*owner);
    }
    GOAPAction::Deactivate();
}

}  // namespace game
