/*
 * Runs the lure as a small state machine over BlackBoard.BaitPhase: Surprise, GoTo, ObjectReached,
 * Stare, moved on by Update. The CheckBait flag in the world state frames it: planning requires
 * it, its loss completes the step, and Deactivate clears it. While the phase is GoTo, the nearest
 * bait is looked up again on each pass and handed to the walk or the crawl method, depending on
 * body pose. Position remembers the bait last headed for and is what the arrival test measures
 * against.
 */
#include "game/ai/GOAPActionCheckBait.h"

#include "game/ai/BehaviourSupport.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/ai/IImportantObject.h"
#include "game/characters/AgentActionCrawlTo.h"
#include "game/characters/AgentActionGoTo.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSetZombie.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::CheckBait, [](AgentHuman* owner) {
    return std::make_unique<GOAPActionCheckBait>(owner);
});

constexpr float kSameBaitSqr = 0.25f;     // m^2: a walk ending within 0.5 m of the bait is kept
constexpr float kAheadAngle = 45.f;       // degrees: the bait counts as straight ahead
constexpr float kRightAngle = 90.f;       // degrees from the right direction: on the right side
constexpr float kCrawlerLookLength = 0.1f;  // seconds

using Phase = BlackBoard::E_BaitPhase;

}  // namespace

void GOAPActionCheckBait::InitAction() {
    WorldEffects.SetWSProperty(E_PropKey::CheckBait, false);
    WorldEffects.SetWSProperty(E_PropKey::AtTargetPos, true);
    Cost = 1.f;
    Precedence = 20;
}

bool GOAPActionCheckBait::ValidateContextPreconditions(const WorldState* /*current*/, bool /*planning*/) {
    const AgentHuman* owner = Owner();
    // Reads the owner's live world state and ignores the one passed in, so the answer is the same
    // whether planning or not.
    return owner != nullptr && IsFlagTrue(owner->WorldState(), E_PropKey::CheckBait);
}

void GOAPActionCheckBait::Activate() {
    GOAPAction::Activate();
    // Unsets the effect this step promises; Deactivate sets it again.
    if (AgentHuman* owner = Owner()) owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, false);
    Delay = 0.f;
}

SceneObject* GOAPActionCheckBait::CompareDistance(SceneObject* a, SceneObject* b) const {
    const AgentHuman* owner = Owner();
    // With no owner there is no point to measure from, so the later candidate is taken.
    if (owner == nullptr) return b;
    const Vector3 here = owner->Position();
    const float da = (a->GetTransform().Position() - here).SqrMagnitude();
    const float db = (b->GetTransform().Position() - here).SqrMagnitude();
    return da < db ? a : b;
}

SceneObject* GOAPActionCheckBait::FindTheBestBait() const {
    const Mission* mission = Mission::Instance();
    const GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr;
    if (zone == nullptr) return nullptr;
    SceneObject* best = nullptr;
    for (IImportantObject* object : zone->ImportantObjects()) {
        if (object == nullptr) continue;
        const E_ImportantObjectType type = object->GetImportantObjectType();
        if (type != E_ImportantObjectType::Bait && type != E_ImportantObjectType::GrenadeBait) continue;
        SceneObject* candidate = object->GetSceneObject();
        if (candidate == nullptr) continue;
        // The best so far goes in as `a`, which loses a tie: baits at 3, 5 and 3 m leave the third
        // one chosen.
        best = best == nullptr ? candidate : CompareDistance(best, candidate);
    }
    return best;
}

float GOAPActionCheckBait::PlaySurpriseAnim() {
    AgentHuman* owner = Owner();
    if (owner == nullptr) return 0.f;
    auto* set = dynamic_cast<AnimSetZombie*>(owner->AnimSet());
    SceneObject* bait = FindTheBestBait();
    // Leaves before the phase moves on, so Update stays in Surprise and tries again on a later
    // tick.
    if (set == nullptr || bait == nullptr) return 0.f;
    Position = bait->GetTransform().Position();
    // Set before the pose test so that a crawler, which has no look clip here, still goes on to
    // approach the bait.
    owner->BlackBoard.BaitPhase = Phase::GoTo;
    if (BodyPoseOf(owner->WorldState()) != E_BodyPose::Stand) return kCrawlerLookLength;
    Vector3 d = Position - owner->Position();
    // Height is dropped so that a bait on a ledge or on the floor is judged by its direction
    // alone.
    d.y = 0.f;
    AnimSetZombie::E_BaitAnim look = AnimSetZombie::E_BaitAnim::LookLeft;
    // The forward test has to come first, since a bait 30 degrees to the right is also within 90
    // degrees of the right direction. At 70 degrees to the right the angle from Right() is 20 and
    // LookRight wins; at 70 degrees to the left it is 160 and LookLeft stays.
    if (Vector3::Angle(owner->Forward(), d) < kAheadAngle)
        look = AnimSetZombie::E_BaitAnim::LookForward;
    else if (Vector3::Angle(owner->Right(), d) < kRightAngle)
        look = AnimSetZombie::E_BaitAnim::LookRight;
    return owner->PlayAnim(set->GetBaitAnim(look), E_TriState::Default);
}

