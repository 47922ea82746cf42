/*
 * Takes the zombie to the destructible object chosen on its blackboard. Update picks walk or crawl
 * by body pose; both go through TakeDestination, which fills Position, and LookTargetOf, which
 * picks what to face. A walk is renewed on a timer, while a crawl is left alone until it ends. The
 * DestroyObject flag in the world state admits the step and, once false, completes it.
 */
#include "game/ai/GOAPActionDestroyObject.h"

#include <limits>

#include "game/ai/BehaviourSupport.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/ai/IImportantObject.h"
#include "game/characters/AgentActionCrawlTo.h"
#include "game/characters/AgentActionGoTo.h"
#include "game/characters/AgentHuman.h"
#include "game/core/DestructibleObject.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::DestroyObject, [](AgentHuman* owner) {
    auto action = std::make_unique<GOAPActionDestroyObject>(owner);
    // Just a starting value: Activate chooses the gait afresh through SetMotionType.
    action->MotionType = E_MotionType::Walk;
    return action;
});

constexpr float kWalkSqr = 16.f;        // m^2: within 4 m the zombie walks the rest
constexpr float kRecalcPeriod = 0.5f;   // seconds between two walks

// Gives null both when nothing is chosen and when the chosen object is not a destructible one;
// TakeDestination turns null away, so no walk is sent then.
DestructibleObject* ChosenObject(const AgentHuman& owner) {
    return dynamic_cast<DestructibleObject*>(owner.BlackBoard.ImportantObject());
}

}  // namespace

void GOAPActionDestroyObject::InitAction() {
    WorldEffects.SetWSProperty(E_PropKey::InWeaponRange, true);
    WorldEffects.SetWSProperty(E_PropKey::DestroyObject, false);
    WorldEffects.SetWSProperty(E_PropKey::AtTargetPos, true);
    Cost = 1.f;
    Precedence = 15;
}

bool GOAPActionDestroyObject::ValidateContextPreconditions(const WorldState* /*current*/, bool /*planning*/) {
    const AgentHuman* owner = Owner();
    return owner != nullptr && IsFlagTrue(owner->WorldState(), E_PropKey::DestroyObject);
}

// Called once per activation. A random gait is therefore drawn once and holds for the whole
// approach instead of changing with each renewed walk.
void GOAPActionDestroyObject::SetMotionType() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    switch (owner->BlackBoard.MovementSkill) {
        case F_MovementSkill::Run:
        case F_MovementSkill::Berserk:
            MotionType = E_MotionType::Run;
            break;
        case F_MovementSkill::Walk:
            MotionType = E_MotionType::Walk;
            break;
        default:
            MotionType = Random::Range(0, 2) == 0 ? E_MotionType::Run : E_MotionType::Walk;
            break;
    }
}

void GOAPActionDestroyObject::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, false);
    owner->WorldState().SetWSProperty(E_PropKey::Berserk, false);
    SetMotionType();
    Delay = 0.f;
    // Lets the first walk go out on the next Update, whatever time an earlier activation left
    // here.
    NextPathRecalcTime = 0.f;
}

// Prefers the attack point the object offers this zombie and falls back on the object's own
// position. On false Position is unchanged and the callers send nothing.
bool GOAPActionDestroyObject::TakeDestination(DestructibleObject* object) {
    const AgentHuman* owner = Owner();
    if (owner == nullptr || object == nullptr) return false;
    if (const Transform* point = object->GetAttackPoint(owner)) {
        Position = point->Position();
        return true;
    }
    const SceneObject* scene = object->GetSceneObject();
    if (scene == nullptr) return false;
    Position = scene->GetTransform().Position();
    return true;
}

// Uses `object` without a null test, so callers must have had true from TakeDestination first. A
// null result means there is nothing to look at, and the callers then leave turning to the
// navigation agent.
Transform* GOAPActionDestroyObject::LookTargetOf(DestructibleObject* object) const {
    const AgentHuman* owner = Owner();
    SceneObject* scene = object->GetSceneObject();
    if (owner == nullptr || scene == nullptr || !owner->BlackBoard.Desires.LookAtTarget) return nullptr;
    return &scene->GetTransform();
}

