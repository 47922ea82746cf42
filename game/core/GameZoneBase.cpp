/*
 * Gathers the children below a zone, passes the zone's switches on to them, and keeps the enemies
 * that the range questions walk. CollectChilds fills the child list held by the base class, so
 * EnableChilds, DisableChilds and ResetChilds reach just what has been registered by then. An
 * enemy entry reads null once its agent is gone, so loops that use the agent test for null first.
 * Reset empties the enemy list but leaves the children, the spawn point and the important objects
 * as they are.
 */
#include "game/core/GameZoneBase.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "game/characters/AgentHuman.h"
#include "game/core/Mission.h"
#include "game/foundation/SceneObjectUtils.h"
#include "game/foundation/SquareDistance.h"

namespace game {

namespace {

// Whether the object and its ancestors up to `root` are switched on. A level's objects are built
// switched off and switched on in file order, so while a zone is created its children are not yet
// active in the hierarchy; their own flags say whether they will be.
bool ActiveUpTo(const SceneObject& object, const SceneObject& root) {
    // The flag is tested before the comparison with the root, so a root that is itself switched
    // off also gives false.
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (!t->Owner().ActiveSelf()) return false;
        if (&t->Owner() == &root) return true;
    }
    return true;
}

}  // namespace

void GameZoneBase::CollectChilds(bool inIncludeInactive) {
    // The search takes in inactive objects in both cases; the choice is made in the loop from the
    // objects' own flags. Registering skips a child already listed, so collecting twice is
    // harmless to the list.
    for (IGameZoneChild_AutoRegister* child :
         SceneObjectUtils::GetComponentsInChildrenWithInterface<IGameZoneChild_AutoRegister>(&Owner(), true)) {
        if (!inIncludeInactive) {
            const auto* component = dynamic_cast<const Component*>(child);
            if (component == nullptr || !ActiveUpTo(component->Owner(), Owner())) continue;
        }
        RegisterControllableObject(*child);
    }
}

void GameZoneBase::EnableChilds() {
    // ControlledChilds returns a fresh vector, so a child may register or unregister others from
    // Enable without upsetting this loop; a newcomer waits for the next call.
    for (IGameZoneChild* child : ControlledChilds())
        if (child->IsActivatedWithGameZone()) child->Enable();
}

void GameZoneBase::DisableChilds() {
    // Unlike enabling, this does not ask IsActivatedWithGameZone, so a child that was switched on
    // by other means goes off with the zone too.
    for (IGameZoneChild* child : ControlledChilds()) child->Disable();
}

void GameZoneBase::ResetChilds() {
    for (IGameZoneChild* child : ControlledChilds()) child->Reset();
}

void GameZoneBase::Initialize() {
    // Cleared first, so that a repeated call which finds no spawn point does not keep the earlier
    // one.
    PlayerSpawn = nullptr;
    for (SpawnPointPlayer* spawn : Owner().GetComponentsInChildren<SpawnPointPlayer>(false)) {
        if (!spawn->Enabled()) continue;
        PlayerSpawn = spawn;
        break;
    }
}

void GameZoneBase::AddEnemy(Agent& enemy) {
    // Compared by address; an entry whose agent is gone reads null and cannot match.
    for (const Ref<Agent>& listed : m_Enemies)
        if (listed.Get() == &enemy) return;
    m_Enemies.emplace_back(&enemy);
}

void GameZoneBase::RegisterImportantObject(IImportantObject& object) {
    auto* component = dynamic_cast<Component*>(&object);
    assert(component != nullptr && "an important object must be a component");
    // Where asserts are compiled out, an object that is no component is ignored here.
    if (component != nullptr) m_ImportantObjects.emplace_back(component);
}

void GameZoneBase::UnregisterImportantObject(IImportantObject& object) {
    const auto* component = dynamic_cast<const Component*>(&object);
    const auto found = std::find_if(m_ImportantObjects.begin(), m_ImportantObjects.end(),
                                    [component](const Ref<Component>& entry) { return entry.Get() == component; });
    // One entry goes per call, so an object registered twice stays listed until it has been
    // unregistered twice.
    if (found != m_ImportantObjects.end()) m_ImportantObjects.erase(found);
}

float GameZoneBase::GetDistanceToNearestEnemy(const Vector3& center, const Agent* ignoreAgent) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Agent>& entry : m_Enemies) {
        const Agent* enemy = entry.Get();
        // A null ignoreAgent excludes nobody, since null entries are already skipped by the first
        // test.
        if (enemy == nullptr || enemy == ignoreAgent || !enemy->IsAlive()) continue;
        nearest = std::min(nearest, Vector3::Distance(center, enemy->Position()));
    }
    return nearest;
}

