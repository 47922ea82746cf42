#pragma once
// The base of the level's spawn zones: an area of enemy spawn markers that level scripting switches
// on and off. Enable switches the zone's object on with its descendants (hiding the objects of the
// first-enemy sequence first, when the zone has one); Disable stops the zone's routines and
// switches the object off with its descendants. Reset brings the zone back to waiting for its
// start, with both lists of level-flag changes to be sent again.

#include <memory>
#include <vector>

#include "game/ai/SpawnPointEnemy.h"
#include "game/core/GameEvent.h"
#include "game/foundation/Engine.h"

namespace game {

class GameZone;

class SpawnZoneBase : public Component {
public:
    enum class E_ShowFirstTimeEnemy { No = 0, Yes = 1 };
    enum class E_State { E_WAITING_FOR_START = 0, E_SPAWNING_ENEMIES = 1, E_IN_PROGRESS = 2, E_FINISHED = 3 };

    // A short camera sequence showing the arriving enemy before the zone's enemies come.
    struct ShowFirstEnemy {
        float Delay = 0.f;                        // seconds before the sequence
        Ref<SceneObject> Camera;                  // holds the sequence camera and its animation
        std::shared_ptr<AnimationClip> CameraAnim;
        float FadeOutTime = 0.3f;                 // seconds
        float FadeInTime = 0.3f;                  // seconds
        Ref<Transform> PlayerFinalPos;            // where the player is put afterwards; may be unset
        Ref<SceneObject> Enemy;                   // shown during the sequence
    };

    // Caches its object and the GameZone of its parent object.
    void Awake() override;

    virtual void Disable();
    virtual void Enable();
    virtual void Reset();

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

    // The two lists have not been sent yet.
    bool SendEvents = true;
    bool SendEventsWhenDone = true;

protected:
    SpawnZoneBase() = default;

    E_State m_State = E_State::E_WAITING_FOR_START;
    Ref<SceneObject> m_GameObject;
    Ref<GameZone> m_MyGameZone;
};

}  // namespace game
