#pragma once
// A volume that posts level-flag changes when the player (or, with CheckEnemyType, an agent of that
// type) enters it: every change of GameEvents through the mission in list order, with its delay;
// with ResetEventsOnExit the opposite changes when it leaves. With DisableAfterUse (the default)
// the volume switches itself off once it has fired, so it fires once (and no exit follows).
//
// Which contacts count: with CheckEnemyType None (the default) only the player agent's character
// controller; otherwise a collider whose own object carries a rigid body and whose first agent
// found upward is of that type.
//
// Level data: {"type": "TriggerGameEvent", "fields": {"GameEvents": [{"Name": "AlleyReached",
// "State": "True", "Delay": 0}], "CheckEnemyType": "None", "DisableAfterUse": true,
// "ResetEventsOnExit": false}} beside a trigger collider.

#include <vector>

#include "game/ai/E_AgentType.h"
#include "game/core/GameEvent.h"
#include "game/foundation/Engine.h"

namespace game {

class TriggerGameEvent : public Component {
public:
    // ----- Level data -----
    std::vector<GameEvent> GameEvents;
    E_AgentType CheckEnemyType = E_AgentType::None;
    bool DisableAfterUse = true;
    bool ResetEventsOnExit = false;
    bool Fired = false;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // On with its descendants unless it has fired and DisableAfterUse is set.
    void Enable();
    void Enable(bool enable);
    void Disable();
    // Not fired, and on with its descendants.
    void Reset();

    bool PassesFilter(Collider& other) const;

private:
    void Post(bool inverted);

    Ref<SceneObject> m_Object;
};

}  // namespace game
