#pragma once
// The level's spawn manager: one instance at most, created by the spawn settings of the active
// gameplay variant (or with the default data) and destroyed with the flow support that made it.
// It keeps what the level script sets: whether spawning runs, the enemy limit, the director and the
// spawn setting chosen last, and the spawn zones with their enemy spawn points (a zone's points are
// active while the zone is enabled). Bringing enemies in needs the enemy agents and is not done
// yet: SpawnEnemy has no per-type data and spawns nothing.

#include <limits>
#include <memory>
#include <vector>

#include "game/ai/E_AgentType.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;
class SpawnDirector;
class SpawnPointEnemy;
class SpawnZone;

class SpawnManager {
public:
    struct SpawnZoneRec;

    struct SpawnPointRec {
        Ref<SpawnPointEnemy> m_SpawnPoint;
        SpawnZoneRec* m_SpawnZone = nullptr;
        int m_SpawnCounter = 0;
        float m_LastSpawnTime = std::numeric_limits<float>::lowest();  // level time
        float m_Evaluation = 0.f;
    };

    struct SpawnZoneRec {
        Ref<SpawnZone> m_SpawnZone;
        std::vector<std::unique_ptr<SpawnPointRec>> m_SpawnPoints;  // every point of the zone
        int m_SpawnCounter = 0;
        float m_LastSpawnTime = std::numeric_limits<float>::lowest();  // level time
    };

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
    // Records the zone with every enemy spawn point on its object and below it that is active now;
    // a zone already recorded is left as it is. Its points are not made active.
    void RegisterSpawnZone(SpawnZone& zone);
    // The zone's points join the active points when its object is active, else leave them (one
    // copy each). A zone not yet recorded is recorded first.
    void OnSpawnZoneStateChange(SpawnZone& zone);
    // The zone's record, or null.
    SpawnZoneRec* GetSpawnZoneRec(const SpawnZone& zone) const;
    // The points of the enabled zones, in the order they became active.
    const std::vector<SpawnPointRec*>& ActiveSpawnPoints() const { return m_SpawnPoints; }

    // What a zombie reports of its life: every damage it takes, the start of its death routine (one
    // fewer alive, one more dead) and the moment its faded body goes back to the pool (one fewer dead).
    void EnemyInjured(AgentHuman* enemy, float damage);
    void EnemyDied(AgentHuman* enemy);
    void EnemyDespawned(AgentHuman* enemy);
    int EnemiesNum() const { return m_CounterAlive; }
    int DeadNum() const { return m_CounterDead; }
    Event<AgentHuman*> OnEnemyDead;
    Event<AgentHuman*> OnEnemyDespawn;
    Event<AgentHuman*, float> OnEnemyInjured;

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
    int m_CounterAlive = 0;
    int m_CounterDead = 0;
    std::vector<std::unique_ptr<SpawnZoneRec>> m_SpawnZones;
    std::vector<SpawnPointRec*> m_SpawnPoints;
};

}  // namespace game
