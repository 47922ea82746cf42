#pragma once
// Posts level-flag changes when its flag conditions hold. On its first frame it announces itself to
// the first GameZone found from its object upward and watches the flag of every condition; each
// update of a watched flag, and each Enable(), checks the conditions, and when all hold posts
// through the mission every change whose flag is not already in the target state (the others are
// skipped). With no conditions nothing ever calls the check.
//
// Level data: {"type": "SendEventOnEvents", "fields": {
//   "OnGameEvents": [{"Name": "DoorOpen", "State": "True"}],
//   "GameEvents": [{"Name": "AlarmOn", "State": "True", "Delay": 0.5}]}}.

#include <string>
#include <vector>

#include "game/core/GameEvent.h"
#include "game/core/GameEvents.h"
#include "game/core/IGameZoneChild.h"
#include "game/core/OnGameEvent.h"
#include "game/foundation/Engine.h"

namespace game {

class SendEventOnEvents : public Component, public IGameZoneControledObject {
public:
    void Start() override;

    // Checks the conditions and posts (see above).
    void Enable() override;
    void Disable() override {}
    void Reset() override {}

    // The change handler; its arguments are not used.
    void EventHandler(const std::string& name, game::GameEvents::E_State state);

    // Level data: the changes to post and the conditions.
    std::vector<GameEvent> GameEvents;
    std::vector<OnGameEvent> OnGameEvents;

private:
    void Evaluate();
};

}  // namespace game
