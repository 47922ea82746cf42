/*
 * Moves a crawler with the inherited go-to and adds two ways for the crawl to kill it: an enabled
 * action point on its path, or too much time spent far from its target. Both end in KillMe, so the
 * death goes through ordinary damage.
 */
#include "game/characters/AnimStateCrawlTo.h"

#include "engine/nav/NavMeshAgent.h"
#include "game/ai/ActionPoint.h"
#include "game/characters/AgentActionCrawlTo.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"

namespace game {

E_MotionSide AnimStateCrawlTo::Side() const {
    const auto* crawl = dynamic_cast<const AgentActionCrawlTo*>(Action.Get());
    return crawl != nullptr ? crawl->MotionSide : E_MotionSide::Center;
}

E_MotionType AnimStateCrawlTo::GetMotionType() const {
    const AgentActionGoToBase* crawl = Action.Get();
    return crawl != nullptr ? crawl->Motion : E_MotionType::Crawl;
}

E_MoveType AnimStateCrawlTo::GetMoveType() const {
    const AgentActionGoToBase* crawl = Action.Get();
    return crawl != nullptr ? crawl->MoveType : E_MoveType::Forward;
}

void AnimStateCrawlTo::Update() {
    AgentHuman& agent = Agent();
    if (!agent.IsAlive()) return;
    AnimStateGoTo::Update();
    // Life is checked again because the crawler can die during the go-to's update, and a paused
    // frame adds no time.
    if (Time::DeltaTime() > 0.f && agent.IsAlive()) UpdateCrawlTime();
}

void AnimStateCrawlTo::UpdateActionPoint() {
    engine::NavMeshAgent* nav = Agent().NavMeshAgent();
    if (nav == nullptr || !nav->IsOnOffMeshLink()) return;
    const SceneObject* link = nav->CurrentOffMeshLinkData().owner.Get();
    const ActionPoint* point = link != nullptr ? link->GetComponent<ActionPoint>() : nullptr;
    if (point != nullptr && point->Enabled()) KillMe();
}

void AnimStateCrawlTo::UpdateCrawlTime() {
    BlackBoard& blackBoard = Agent().BlackBoard;
    // Being near only pauses the clock. With a limit of 10 s, 6 s far, 3 s near and then a little
    // over 4 s far kills the crawler.
    if (blackBoard.DistanceToTarget < blackBoard.CrawlTimePlayerRange) return;
    blackBoard.CrawlTime += Time::DeltaTime();
    if (blackBoard.CrawlTime > blackBoard.BaseSetup.MaxCrawlTime) KillMe();
}

void AnimStateCrawlTo::KillMe() {
    AgentHuman& agent = Agent();
    agent.TakeDamage(&agent, agent.BlackBoard.Health, nullptr, Vector3::Zero(), E_WeaponID::None,
                     E_WeaponType::Unknown, E_BodyPart::Body, false);
}

}  // namespace game
