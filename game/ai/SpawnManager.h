#pragma once
// The level's spawn manager: every zombie enters the level through it. One instance at most,
// created by the level's spawn settings (or their default data) and destroyed by the flow object
// that made its director. It plans the zombie kinds by weighted chance, picks for the first planned
// kind a spawn point of an enabled spawn zone that is free, not too close to the player or another
// zombie and, where the point asks for it, out of the player's sight, takes a pooled zombie of that
// kind from the mission's pool, configures it ("ApplyModifications") and places it ("Activate").
// At most AliveEnemies zombies live at once and at most TotalEnemies are in the level with the
// bodies still fading out; a start of spawning may also cap the number spawned. Every spawn,
// injury, death and despawn goes to the director, which decides when the next zombie may come.
//
// Counting: a zombie counts as alive from its scheduled spawn until its death is reported, then as
// dead until its despawn is reported or it leaves the level (back in the pool) without one. A
// zombie spawned directly (SpawnEnemy with a kind and a point: the boss) is outside the counters;
// its death and despawn change them neither. A death or despawn reported twice counts once.
// Messages go to the log group Quill.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "game/ai/AgentsCache2.h"
#include "game/ai/E_AgentType.h"
#include "game/characters/AgentHuman.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Queue.h"

namespace game {

class SpawnPointEnemy;
class SpawnZone;

class SpawnManager {
public:
    static constexpr int AliveEnemies = 6;              // most zombies alive at once
    static constexpr int TotalEnemies = 8;              // most zombies alive plus bodies still in the level
    static constexpr int SchedulingCount = 10;          // kinds planned in one scheduling pass
    static constexpr float SpawnFailReportTime = 5.f;   // seconds of failed attempts before errors
    static constexpr float MinDistanceToPlayer = 1.5f;  // metres from a point to the player
    static constexpr float MinDistanceToEnemy = 1.5f;   // metres from a point to a living zombie

    enum class E_SpawnPointSelection : int32_t {
        Randomized = 0,
        Closest = 1,
        LeastRecentlyUsed_SpawnPoints = 2,
        LeastRecentlyUsed_SpawnZones = 3,
    };

    // What paces the spawning. The manager calls Update before every spawn decision and asks
    // IsEnemySpawnAllowed before every spawn; the four event handlers follow the manager's events
    // while the director is the current one.
    class Director {
    public:
        virtual ~Director() = default;
        virtual E_SpawnPointSelection GetSpawnPointSelection() = 0;
        virtual void Init() = 0;
        virtual bool IsEnemySpawnAllowed() = 0;
        virtual void OnEnemyDeath(AgentHuman* enemy) = 0;
        virtual void OnEnemyDespawn(AgentHuman* enemy) = 0;
        virtual void OnEnemyInjured(AgentHuman* enemy, float damage) = 0;
        virtual void OnEnemySpawn(AgentHuman* enemy) = 0;
        virtual void OnPlayerHealthChange(float change) = 0;
        virtual void Update(float deltaTime) = 0;
    };

    struct EnemyInitData : AgentsCache2::EnemyData {
        AgentHuman::ModData m_Mods;
    };
    struct InitData {
        std::vector<EnemyInitData> m_Enemies;
    };
    struct EnemySpawnData {
        E_AgentType m_Type = E_AgentType::None;
        float m_Prob = 0.f;
    };
    struct EnemyTypeData {
        E_AgentType m_Type = E_AgentType::None;
        AgentHuman::ModData m_Mods;
        float m_SpawnProb = 0.f;       // share of the kind in the schedule
        float m_SpawnProbAccum = 0.f;  // the kind's scheduling accumulator
        int m_SpawnCounter = 0;        // scheduled spawns of the kind
    };
    struct SpawnData {
        Director* m_Director = nullptr;  // owned by the caller, which outlives the manager's use of it
        int m_EnemiesLimit = 0;          // zombies this run may spawn; 0 or less: no limit
        std::optional<std::vector<AgentHuman::ModData>> m_Mods;  // replaces the mods of its kind
    };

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

    // Creates the manager from `Data` when none exists (the zombie pools of the running mission are
    // filled then, with TotalEnemies), registers the zones that started before it, and subscribes
    // to the player's health when a player is already in play. Returns the manager in either case.
    static SpawnManager* CreateInstance(InitData Data);
    static SpawnManager* Instance();
    static void DestroyInstance();
    // A zone that starts while no manager exists; it is registered when the manager is created.
    static void QueueSpawnZone(SpawnZone& zone);

    ~SpawnManager();

    // The kinds' shares: each record takes the first entry of its kind, divided by the sum of all
    // entries (kinds without a record stay in the sum). Zombies of a kind already in the current
    // game zone delay its next turn. The plan is dropped and starts over.
    void SetSpawnProbability(const std::vector<EnemySpawnData>& Probs);
    // Not while spawning (an assertion); a start without a director is ignored.
    void StartSpawning(const SpawnData& Data);
    // The plan is dropped; zombies, counters, director and points stay.
    void StopSpawning();
    // Each frame: the director's update, then at most one scheduled spawn within the limits.
    void Update(float DeltaTime);
    // One zombie of the kind at the point at once, outside the plan, the limits and the counters;
    // false without a record of the kind, a point or a free instance.
    bool SpawnEnemy(E_AgentType Type, SpawnPointEnemy* Location);

