#pragma once
// A list of level-flag changes that a level object posts at once, each through the mission with its
// own delay (so even a delay of 0 lands in a later frame). Components hold it as level data:
// {"GameEvents": [{"Name": "DoorOpen", "State": "True", "Delay": 0.5}]}.

#include <vector>

#include "game/core/GameEvent.h"

namespace game {

struct EventSender {
    // Posts every change through Mission::Instance(), in list order. Without a mission nothing is
    // posted and an error names the changes that were dropped.
    void Send() const;

    std::vector<GameEvent> GameEvents;
};

}  // namespace game
