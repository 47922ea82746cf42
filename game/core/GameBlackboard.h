#pragma once
// The level's blackboard: the one component of a level that owns its flag table (GameEvents),
// reached through GameBlackboard::Instance(). The table comes from the component's level data;
// when created the blackboard adds "RESET" (False) unless the data already holds it. A second
// blackboard in one level destroys itself and the first keeps its table.
//
// Level data: {"type": "GameBlackboard", "fields": {"_GameEvents": {"_Names": [...], "_States": [...]}}}.

#include "game/core/GameEvents.h"
#include "game/foundation/Engine.h"

namespace game {

class GameBlackboard : public Component {
public:
    // The level's blackboard; null before one was created and after it was dropped.
    static GameBlackboard* Instance();
    // Drops the static reference (scene changes drop every per-level singleton); the component
    // itself goes with its scene.
    static void ClearInstance();

    // Becomes the instance and adds "RESET", or destroys itself when an instance exists.
    void Awake() override;
    void OnDestroy() override;

    game::GameEvents& GameEvents() { return m_GameEvents; }
    const game::GameEvents& GameEvents() const { return m_GameEvents; }
    int NumberOfGameEvents() const { return m_GameEvents.Count(); }

    // The flag table's checkpoint save and load (see GameEvents).
    void Save_Save() const { m_GameEvents.Save_Save(); }
    void Save_Load() { m_GameEvents.Save_Load(); }
    // Nothing: clearing the checkpoint deletes the flag keys.
    void Save_Clear() {}

    // Level data.
    game::GameEvents m_GameEvents;
};

}  // namespace game