void GOAPActionDestroyObject::CreateAgentActionGoTo(DestructibleObject* object) {
    AgentHuman* owner = Owner();
    if (owner == nullptr || !TakeDestination(object)) return;
    const AgentActionGoToBase* walk = Action.Get();
    float d = 0.f;
    bool changed = true;
    if (walk != nullptr && walk->IsActive()) {
        // A running walk is measured by its own end; without one, the destination just taken is
        // used.
        d = (owner->Position() - walk->FinalPosition).SqrMagnitude();
        changed = MotionType != walk->Motion;
    } else {
        d = (owner->Position() - Position).SqrMagnitude();
    }
    // At 3 m the square is 9, below 16, and the zombie drops to a walk. Nothing in this method
    // raises the gait again, so it keeps walking until the next activation. This stands before the
    // timer test, so the gait is settled even on ticks that send nothing.
    if (d < kWalkSqr) MotionType = E_MotionType::Walk;
    const float now = LevelTime();
    // After a walk sent at 10 s, calls return here until 10.5 s. The next one is then sent even if
    // the first still runs, which picks up an attack point that has changed.
    if (now < NextPathRecalcTime) return;
    NextPathRecalcTime = now + kRecalcPeriod;
    AgentActionGoTo* go = MakeAgentAction<AgentActionGoTo>(E_AgentActionType::Goto);
    if (go == nullptr) return;
    go->FinalPosition = Position;
    go->MoveType = E_MoveType::Forward;
    go->Motion = MotionType;
    // The same range IsActionComplete tests, so walk and step agree on what counts as near enough.
    go->MinDistance = owner->BlackBoard.DestructibleObjectRange;
    go->ReselectMoveAnim = changed;
    go->DontChangeParameters = false;
    ZeroStoppingDistance(*owner);
    go->LookTarget = LookTargetOf(object);
    go->UseNavMeshAgentRotation = go->LookTarget.Get() == nullptr;
    Action = go;
    owner->BlackBoard.ActionAdd(go);
}

void GOAPActionDestroyObject::CreateAgentActionCrawlTo(DestructibleObject* object) {
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    // Tested before TakeDestination so that Position stays the end of the crawl under way.
    if (const AgentActionGoToBase* walk = Action.Get(); walk != nullptr && walk->IsActive()) return;
    if (!TakeDestination(object)) return;
    const std::optional<E_MotionSide> side = ChooseMotionSide(*owner, m_NoEnemyComponentLogged);
    // No side to lean to means no crawl on this tick; the next Update tries again.
    if (!side) return;
    AgentActionCrawlTo* crawl = MakeAgentAction<AgentActionCrawlTo>(E_AgentActionType::CrawlTo);
    if (crawl == nullptr) return;
    crawl->FinalPosition = Position;
    crawl->MoveType = E_MoveType::Forward;
    crawl->Motion = E_MotionType::Crawl;
    crawl->MotionSide = *side;
    crawl->DontChangeParameters = false;
    ZeroStoppingDistance(*owner);
    crawl->LookTarget = LookTargetOf(object);
    crawl->UseNavMeshAgentRotation = crawl->LookTarget.Get() == nullptr;
    Action = crawl;
    owner->BlackBoard.ActionAdd(crawl);
}

void GOAPActionDestroyObject::Update() {
    AgentHuman* owner = Owner();
    // Once the chosen object is gone no more walks are sent.
    if (owner == nullptr || !owner->IsAlive() || owner->BlackBoard.ImportantObject() == nullptr) return;
    if (Delay > 0.f) {
        Delay -= Time::DeltaTime();
        return;
    }
    if (owner->IsActionPointOn()) return;
    if (BodyPoseOf(owner->WorldState()) == E_BodyPose::Crawl)
        CreateAgentActionCrawlTo(ChosenObject(*owner));
    else
        CreateAgentActionGoTo(ChosenObject(*owner));
}

bool GOAPActionDestroyObject::IsActionComplete() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr || owner->IsActionPointOn()) return false;
    // Comes before the distance test: if the flag has dropped there is nothing left to destroy,
    // and the step counts as done wherever the zombie stands.
    if (!IsFlagTrue(owner->WorldState(), E_PropKey::DestroyObject)) return true;
    const float range = owner->BlackBoard.DestructibleObjectRange;
    // The range is squared to match the squared distance: a range of 1.5 m gives 2.25, so a zombie
    // 1.4 m away, at 1.96, has arrived.
    if ((owner->Position() - Position).SqrMagnitude() < range * range) return true;
    const AgentActionGoToBase* walk = Action.Get();
    return walk != nullptr && walk->IsSuccess();
}

bool GOAPActionDestroyObject::ValidateAction() {
    const AgentActionGoToBase* walk = Action.Get();
    // A step without a walk stays valid, since Activate sends none and the first comes from
    // Update.
    return walk == nullptr || !walk->IsFailed();
}

void GOAPActionDestroyObject::Deactivate() {
    if (AgentHuman* owner = Owner()) {
        owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, true);
        // An active walk or crawl would outlive the step, so it is replaced by an idle.
        if (const AgentActionGoToBase* walk = Action.Get(); walk != nullptr && walk->IsActive()) SendIdle(*owner);
    }
    GOAPAction::Deactivate();
}

}  // namespace game
