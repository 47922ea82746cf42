#include "game/ai/SpawnManager.h"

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

}  // namespace game
