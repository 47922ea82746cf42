#pragma once
// Paces the spawn manager. It keeps the combat intensity, 0..1: raised by kills, by injuries of
// both sides and by zombies near their targets, lowered steadily. Once a real second it records the
// intensity and, when the current spawn object is used up, compares a short (5 values) and a long
// (20 values) average with the optimal intensity for the player's rank and chooses the next one: a
// pause of 1 s, or a wave of a few zombies with a live-enemy limit and a random delay between
// spawns. History, intensity, live counter and spawn object carry over from one start of spawning
// to the next; each start only makes the first update tick at once.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/ai/SpawnManager.h"

namespace game {

class SpawnDirector : public SpawnManager::Director {
public:
    static constexpr float CI_DECREASE_IN_TIME = 0.11f;        // intensity lost per tick
    static constexpr float CI_ENEMY_INRANGE = 0.05f;           // per tick, a zombie at its target
    static constexpr float CI_DESTROY_OBJECT_IN_RANGE = 0.1f;  // the same while destroying an object
    static constexpr float CI_ENEMY_MAX_RANGE = 15.f;          // metres where that contribution ends
    static constexpr float CI_ENEMY_DEATH = 0.1f;
    static constexpr float CI_ENEMY_INJURY = 0.01f;
    static constexpr float CI_PLAYER_INJURY = 0.3f;
    static constexpr float SPAWN_PAUSE = 1.f;  // seconds
    static constexpr int WAVE_SIZE = 6;
    static constexpr float TickPeriod = 1.f;  // real seconds between intensity ticks

    enum class E_SpawnIntensity : int32_t { Pause = 0, Low = 1, Normal = 2, High = 3, VeryHigh = 4 };
    enum class GameplayIntensity : int32_t { Normal = 0, Intensive = 1 };

    class SpawnObject {
    public:
        virtual ~SpawnObject() = default;
        virtual bool CanSpawnEnemy(int CurrentlyLiveEnemies) = 0;
        virtual void EnemySpawned() = 0;
        virtual bool IsFinished() const = 0;
        virtual void Update(float deltaTime) = 0;
    };

    // Up to m_WaveSize zombies, each only while fewer than m_LiveEnemiesLimit live and the delay
    // drawn at the last permission has passed.
    class Wave : public SpawnObject {
    public:
        void Init(int waveSize, int liveEnemiesLimit, float minDelayBetweenSpawns,
                  float maxDelayBetweenSpawns);
        bool CanSpawnEnemy(int CurrentlyLiveEnemies) override;
        void EnemySpawned() override { ++m_SpawnedEnemies; }
        bool IsFinished() const override { return m_SpawnedEnemies >= m_WaveSize; }
        void Update(float deltaTime) override;

        float m_BetweenSpawnsTimer = 0.f;  // seconds
        int m_LiveEnemiesLimit = 0;
        float m_MaxDelayBetweenSpawns = 0.f;  // seconds
        float m_MinDelayBetweenSpawns = 0.f;  // seconds
        int m_SpawnedEnemies = 0;
        int m_WaveSize = 0;
    };

    // No spawn for m_Timer seconds.
    class Pause : public SpawnObject {
    public:
        void Init(float time) { m_Timer = time; }
        bool CanSpawnEnemy(int) override { return false; }
        void EnemySpawned() override {}
        bool IsFinished() const override { return m_Timer <= 0.f; }
        void Update(float deltaTime) override { m_Timer -= deltaTime; }

        float m_Timer = 0.f;  // seconds
    };

    // ----- Director -----
    SpawnManager::E_SpawnPointSelection GetSpawnPointSelection() override { return m_SelectionMethod; }
    void Init() override;
    bool IsEnemySpawnAllowed() override;
    void OnEnemyDeath(AgentHuman* Enemy) override;
    void OnEnemyDespawn(AgentHuman*) override {}
    void OnEnemyInjured(AgentHuman* Enemy, float damage) override;
    void OnEnemySpawn(AgentHuman* Enemy) override;
    void OnPlayerHealthChange(float Change) override;
    void Update(float deltaTime) override;

    // Optimal intensity 0.4 + 0.3 x (rank / rank count, an integer quotient) + 0.1 when Intensive.
    void SetIntensity(GameplayIntensity gameplayIntensity);

    // ----- Steps, public for tests -----
    void UpdateCombatIntensity();
    // The mean of the last `maxValues` ticks; -1 while fewer are recorded.
    float CalculateMAIntensity(int maxValues) const;
    E_SpawnIntensity ComputeNextSpawnIntesity(float intensityFast, float intensitySlow) const;
    void ConstructNextWave();
    int GetMaxLiveEnemiesBasedOnRank(E_SpawnIntensity intensity) const;
    float MinTimeBetweenSpawnsBasedOnRank() const;
    float MaxTimeBetweenSpawnsBasedOnRank() const;

    float CombatIntensity() const { return m_CombatIntesity; }
    void SetCombatIntensity(float value) { m_CombatIntesity = value; }
    float OptimalCombatIntensity() const { return m_OptimalCombatIntensity; }
    void SetOptimalCombatIntensity(float value) { m_OptimalCombatIntensity = value; }
    const std::vector<float>& CombatHistory() const { return m_CombatHistory; }
    int EnemiesAliveCounter() const { return m_EnemiesAliveCounter; }
    SpawnObject* CurrentSpawnObject() const { return m_SpawnObject.get(); }

    static inline float UpdateTimer = 0.f;  // real seconds to the next tick, shared by all directors
    static inline float lastInjury = -1.f;  // level time of the last counted enemy injury

private:
    std::vector<float> m_CombatHistory;  // oldest first
    int m_CombatHistoryMaxValue = 100;
    float m_CombatIntesity = 0.f;
    int m_EnemiesAliveCounter = 0;
    float m_OptimalCombatIntensity = 0.f;
    SpawnManager::E_SpawnPointSelection m_SelectionMethod = SpawnManager::E_SpawnPointSelection::Randomized;
    std::unique_ptr<SpawnObject> m_SpawnObject;
};

}  // namespace game