void GOAPActionCheckBait::CreateAgentActionGoTo(SceneObject* bait) {
    AgentHuman* owner = Owner();
    if (owner == nullptr || bait == nullptr) return;
    const Vector3 at = bait->GetTransform().Position();
    // Update calls this on every tick of the approach; without this test the walk would be
    // restarted each time. It also lets a nearer bait take over, because that one lies away from
    // the running walk's end.
    if (const AgentActionGoToBase* walk = Action.Get();
        walk != nullptr && walk->IsActive() && (walk->FinalPosition - at).SqrMagnitude() < kSameBaitSqr)
        return;
    Position = at;
    AgentActionGoTo* go = MakeAgentAction<AgentActionGoTo>(E_AgentActionType::Goto);
    if (go == nullptr) return;
    go->FinalPosition = Position;
    go->MoveType = E_MoveType::Forward;
    go->Motion = E_MotionType::Run;
    go->DontChangeParameters = false;
    go->LookTarget = owner->BlackBoard.Desires.LookAtTarget ? &bait->GetTransform() : nullptr;
    // Turning is left to the navigation agent just when there is no look target, so the two do not
    // compete for the zombie's facing.
    go->UseNavMeshAgentRotation = go->LookTarget.Get() == nullptr;
    Action = go;
    owner->BlackBoard.ActionAdd(go);
}

void GOAPActionCheckBait::CreateAgentActionCrawlTo(SceneObject* bait) {
    AgentHuman* owner = Owner();
    if (owner == nullptr || bait == nullptr) return;
    const Vector3 at = bait->GetTransform().Position();
    if (const AgentActionGoToBase* walk = Action.Get();
        walk != nullptr && walk->IsActive() && (walk->FinalPosition - at).SqrMagnitude() < kSameBaitSqr)
        return;
    // The side is settled before Position is touched: without one no crawl is sent, Position keeps
    // its last value and the next Update asks again.
    const std::optional<E_MotionSide> side = ChooseMotionSide(*owner, m_NoEnemyComponentLogged);
    if (!side) return;
    Position = at;
    AgentActionCrawlTo* crawl = MakeAgentAction<AgentActionCrawlTo>(E_AgentActionType::CrawlTo);
    if (crawl == nullptr) return;
    crawl->FinalPosition = Position;
    crawl->MoveType = E_MoveType::Forward;
    crawl->Motion = E_MotionType::Crawl;
    crawl->MotionSide = *side;
    crawl->DontChangeParameters = false;
    crawl->LookTarget = owner->BlackBoard.Desires.LookAtTarget ? &bait->GetTransform() : nullptr;
    crawl->UseNavMeshAgentRotation = crawl->LookTarget.Get() == nullptr;
    Action = crawl;
    owner->BlackBoard.ActionAdd(crawl);
}

void GOAPActionCheckBait::Update() {
    AgentHuman* owner = Owner();
    if (owner == nullptr || !owner->IsAlive()) return;
    if (Delay > 0.f) {
        Delay -= Time::DeltaTime();
        return;
    }
    // Holds the phase where it is while an action point is on, so a clip under way is not cut off
    // by a walk or an idle.
    if (owner->IsActionPointOn()) return;
    BlackBoard& blackBoard = owner->BlackBoard;
    switch (blackBoard.BaitPhase) {
        case Phase::Surprise:
            PlaySurpriseAnim();
            break;
        case Phase::GoTo: {
            Vector3 d = Position - owner->Position();
            // Measured to the bait last headed for, height included, and tested before a new walk
            // is sent. With a BaitRange of 2, a bait 1.9 m away counts as reached.
            if (d.Magnitude() < blackBoard.BaitRange) {
                d.y = 0.f;
                // The height goes so that the zombie turns without tilting. Exactly above or below
                // the bait no direction is left to normalise, and the old rotation stays.
                if (d.SqrMagnitude() > 0.f) blackBoard.Desires.Rotation = Quaternion::LookRotation(d.Normalized());
                // The walk may still be running here; the next pass stops it with the idle sent
                // from ObjectReached.
                blackBoard.BaitPhase = Phase::ObjectReached;
                break;
            }
            // May be null once the bait is gone; both methods then do nothing and a walk already
            // sent runs on.
            SceneObject* bait = FindTheBestBait();
            if (BodyPoseOf(owner->WorldState()) == E_BodyPose::Crawl)
                CreateAgentActionCrawlTo(bait);
            else
                CreateAgentActionGoTo(bait);
            break;
        }
        case Phase::ObjectReached:
            SendIdle(*owner);
            blackBoard.BaitPhase = Phase::Stare;
            break;
        // Nothing moves the phase on from here: the step ends through IsActionComplete when
        // CheckBait turns false.
        case Phase::Stare:
            break;
    }
}

bool GOAPActionCheckBait::IsActionComplete() {
    const AgentHuman* owner = Owner();
    return owner != nullptr && !owner->IsActionPointOn() && !IsFlagTrue(owner->WorldState(), E_PropKey::CheckBait);
}

bool GOAPActionCheckBait::ValidateAction() {
    const AgentActionGoToBase* walk = Action.Get();
    // No walk is a valid state, as none has been sent while the zombie is still in Surprise.
    return walk == nullptr || !walk->IsFailed();
}

void GOAPActionCheckBait::Deactivate() {
    if (AgentHuman* owner = Owner()) {
        owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, true);
        // Cleared on an interrupted step too, so the context test refuses a new one until the flag
        // is raised again.
        owner->WorldState().SetWSProperty(E_PropKey::CheckBait, false);
        // Action holds the common base type, so this one test covers both the walk and the crawl.
        if (const AgentActionGoToBase* walk = Action.Get(); walk != nullptr && walk->IsActive()) SendIdle(*owner);
    }
    GOAPAction::Deactivate();
}

}  // namespace game