bool GameZoneBase::IsEnemyInRange(const Vector3& center, float maxLen) const {
    for (const Ref<Agent>& entry : m_Enemies) {
        const Agent* enemy = entry.Get();
        // Comparing squares avoids a square root, and the bound is strict: with maxLen 5, an enemy
        // offset by (3, 0, 4) gives 25 < 25 and is out of range.
        if (enemy != nullptr && enemy->IsAlive() && (enemy->Position() - center).SqrMagnitude() < maxLen * maxLen)
            return true;
    }
    return false;
}

Agent* GameZoneBase::GetNearestAliveEnemy(const Vector3& start, const Vector3& end, float radius,
                                          const AgentHuman* ignoreAgent) const {
    Agent* nearest = nullptr;
    // Serves as both the limit and the best so far. With radius 2 it starts at 4; squared
    // distances of 5, 3, 1 and 1 in list order pick the third enemy, because the strict comparison
    // keeps the earlier one on a tie.
    float nearestSqr = radius * radius;
    for (const Ref<Agent>& entry : m_Enemies) {
        Agent* enemy = entry.Get();
        if (enemy == nullptr || enemy == ignoreAgent || !enemy->IsAlive()) continue;
        const float sqr = SquareDistance::PointSegment(enemy->Position(), start, end);
        if (sqr < nearestSqr) {
            nearestSqr = sqr;
            nearest = enemy;
        }
    }
    return nearest;
}

Agent* GameZoneBase::GetNearestAliveEnemy(const AgentHuman& agent, E_Direction direction, float maxRadius) const {
    Vector3 dir;
    switch (direction) {
        case E_Direction::Forward: dir = agent.Forward(); break;
        case E_Direction::Backward: dir = -agent.Forward(); break;
        case E_Direction::Left: dir = -agent.Right(); break;
        case E_Direction::Right: dir = agent.Right(); break;
        default: return nullptr;
    }
    const Vector3 position = agent.Position();
    // For an agent at the origin facing (0, 0, 1), Forward searches around the segment (0, 0, 1)
    // to (0, 0, 3). With maxRadius 1, an enemy at (0, 0, 3.5) counts and one at (0, 0, 4.5) does
    // not. The agent itself is passed on to be ignored.
    return GetNearestAliveEnemy(position + dir, position + dir * 3.f, maxRadius, &agent);
}

void GameZoneBase::KillAllEnemies(AgentHuman* attacker) {
    // By index: a death may tell other enemies, but it never changes the list.
    for (size_t i = 0; i < m_Enemies.size(); ++i) {
        auto* enemy = dynamic_cast<AgentHuman*>(m_Enemies[i].Get());
        if (enemy == nullptr || !enemy->IsAlive()) continue;
        // The damage follows the enemy's current health: 80 left means a hit of 160.
        enemy->TakeDamage(attacker, enemy->BlackBoard.Health * 2.f, nullptr, Vector3::Zero(), E_WeaponID::None,
                          E_WeaponType::Unknown, E_BodyPart::Body, false);
    }
}

void GameZoneBase::SendFactToEnemies(AgentHuman* owner, AgentHuman* attacker, E_EventTypes eventType, float radius,
                                     float lifetime, bool /*toFriends*/) {
    if (owner == nullptr) return;
    const float sqrRadius = radius * radius;
    AgentHuman* about = attacker != nullptr ? attacker : owner;
    for (size_t i = 0; i < m_Enemies.size(); ++i) {
        Agent* enemy = m_Enemies[i].Get();
        if (enemy == nullptr) continue;
        // Range is measured from the owner even when the fact will be about the attacker.
        const float sqr = (enemy->Position() - owner->Position()).SqrMagnitude();
        if (auto* human = dynamic_cast<AgentHuman*>(enemy)) {
            // Range is tested inside this branch, so an AgentHuman too far away gets nothing and
            // does not fall through to the shot sound.
            if (human != owner && sqr < sqrRadius)
                human->AddFactToMemory(eventType, about, lifetime, Random::Range(0.3f, 0.6f));
        } else if (eventType == E_EventTypes::EnemyFire && owner->IsPlayer() && sqr < sqrRadius) {
            enemy->OnShootSound(owner);
        }
    }
}

void GameZoneBase::CleanAllEnemies() {
    Mission* mission = Mission::Instance();
    for (auto it = m_Enemies.rbegin(); it != m_Enemies.rend(); ++it) {
        Agent* enemy = it->Get();
        // Without a mission there is no pool to give agents back to; the list is still emptied
        // below.
        if (mission != nullptr && enemy != nullptr) mission->ReturnAgentToCache(&enemy->Owner());
    }
    m_Enemies.clear();
}

void GameZoneBase::Reset() {
    // Routines stop first, so none of them goes on working with enemies that have been given back.
    StopAllRoutines();
    CleanAllEnemies();
}

}  // namespace game
