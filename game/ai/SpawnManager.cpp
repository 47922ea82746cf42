#include "game/ai/SpawnManager.h"

#include <algorithm>

#include "game/ai/SpawnPointEnemy.h"
#include "game/ai/SpawnZone.h"

namespace game {

std::unique_ptr<SpawnManager>& SpawnManager::Slot() {
    static std::unique_ptr<SpawnManager> instance;
    return instance;
}

SpawnManager* SpawnManager::Instance() {
    return Slot().get();
}

SpawnManager& SpawnManager::Create() {
    Slot() = std::make_unique<SpawnManager>();
    return *Slot();
}

void SpawnManager::DestroyInstance() {
    Slot().reset();
}

void SpawnManager::StartSpawning(const SpawnData& data) {
    m_Director = data.m_Director;
    m_EnemiesLimit = data.m_EnemiesLimit;
    m_Spawning = true;
}

void SpawnManager::StopSpawning() {
    m_Spawning = false;
}

void SpawnManager::Update(float deltaTime) {
    if (m_Spawning) m_SpawningTime += deltaTime;
}

bool SpawnManager::SpawnEnemy(E_AgentType /*type*/, SpawnPointEnemy* /*location*/) {
    return false;
}

void SpawnManager::RegisterSpawnZone(SpawnZone& zone) {
    if (GetSpawnZoneRec(zone) != nullptr) return;
    auto record = std::make_unique<SpawnZoneRec>();
    record->m_SpawnZone = &zone;
    for (SpawnPointEnemy* point : zone.Owner().GetComponentsInChildren<SpawnPointEnemy>(false)) {
        auto pointRecord = std::make_unique<SpawnPointRec>();
        pointRecord->m_SpawnPoint = point;
        pointRecord->m_SpawnZone = record.get();
        record->m_SpawnPoints.push_back(std::move(pointRecord));
    }
    m_SpawnZones.push_back(std::move(record));
}

void SpawnManager::OnSpawnZoneStateChange(SpawnZone& zone) {
    SpawnZoneRec* record = GetSpawnZoneRec(zone);
    if (record == nullptr) {
        RegisterSpawnZone(zone);
        record = GetSpawnZoneRec(zone);
    }
    if (zone.Owner().ActiveSelf()) {
        for (const auto& point : record->m_SpawnPoints) m_SpawnPoints.push_back(point.get());
        return;
    }
    for (const auto& point : record->m_SpawnPoints) {
        const auto found = std::find(m_SpawnPoints.begin(), m_SpawnPoints.end(), point.get());
        if (found != m_SpawnPoints.end()) m_SpawnPoints.erase(found);
    }
}

SpawnManager::SpawnZoneRec* SpawnManager::GetSpawnZoneRec(const SpawnZone& zone) const {
    for (const auto& record : m_SpawnZones)
        if (record->m_SpawnZone.Get() == &zone) return record.get();
    return nullptr;
}

void SpawnManager::EnemyInjured(AgentHuman* enemy, float damage) {
    OnEnemyInjured.Invoke(enemy, damage);
}

void SpawnManager::EnemyDied(AgentHuman* enemy) {
    --m_CounterAlive;
    ++m_CounterDead;
    OnEnemyDead.Invoke(enemy);
}

void SpawnManager::EnemyDespawned(AgentHuman* enemy) {
    --m_CounterDead;
    OnEnemyDespawn.Invoke(enemy);
}

}  // namespace game
