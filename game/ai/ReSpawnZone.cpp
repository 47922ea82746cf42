/*
 * Runs a cycle of two routines: WaitForChild polls until the child is gone or dead, SpawnRoutine
 * waits the delay, spawns, and starts WaitForChild again. UpdateActivityState starts and stops
 * that cycle by comparing the flag's current state with m_OnEvent.State. It is called by the flag
 * handler, Enable and Reset. m_IsActive records whether the cycle was started, so a repeated event
 * does not start a second one.
 */
#include "game/ai/ReSpawnZone.h"

#include "game/ai/SpawnManager.h"
#include "game/characters/AgentHuman.h"
#include "game/core/GameBlackboard.h"
#include "game/core/GameZone.h"
#include "game/foundation/DebugUtils.h"
#include "game/foundation/Log.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

const EnumType<ReSpawnZone::E_SpawnOrder> s_order("ReSpawnZone.E_SpawnOrder",
                                                  {{"InOrder", ReSpawnZone::E_SpawnOrder::InOrder},
                                                   {"Random", ReSpawnZone::E_SpawnOrder::Random}});

const auto s_type = ComponentType<ReSpawnZone>("ReSpawnZone")
                        .Field("m_SpawnPoints", &ReSpawnZone::m_SpawnPoints)
                        .Field("m_RespawnDelay", &ReSpawnZone::m_RespawnDelay)
                        .Field("m_SpawnOrder", &ReSpawnZone::m_SpawnOrder)
                        .Field("m_OnEvent", &ReSpawnZone::m_OnEvent);

}  // namespace

void ReSpawnZone::Awake() {
    m_GameZone = SceneObjectUtils::GetFirstComponentUpward<GameZone>(&Owner());
    DebugUtils::Assert(!m_GameZone.IsNull());
    // Hands itself to the zone as a controllable object, the interface that carries Enable,
    // Disable and Reset.
    m_GameZone->RegisterControllableObject(static_cast<IGameZoneControledObject&>(*this));
}

void ReSpawnZone::Start() {
    if (m_SpawnPoints.empty() || m_OnEvent.Name.empty()) return;
    GameBlackboard* blackboard = GameBlackboard::Instance();
    if (blackboard == nullptr || !blackboard->GameEvents().Exist(m_OnEvent.Name)) {
        Log::Error(E_LogGroup::Quill, "ReSpawnZone :: On Event is not registered in GlobalBlackboard");
        return;
    }
    blackboard->GameEvents().AddEventChangeHandler(
        m_OnEvent.Name, GameEvents::EventHandler(*this, &ReSpawnZone::EventHandler));
    // Set only after the handler is really registered, so OnDestroy does not try to remove one
    // that was never added.
    m_HandlerAdded = true;
}

void ReSpawnZone::OnDestroy() {
    GameBlackboard* blackboard = GameBlackboard::Instance();
    if (!m_HandlerAdded || blackboard == nullptr) return;
    blackboard->GameEvents().RemoveEventChangeHandler(
        m_OnEvent.Name, GameEvents::EventHandler(*this, &ReSpawnZone::EventHandler));
    m_HandlerAdded = false;
}

void ReSpawnZone::EventHandler(const std::string& /*name*/, GameEvents::E_State /*state*/) {
    UpdateActivityState();
}

void ReSpawnZone::UpdateActivityState() {
    // An event that comes while the zone is disabled is dropped here; Enable reads the flag again
    // and catches up.
    if (!Enabled() || !Owner().ActiveInHierarchy()) return;
    const GameBlackboard* blackboard = GameBlackboard::Instance();
    const bool active =
        blackboard != nullptr && blackboard->GameEvents().GetState(m_OnEvent.Name) == m_OnEvent.State;
    if (active == m_IsActive) return;
    if (active)
        StartRoutine(WaitForChild(), "WaitForChild");
    else
        StopAllRoutines();
    m_IsActive = active;
}

Routine ReSpawnZone::WaitForChild() {
    // The child is kept when the cycle stops, so a zone that becomes active again while its zombie
    // still lives waits for that one instead of adding another.
    while (const Agent* child = m_Child.Get()) {
        if (!child->IsAlive()) break;
        co_await WaitSeconds(ChildCheckPeriod);
    }
    StartRoutine(SpawnRoutine(), "SpawnRoutine");
}

Routine ReSpawnZone::SpawnRoutine() {
    co_await WaitSeconds(m_RespawnDelay);
    // Guards the modulo below against a count of 0; the cycle ends here.
    if (m_SpawnPoints.empty()) co_return;
    const int count = static_cast<int>(m_SpawnPoints.size());
    SpawnPointEnemy* point = nullptr;
    if (m_SpawnOrder == E_SpawnOrder::InOrder) {
        // Starting from -1, three markers are used as 0, 1, 2, 0.
        m_CurrentSpawnIndex = (m_CurrentSpawnIndex + 1) % count;
        point = m_SpawnPoints[static_cast<size_t>(m_CurrentSpawnIndex)].Get();
    } else {
        point = m_SpawnPoints[static_cast<size_t>(Random::Range(0, count))].Get();
    }
    Spawn(point);
    StartRoutine(WaitForChild(), "WaitForChild");
}

void ReSpawnZone::Spawn(SpawnPointEnemy* spawnpoint) {
    SpawnManager* manager = SpawnManager::Instance();
    // When nothing is spawned the old child stays, WaitForChild ends at once and another try
    // follows after m_RespawnDelay.
    if (AgentHuman* agent = manager != nullptr ? manager->SpawnDrawnEnemyAt(spawnpoint) : nullptr)
        m_Child = agent;
}

void ReSpawnZone::Enable() {
    m_CurrentSpawnIndex = -1;
    UpdateActivityState();
}

void ReSpawnZone::Disable() {
    StopAllRoutines();
    // Cleared along with the routines; otherwise UpdateActivityState would see no change and a
    // later Enable would not restart the cycle.
    m_IsActive = false;
}

void ReSpawnZone::Reset() {
    StopAllRoutines();
    m_IsActive = false;
    m_CurrentSpawnIndex = -1;
    UpdateActivityState();
}

}  // namespace game
