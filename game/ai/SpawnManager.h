#pragma once
// The level's spawn manager: one instance at most, created by the spawn settings of the active
// gameplay variant (or with the default data) and destroyed with the flow support that made it.
// It keeps what the level script sets: whether spawning runs, the enemy limit, the director and the
// spawn setting chosen last. Bringing enemies in needs the enemy agents and is not done yet:
// SpawnEnemy has no per-type data and spawns nothing.

#include <memory>

#include "game/ai/E_AgentType.h"

namespace game {

class SpawnDirector;
class SpawnPointEnemy;

class SpawnManager {
public:
    struct SpawnData {
        int m_EnemiesLimit = 0;  // most enemies alive at once; 0 for no fixed number
        SpawnDirector* m_Director = nullptr;
    };

    static SpawnManager* Instance();
    // Replaces the instance with a new one.
    static SpawnManager& Create();
    static void DestroyInstance();

    void StartSpawning(const SpawnData& data);
    // Stops spawning; enemies already in the level stay.
    void StopSpawning();
    void Update(float deltaTime);
    // False: there is no per-type data yet, so nothing is spawned.
    bool SpawnEnemy(E_AgentType type, SpawnPointEnemy* location);
    // The probabilities of that setting of the spawn settings become the current ones.
    void SetSpawnSetting(int settingIndex) { m_SpawnSetting = settingIndex; }

    bool IsSpawning() const { return m_Spawning; }
    int EnemiesLimit() const { return m_EnemiesLimit; }
    SpawnDirector* Director() const { return m_Director; }
    int SpawnSetting() const { return m_SpawnSetting; }
    // Seconds of game time advanced while spawning.
    float SpawningTime() const { return m_SpawningTime; }

private:
    static std::unique_ptr<SpawnManager>& Slot();

    bool m_Spawning = false;
    int m_EnemiesLimit = 0;
    SpawnDirector* m_Director = nullptr;  // owned by the flow support, which outlives the manager
    int m_SpawnSetting = -1;
    float m_SpawningTime = 0.f;
};

}  // namespace game
