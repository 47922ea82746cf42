#pragma once
// A level-flag condition: flag `Name` is in state `State`. Level data: {"Name": "DoorOpen",
// "State": "True"}.

#include <string>
#include <utility>

#include "game/core/GameEvents.h"

namespace game {

struct OnGameEvent {
    OnGameEvent() = default;
    OnGameEvent(std::string name, GameEvents::E_State state) : Name(std::move(name)), State(state) {}

    std::string Name;
    GameEvents::E_State State = GameEvents::E_State::False;
};

}  // namespace game
