#pragma once
// Keeps one zombie coming back while a level flag is in a given state: while active it waits until
// its zombie is dead (checking every 0.5 s), then after m_RespawnDelay seconds brings a new one in
// through the spawn manager at its next marker (in order, or at random). Enable and Reset start
// over at the first marker. Its flag handler goes with the zone.
//
// Level data: {"type": "ReSpawnZone", "fields": {"m_SpawnPoints": [...], "m_RespawnDelay": 0.5,
// "m_SpawnOrder": "InOrder", "m_OnEvent": {"Name": "Alarm", "State": "True"}}} below a GameZone.

#include <string>
#include <vector>

#include "game/ai/SpawnPointEnemy.h"
#include "game/core/GameEvents.h"
#include "game/core/IGameZoneChild.h"
#include "game/core/OnGameEvent.h"
#include "game/foundation/Engine.h"

namespace game {

class Agent;
class GameZone;

class ReSpawnZone : public Component, public IGameZoneControledObject {
public:
    enum class E_SpawnOrder { InOrder = 0, Random = 1 };

    static constexpr float ChildCheckPeriod = 0.5f;  // seconds

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Disable() override;
    void Enable() override;
    void Reset() override;

    void EventHandler(const std::string& name, GameEvents::E_State state);
    // One zombie at the marker through the spawn manager; it becomes the zone's child.
    void Spawn(SpawnPointEnemy* spawnpoint);

    bool IsZoneActive() const { return m_IsActive; }
    int CurrentSpawnIndex() const { return m_CurrentSpawnIndex; }
    Agent* Child() const { return m_Child.Get(); }

    std::vector<Ref<SpawnPointEnemy>> m_SpawnPoints;
    float m_RespawnDelay = 0.5f;  // seconds
    E_SpawnOrder m_SpawnOrder = E_SpawnOrder::InOrder;
    OnGameEvent m_OnEvent;

private:
    void UpdateActivityState();
    Routine WaitForChild();
    Routine SpawnRoutine();

    Ref<Agent> m_Child;
    int m_CurrentSpawnIndex = -1;
    Ref<GameZone> m_GameZone;
    bool m_IsActive = false;
    bool m_HandlerAdded = false;
};

}  // namespace game
