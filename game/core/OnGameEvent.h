#pragma once
// A level-flag condition: flag `Name` is in state `State`. Level data: {"Name": "DoorOpen",
// "State": "True"}.

#include <string>
#include <utility>
#include <vector>

#include "game/core/GameEvents.h"

namespace game {

struct OnGameEvent {
    OnGameEvent() = default;
    OnGameEvent(std::string name, GameEvents::E_State state) : Name(std::move(name)), State(state) {}

    std::string Name;
    GameEvents::E_State State = GameEvents::E_State::False;
};

// Whether every condition holds on the level's blackboard; in a level without one, `withoutBlackboard`.
bool AllConditionsHold(const std::vector<OnGameEvent>& conditions, bool withoutBlackboard);

}  // namespace game
