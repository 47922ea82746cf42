#include "game/characters/AnimStateGoTo.h"

#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/AgentActionGoTo.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"

namespace game {
namespace {
constexpr float kFade = 0.3f;  // seconds
}  // namespace

float AnimStateGoTo::TopSpeed(E_MotionType motion) const {
    const AgentHuman& agent = Agent();
    switch (motion) {
        case E_MotionType::Run:
            return agent.MaxRunSpeed();
        case E_MotionType::Crawl:
            return agent.BlackBoard.BaseSetup.MaxCrawlSpeed;
        default:
            return agent.MaxWalkSpeed();
    }
}

bool AnimStateGoTo::HandleNewAction(AgentAction* action) {
    if (action->Type == E_AgentActionType::Injury) {
        PlayInjuryAnimation(static_cast<AgentActionInjury*>(action));
        return true;
    }
    if (action->Type != ActionType()) return false;
    if (AgentAction* earlier = Action.Get(); earlier != nullptr && earlier != action) earlier->SetSuccess();
    Initialize(action);
    return true;
}

void AnimStateGoTo::Initialize(AgentAction* action) {
    Action = dynamic_cast<AgentActionGoToBase*>(action);
    AgentActionGoToBase* go = Action.Get();
    if (go == nullptr) {
        Release();
        return;
    }
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    blackBoard.MotionType = go->Motion;
    blackBoard.MoveType = go->MoveType;
    blackBoard.Speed = TopSpeed(go->Motion);
    AnimName = Set().GetMoveAnim(Side());
    CrossFade(AnimName, kFade, PlayMode::StopSameLayer);
    engine::NavMeshAgent* nav = agent.NavMeshAgent();
    if (nav != nullptr) nav->SetSpeed(blackBoard.Speed);
    if (nav == nullptr || !SetTargetLocation(go->FinalPosition)) Finish(false);
}

void AnimStateGoTo::Finish(bool success) {
    if (AgentAction* action = Action.Get()) {
        if (success)
            action->SetSuccess();
        else
            action->SetFailed();
    }
    Release();
}

void AnimStateGoTo::Update() {
    AgentActionGoToBase* go = Action.Get();
    if (go == nullptr) {
        Release();
        return;
    }
    if ((Agent().Position() - go->FinalPosition).Magnitude() <= go->MinDistance) Finish(true);
}

void AnimStateGoTo::OnDeactivate() {
    if (AgentAction* action = Action.Get(); action != nullptr && action->IsActive()) action->SetSuccess();
    Action.Reset();
    AgentHuman& agent = Agent();
    if (engine::NavMeshAgent* nav = agent.NavMeshAgent(); nav != nullptr && nav->Enabled()) nav->SetIsStopped(true);
    if (!agent.BlackBoard.KeepMotion) {
        agent.BlackBoard.MotionType = E_MotionType::None;
        agent.BlackBoard.MoveType = E_MoveType::None;
    }
    agent.BlackBoard.Speed = 0.f;
    AnimState::OnDeactivate();
}

void AnimStateGoTo::Reset() {
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::Reset();
}

}  // namespace game
