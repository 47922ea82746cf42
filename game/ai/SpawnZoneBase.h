#pragma once
// The base of the level's spawn zones: an area of enemy spawn markers that level scripting switches
// on and off. Enable switches the zone's object on with its descendants (hiding the objects of the
// first-enemy sequence first, when the zone has one); Disable stops the zone's routines and
// switches the object off with its descendants. Reset brings the zone back to waiting for its
// start, with both lists of level-flag changes to be sent again.
//
// A start (by the derived zone's trigger or flags) walks the zone's SpawnPoints, each bringing in
// one zombie through the spawn manager as a direct spawn (a kind the marker allows, drawn by the
// kinds' shares), optionally after a camera sequence that shows the arriving enemy. The zombies
// are then counted down each physics step: GameEventsToSend go out when
// SendEventWhenNumberOfEnemiesLeft remain, GameEventsToSendWhenDone when none remain. A sequence
// stopped half-way (the zone disabled or reset) undoes what it changed: player released, main
// camera back, sequence objects hidden, HUD shown, screen faded in.

#include <memory>
#include <vector>

#include "game/ai/SpawnPointEnemy.h"
#include "game/core/GameEvent.h"
#include "game/foundation/Engine.h"

namespace game {

class Agent;
class GameZone;

class SpawnZoneBase : public Component {
public:
    enum class E_ShowFirstTimeEnemy { No = 0, Yes = 1 };
    enum class E_State { E_WAITING_FOR_START = 0, E_SPAWNING_ENEMIES = 1, E_IN_PROGRESS = 2, E_FINISHED = 3 };

    static constexpr float SpawnStepWait = 0.01f;  // seconds between two markers
    static constexpr float AfterSpawnWait = 4.f;   // seconds before the count-down begins
    static constexpr float FreeRadius = 2.f;       // metres kept clear of living zombies

    // A short camera sequence showing the arriving enemy before the zone's enemies come.
    struct ShowFirstEnemy {
        float Delay = 0.f;        // seconds before the sequence
        Ref<SceneObject> Camera;  // holds the sequence camera and its animation
        std::shared_ptr<AnimationClip> CameraAnim;
        float FadeOutTime = 0.3f;       // seconds
        float FadeInTime = 0.3f;        // seconds
        Ref<Transform> PlayerFinalPos;  // where the player is put afterwards; may be unset
        Ref<SceneObject> Enemy;         // shown during the sequence
    };

    // Caches its object and the GameZone of its parent object.
    void Awake() override;
    // While in progress: the count-down of the zone's zombies.
    void FixedUpdate() override;

    virtual void Disable();
    virtual void Enable();
    virtual void Reset();

    // Starts the spawning routine (with the sequence when ShowFirstTimeEnemy is Yes).
    void StartSpawn();
    // One zombie at the marker through the spawn manager, counted by the zone; nothing without a
    // manager, a marker or a kind that may come there.
    void SpawnEnemy(SpawnPointEnemy* spawnpoint);
    // Of the markers with no living zombie of the zone's game zone within 2 m, the one best placed
    // from the player (Hermite over min(14, d) / 7); a random one when none qualifies; null for none.
    SpawnPointEnemy* GetAvailableSpawnPoint(const std::vector<Ref<SpawnPointEnemy>>& spawnPoints) const;

    Agent* GetEnemy(int index) const;
    int GetEnemyCount() const { return static_cast<int>(EnemiesAlive.size()); }
    bool IsActive() const { return !EnemiesAlive.empty(); }

    E_State State() const { return m_State; }
    // The GameZone of the parent object, or null.
    GameZone* MyGameZone() const;

    // ----- Level data -----
    E_ShowFirstTimeEnemy ShowFirstTimeEnemy = E_ShowFirstTimeEnemy::No;
    ShowFirstEnemy FirstEnemyShow;
    std::vector<Ref<SpawnPointEnemy>> SpawnPoints;
    int SendEventWhenNumberOfEnemiesLeft = 0;
    std::vector<GameEvent> GameEventsToSend;
    std::vector<GameEvent> GameEventsToSendWhenDone;

    // The zone's zombies still counted.
    std::vector<Ref<Agent>> EnemiesAlive;
    // The two lists have not been sent yet.
    bool SendEvents = true;
    bool SendEventsWhenDone = true;

protected:
    SpawnZoneBase() = default;

    Routine SpawnEnemies();
    Routine SpawnEnemiesEx();
    // Undoes what a stopped sequence changed; nothing when no sequence ran.
    void RestoreSequence();

    E_State m_State = E_State::E_WAITING_FOR_START;
    Ref<SceneObject> m_GameObject;
    Ref<GameZone> m_MyGameZone;

private:
    void SendList(const std::vector<GameEvent>& list) const;

    // What a running sequence has changed, so that a stop can undo it.
    struct Sequence {
        bool playerStopped = false;
        bool camerasSwapped = false;
        bool hudHidden = false;
        bool fadedOut = false;
        Ref<SceneObject> mainCamera;
    } m_Sequence;
};

}  // namespace game
