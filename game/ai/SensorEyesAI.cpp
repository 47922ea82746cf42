/*
 * Turns the positions and facing of the agent, the player and the zone's important objects into
 * world state flags, blackboard values and memory facts. Update first clears the flags of the
 * pass, then chooses a bait or barricade, then measures the enemy, and ends early when the enemy
 * is out of sight. Sight goes through memory: SendSeeEvent stores a fact and raises SeeEnemy only
 * if that fact is valid, and the facing checks depend on this flag. The object choice comes before
 * the measuring because a chosen barricade changes the distance used afterwards.
 */
#include "game/ai/SensorEyesAI.h"

#include <limits>
#include <optional>
#include <sstream>

#include "engine/core/PlatformLog.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AttackPoint.h"
#include "game/ai/FactsFactory.h"
#include "game/ai/IImportantObject.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/DestructibleObject.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"

namespace game {
namespace {

constexpr float kSeeFactLifeTime = 100.f;   // seconds
constexpr float kLostFactLifeTime = 180.f;  // seconds
constexpr float kLostDelayMin = 0.2f, kLostDelayMax = 0.6f;  // seconds
constexpr float kLookConeNear = 60.f, kLookConeFar = 10.f;   // degrees at distance 0 and at sight range
constexpr float kEnemyLooksAtMe = 10.f;                       // degrees
constexpr float kAheadMin = 135.f, kAheadMax = 225.f;         // degrees
constexpr float kAheadOfMe = 90.f;                            // degrees
constexpr float kVomitFacing = 45.f;                          // degrees
constexpr float kBerserkFacing = 20.f;                        // degrees
constexpr float kBerserkDistanceMin = 7.f, kBerserkDistanceMax = 8.f;  // metres
constexpr float kContestMyFacing = 30.f, kContestEnemyFacing = 100.f;  // degrees
// Compared with a squared speed, so the limit is about 1.41 m/s.
constexpr float kMaxBaitSqrSpeed = 2.f;                               // (m/s)^2
constexpr float kHurtByNearEnemySqr = 25.f;                           // m^2: the player within 5 m
constexpr float kHurtBelief = 0.2f;
constexpr float kBarricadeMinEnemySqr = 4.f;  // m^2: the player more than 2 m away
constexpr float kBarricadeFactor = 0.4f;      // barricade taken while 0.4 x its distance^2 < the player's

GameZoneBase* CurrentZone() {
    Mission* mission = Mission::Instance();
    return mission != nullptr ? mission->CurrentGameZone() : nullptr;
}

AgentHuman* ThePlayer() {
    ComponentPlayer* player = Player::Instance();
    return player != nullptr ? player->Owner() : nullptr;
}

void SetFlag(AgentHuman& owner, E_PropKey key, bool value) {
    owner.WorldState().SetWSProperty(key, value);
}

// A property that is not set reads as false.
bool Flag(const AgentHuman& owner, E_PropKey key) {
    const WorldStateProp* prop = owner.WorldState().GetWSProperty(key);
    return prop != nullptr && prop->GetBool();
}

// Flags that hold for one pass only: Update clears them and raises again those that still apply.
// Berserk and Contest are not among them, so they outlast the pass that set them.
constexpr E_PropKey kPassFlags[] = {E_PropKey::SeeEnemy,       E_PropKey::LookingAtTarget, E_PropKey::AheadOfEnemy,
                                    E_PropKey::EnemyAheadOfMe, E_PropKey::EnemyLookingAtMe, E_PropKey::InWeaponRange,
                                    E_PropKey::InContestRange, E_PropKey::InVomitRange,     E_PropKey::CheckBait,
                                    E_PropKey::DestroyObject};

}  // namespace

SensorEyesAI::SensorEyesAI(AgentHuman* owner) : SensorBase(owner) {
    if (owner != nullptr) {
        owner->BlackBoard.VisibleTarget = nullptr;
        // Through the setter, so a barricade the agent held lets go of it.
        owner->BlackBoard.SetImportantObject(nullptr);
    }
    // Null if there is no player yet; the sensor then has no enemy until Reset looks again.
    m_MyEnemy = ThePlayer();
}

void SensorEyesAI::Reset() {
    AgentHuman* owner = Owner();
    m_MyEnemy = ThePlayer();
    if (owner == nullptr) return;
    owner->BlackBoard.VisibleTarget = nullptr;
    owner->BlackBoard.SetImportantObject(nullptr);
    for (E_PropKey key : kPassFlags) SetFlag(*owner, key, false);
    SetFlag(*owner, E_PropKey::Contest, false);
}

void SensorEyesAI::Update() {
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    BlackBoard& board = owner->BlackBoard;
    // A stopped agent keeps the flags, target and distances of its last pass, because this comes
    // before the clearing.
    if (board.Stop) return;
    for (E_PropKey key : kPassFlags) SetFlag(*owner, key, false);
    board.VisibleTarget = nullptr;

    // During an action point the important object is left as it is, but the CheckBait and
    // DestroyObject flags stay cleared.
    if (!board.ActionPointOn) {
        // Bait comes first: the barricade search runs only when no bait was found.
        if (IImportantObject* bait = CheckForBait()) {
            if (bait != board.ImportantObject()) board.SetImportantObject(bait);
            SetFlag(*owner, E_PropKey::CheckBait, true);
        } else if (IImportantObject* barricade = CheckForDestructibleObject()) {
            if (barricade != board.ImportantObject()) board.SetImportantObject(barricade);
            SetFlag(*owner, E_PropKey::DestroyObject, true);
        } else {
            board.SetImportantObject(nullptr);
        }
    }

    AgentHuman* enemy = m_MyEnemy.Get();
    if (enemy == nullptr || !enemy->IsAlive()) return;

    Vector3 dir = enemy->TargetPosition() - owner->EyePosition();
    float dist = dir.Magnitude();
    // With a barricade chosen, dist is the distance to it while dir still points at the player.
    // For a player 12 m away and a barricade at 1.5 m, the range checks below use 1.5.
    if (Flag(*owner, E_PropKey::DestroyObject)) {
        IImportantObject* object = board.ImportantObject();
        SceneObject* scene = object != nullptr ? object->GetSceneObject() : nullptr;
        if (scene != nullptr) dist = Vector3::Distance(owner->Position(), scene->GetTransform().Position());
    }
    board.DistanceToTarget = dist;
    board.DirToTarget = dir;

    // Out of range or outside the field of view counts as lost. The pass ends here, so
    // VisibleTarget stays null and the facing, berserk and contest checks are skipped.
    if (dist > board.SightRange || Vector3::Angle(owner->Forward(), dir) > board.SightFov) {
        SendLostEvent(enemy);
        return;
    }
    if (dist < board.WeaponRange && !board.ActionPointOn) SetFlag(*owner, E_PropKey::InWeaponRange, true);
    if (dist < board.ContestRange && !board.ActionPointOn) SetFlag(*owner, E_PropKey::InContestRange, true);

    // Normalized only now, since the blackboard gets the full vector to the target.
    dir = dir.Normalized();
    SendSeeEvent(enemy);

    // The line of sight is traced once, and only for a check that asks whether it is clear (most
    // zombies neither spit nor charge): the trace moves nothing, so leaving it out changes nothing.
    std::optional<bool> blockedTrace;
    auto blocked = [&] {
        if (!blockedTrace) {
            // The ray tests every layer except these four, so the bodies of the player and of
            // other enemies do not count as obstacles.
            const uint32_t mask = ~static_cast<uint32_t>(ObjectLayerMask::IgnoreRaycast | ObjectLayerMask::Player |
                                                         ObjectLayerMask::Enemy | ObjectLayerMask::EnemyBox);
            engine::RaycastHit hit;
            blockedTrace = engine::Physics::Raycast(owner->EyePosition(), dir, hit, dist, mask);
        }
        return *blockedTrace;
    };

    // False while the stored fact still has a delay to run, even though the enemy is in view.
    if (Flag(*owner, E_PropKey::SeeEnemy)) {
        board.VisibleTarget = enemy;
        const float a2 = Vector3::Angle(owner->Forward(), dir);
        // Avoids a division by 0 when the sight range is 0.
        const float sight = board.SightRange > 0.f ? board.SightRange : 1.f;
        // The cone narrows with distance: with a sight range of 20, an enemy at 5 gives a factor
        // of 0.75 and a limit of 47.5 degrees, one at 20 only 10 degrees.
        if (a2 < Mathf::Lerp(kLookConeFar, kLookConeNear, 1.f - board.DistanceToTarget / sight))
            SetFlag(*owner, E_PropKey::LookingAtTarget, true);
        // How far the enemy's facing is off the line back to this agent: 0 when it looks straight
        // at it, 180 when its back is turned.
        const float a3 = Vector3::Angle(enemy->Forward(), -dir);
        if (a3 < kEnemyLooksAtMe) SetFlag(*owner, E_PropKey::EnemyLookingAtMe, true);
        // Measured against the opposite direction, so a3 and a4 add up to 180: an enemy looking 20
        // degrees past this agent has an a4 of 160 and the agent is ahead of it.
        const float a4 = Vector3::Angle(dir, enemy->Forward());
        if (a4 > kAheadMin && a4 < kAheadMax) SetFlag(*owner, E_PropKey::AheadOfEnemy, true);
        if (a2 < kAheadOfMe) SetFlag(*owner, E_PropKey::EnemyAheadOfMe, true);
        // blocked() stands last here and in the berserk check, so the ray is cast only when the
        // cheaper conditions already hold.
        if (a3 < kVomitFacing && board.VomitRangeMin < dist && dist < board.VomitRangeMax && !board.ActionPointOn &&
            !blocked())
            SetFlag(*owner, E_PropKey::InVomitRange, true);
        if (HasSkill(board.MovementSkill, F_MovementSkill::Berserk)) {
            // Drawn anew in each pass, so zombies at the same distance do not all charge at once:
            // at 7.5 m a draw of 7.2 allows it and one of 7.8 does not.
            const float threshold = Random::Range(kBerserkDistanceMin, kBerserkDistanceMax);
            if (dist > threshold && a3 < kBerserkFacing && !blocked()) SetFlag(*owner, E_PropKey::Berserk, true);
        }
        // The agent must face the enemy within 30 degrees while the enemy looks more than 100
        // degrees away from it, as when it comes from behind.
        const bool contestFacing = a2 < kContestMyFacing && a3 > kContestEnemyFacing;
        if (contestFacing && owner->CanDoContest(enemy, true))
            owner->StartContest(enemy);
        else if (!contestFacing && owner->IsInContest() && !enemy->IsInContest())
            owner->StopContest(enemy);
    }
    // Runs after the start and stop decisions above, and only in passes where the enemy is alive
    // and in sight.
    CheckContestValid();
}

// Seeing the enemy cancels what memory held about it being lost or in cover, so these facts do not
// contradict the new one.
void SensorEyesAI::SendSeeEvent(AgentHuman* target) {
    AgentHuman* owner = Owner();
    if (owner == nullptr || target == nullptr) return;
    owner->Memory().RemoveFact(E_EventTypes::EnemyLost);
    owner->Memory().RemoveFact(E_EventTypes::EnemyHideInCover);
    std::unique_ptr<Fact> fact = FactsFactory::Create(E_EventTypes::EnemySee);
    fact->SetPosition(target->Position());
    fact->SetAgent(target);
    fact->Delay = 0.f;
    fact->LiveTime = kSeeFactLifeTime;
    owner->AddFactToMemory(std::move(fact));
    // Asks memory for a valid fact instead of raising the flag directly: a fact held back by its
    // delay leaves SeeEnemy false.
    if (owner->Memory().GetValidFact(E_EventTypes::EnemySee) != nullptr) SetFlag(*owner, E_PropKey::SeeEnemy, true);
}

void SensorEyesAI::SendLostEvent(AgentHuman* target) {
    AgentHuman* owner = Owner();
    if (owner == nullptr || target == nullptr) return;
    // Without a stored sighting there is nothing to lose. As the sighting is removed next, an
    // enemy that stays out of view gives one lost fact, not one per pass.
    if (owner->Memory().GetFact(E_EventTypes::EnemySee) == nullptr) return;
    owner->Memory().RemoveFact(E_EventTypes::EnemySee);
    std::unique_ptr<Fact> fact = FactsFactory::Create(E_EventTypes::EnemyLost);
    fact->SetAgent(target);
    fact->SetPosition(target->Position());
    fact->LiveTime = kLostFactLifeTime;
    // The random delay keeps GetValidFact from returning the loss at once, so the agent takes a
    // moment to notice it.
    fact->Delay = Random::Range(kLostDelayMin, kLostDelayMax);
    owner->AddFactToMemory(std::move(fact));
}

void SensorEyesAI::CheckContestValid() {
    AgentHuman* owner = Owner();
    AgentHuman* enemy = m_MyEnemy.Get();
    if (owner == nullptr || enemy == nullptr) return;
    // Ends a contest that only this agent's flag still claims, once CanDoContest no longer allows
    // it; while the enemy has the flag too, it goes on.
    if (Flag(*owner, E_PropKey::Contest) && !Flag(*enemy, E_PropKey::Contest) && !owner->CanDoContest(enemy, false))
        owner->StopContest(enemy);
}

float SensorEyesAI::GetSqrSpeed(IImportantObject& object) const {
    SceneObject* scene = object.GetSceneObject();
    const engine::Rigidbody* body = scene != nullptr ? scene->GetComponent<engine::Rigidbody>() : nullptr;
    // An object without a rigid body counts as standing still.
    return body != nullptr ? body->Velocity().SqrMagnitude() : 0.f;
}

float SensorEyesAI::GetSqrDistance(IImportantObject* object, const Vector3& point) const {
    SceneObject* scene = object != nullptr ? object->GetSceneObject() : nullptr;
    // Infinity makes a missing object lose each distance comparison, so it is not chosen.
    if (scene == nullptr) return std::numeric_limits<float>::infinity();
    return (scene->GetTransform().Position() - point).SqrMagnitude();
}

IImportantObject* SensorEyesAI::CheckForBait() {
    GameZoneBase* zone = CurrentZone();
    AgentHuman* owner = Owner();
    if (zone == nullptr || owner == nullptr) return nullptr;
    // The first bait in the zone's list that passes wins, not the nearest one.
    for (IImportantObject* object : zone->ImportantObjects()) {
        SceneObject* scene = object->GetSceneObject();
        if (scene == nullptr) continue;
        const E_ImportantObjectType type = object->GetImportantObjectType();
        if (type != E_ImportantObjectType::Bait && type != E_ImportantObjectType::GrenadeBait) continue;
        // Bait still flying or rolling is ignored until it slows down.
        if (!(GetSqrSpeed(*object) < kMaxBaitSqrSpeed)) continue;
        if (IsPointReachable(scene->GetTransform().Position(), owner->BlackBoard.BaitRange)) return object;
    }
    return nullptr;
}

IImportantObject* SensorEyesAI::CheckForDestructibleObject() {
    AgentHuman* owner = Owner();
    AgentHuman* enemy = m_MyEnemy.Get();
    // With no enemy there is nothing to weigh a barricade against.
    if (owner == nullptr || enemy == nullptr) return nullptr;
    const Vector3 position = owner->Position();
    const float sq = (enemy->Position() - position).SqrMagnitude();
    // A player within 5 m who has recently hurt this agent takes priority over barricades, as long
    // as the belief in that injury is above 0.2.
    if (sq < kHurtByNearEnemySqr) {
        const Fact* hurt = owner->Memory().GetFact(E_EventTypes::EnemyInjuredMe);
        if (hurt != nullptr && hurt->Belief > kHurtBelief) return nullptr;
    }
    IImportantObject* candidate = nullptr;
    auto* current = dynamic_cast<DestructibleObject*>(owner->BlackBoard.ImportantObject());
    // A living barricade already chosen is kept without a new search. The tests for free places
    // and reachability are skipped, because registered agents, which may include this one, would
    // rule it out.
    if (current != nullptr && current->IsAlive() && current->GetSceneObject() != nullptr) {
        candidate = current;
    } else if (GameZoneBase* zone = CurrentZone()) {
        float best = std::numeric_limits<float>::max();
        for (IImportantObject* object : zone->ImportantObjects()) {
            if (object->GetImportantObjectType() != E_ImportantObjectType::DestructibleObject) continue;
            auto* barricade = dynamic_cast<DestructibleObject*>(object);
            if (barricade == nullptr || barricade->GetSceneObject() == nullptr || !barricade->IsAlive()) continue;
            if (barricade->GetRegisteredAgentsCount() > 0) continue;
            AttackPoint* point = barricade->FindAttackPoint(nullptr);
            if (point == nullptr) continue;
            // Tested after the cheaper conditions because it may calculate a path.
            if (!IsPointReachable(point->GetTransform().Position(), owner->BlackBoard.DestructibleObjectRange)) continue;
            const float distance = GetSqrDistance(barricade, position);
            if (distance <= best) {  // a tie goes to the later one
                best = distance;
                candidate = barricade;
            }
        }
    }
    if (candidate == nullptr) return nullptr;
    // Applies to a kept barricade as well. With the player at 10 m the limit is 100: a barricade
    // at 15 m gives 0.4 x 225 = 90 and is taken, one at 16 m gives 102.4 and is not. A player
    // within 2 m rules out barricades.
    if (sq > kBarricadeMinEnemySqr && kBarricadeFactor * GetSqrDistance(candidate, position) < sq) return candidate;
    return nullptr;
}

bool SensorEyesAI::IsPointReachable(const Vector3& point, float distance) {
    AgentHuman* owner = Owner();
    engine::NavMeshAgent* nav = owner != nullptr ? owner->NavMeshAgent() : nullptr;
    if (nav == nullptr || !nav->Enabled()) return false;
    // Within the given distance no path is calculated. Beyond it the point can still be reachable,
    // so distance is a shortcut and not an upper limit.
    if ((point - owner->Position()).SqrMagnitude() <= distance * distance) return true;
    engine::NavMeshPath path;
    const bool result = nav->CalculatePath(point, path);
    if (result) return true;
    std::ostringstream text;
    text << "IsPointReachable: result=" << (result ? "True" : "False") << ", pos=(" << point.x << ", " << point.y
         << ", " << point.z << "), status=" << static_cast<int>(path.Status()) << ", corners=" << path.CornerCount();
    PlatformLog::Info(text.str());
    return false;
}

}  // namespace game