    // A direct spawn (as above) that gives the zombie placed, or null. The zones' own spawns.
    AgentHuman* SpawnEnemyAt(E_AgentType Type, SpawnPointEnemy* Location);
    // A kind for a direct spawn at the point: drawn by share among the kinds the point allows that
    // have a free instance (evenly when none of them has a share); None when there is none.
    E_AgentType DrawEnemyType(const SpawnPointEnemy& Location) const;
    // A direct spawn of a drawn kind at the point (the zones' own spawns); null, with a warning,
    // when no zombie could come there.
    AgentHuman* SpawnDrawnEnemyAt(SpawnPointEnemy* Location);

    int EnemiesNum() const { return m_CounterAlive; }
    int DeadNum() const { return m_CounterDead; }
    // Reports of the zombies themselves.
    void EnemyDied(AgentHuman* agent);
    void EnemyDespawned(AgentHuman* agent);
    void EnemyInjured(AgentHuman* agent, float damage);
    // The player's health changes go to the current director while the player is in play; one
    // subscription at a time, dropped with the manager.
    void PlayerActivated(AgentHuman* player);
    void PlayerDeactivated(AgentHuman* player);

    Event<AgentHuman*> OnEnemyDead;
    Event<AgentHuman*> OnEnemyDespawn;
    Event<AgentHuman*, float> OnEnemyInjured;
    Event<AgentHuman*> OnEnemySpawn;

    // Records the zone with the spawn points on active objects below it (every point below it when
    // the zone's own object is switched off: a zone that hid itself before the manager existed); a
    // zone already recorded is left as it is. Its points are not made active.
    void RegisterSpawnZone(SpawnZone& zone);
    // The zone's points join the active points when its object is active, else leave them (one
    // copy each). A zone not yet recorded is recorded first, with a warning.
    void OnSpawnZoneStateChange(SpawnZone& zone);
    SpawnZoneRec* GetSpawnZoneRec(const SpawnZone& zone) const;
    // The points of the enabled zones, in their current order.
    const std::vector<SpawnPointRec*>& ActiveSpawnPoints() const { return m_SpawnPoints; }

    // ----- State, for the flow objects and diagnostics -----
    bool IsSpawning() const { return m_Enabled; }
    int EnemiesLimit() const { return m_EnemyLimit; }
    Director* CurrentDirector() const { return m_Director; }
    int CounterAlive() const { return m_CounterAlive; }
    int CounterDead() const { return m_CounterDead; }
    int CounterSpawned() const { return m_CounterSpawned; }
    const std::vector<EnemyTypeData>& EnemyData() const { return m_EnemyData; }
    const Queue<int>& EnemyQueue() const { return m_EnemyQueue; }
    int PlanningIndex() const { return m_PlanningIndex; }
    float SpawnFailTimer() const { return m_SpawnFailTimer; }
    uint32_t VisLayerMask() const { return m_VisLayerMask; }

    // ----- Steps, public for tests -----
    void ScheduleNextEnemies();
    // The first active point, in the director's order, that CanBeUsed; null when none.
    SpawnPointRec* SelectSpawnPoint(E_AgentType EnemyType);
    bool CanBeUsed(const SpawnPointRec& Rec, E_AgentType EnemyType) const;

private:
    struct Tracked {
        Ref<AgentHuman> agent;
        bool counted = true;  // spawned through the plan
        bool dead = false;
    };

    SpawnManager() = default;
    void Init(InitData Data);
    bool SpawnEnemy();
    AgentHuman* SpawnEnemy(EnemyTypeData& Data, SpawnPointEnemy* Location);
    bool Schedulable(const EnemyTypeData& record) const;
    // Drops queued kinds that cannot get an instance now; false when the queue is left empty.
    bool SkipUnavailableKinds();
    Tracked* FindTracked(const AgentHuman* agent);
    // Zombies that went back to the pool (or were destroyed) without their reports leave the counts.
    void PruneTracked();
    void AddDirectorHandlers();
    void RemoveDirectorHandlers();

    int m_CounterAlive = 0;
    int m_CounterDead = 0;
    int m_CounterSpawned = 0;
    Director* m_Director = nullptr;
    bool m_Enabled = false;
    std::vector<EnemyTypeData> m_EnemyData;  // ascending share
    int m_EnemyLimit = 0;
    Queue<int> m_EnemyQueue;
    int m_PlanningIndex = 0;
    float m_SpawnFailTimer = 0.f;
    std::vector<SpawnPointRec*> m_SpawnPoints;
    std::vector<std::unique_ptr<SpawnZoneRec>> m_SpawnZones;
    uint32_t m_VisLayerMask = 0;

    std::vector<Tracked> m_Tracked;
    bool m_ScheduleFailLogged = false;
    EventToken m_DeadToken, m_DespawnToken, m_InjuredToken, m_SpawnToken;
    Ref<AgentHuman> m_Player;
    EventToken m_PlayerHealthToken;
};

}  // namespace game
