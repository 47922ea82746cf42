#pragma once
// A level-flag change to post through the mission: set flag `Name` to `State` after `Delay`
// seconds of game time. Level data: {"Name": "DoorOpen", "State": "True", "Delay": 0.5}.

#include <string>
#include <utility>

#include "game/core/GameEvents.h"

namespace game {

struct GameEvent {
    GameEvent() = default;
    GameEvent(std::string name, GameEvents::E_State state, float delay)
        : Name(std::move(name)), State(state), Delay(delay) {}

    // The opposite of State.
    GameEvents::E_State invertedState() const {
        return State == GameEvents::E_State::True ? GameEvents::E_State::False : GameEvents::E_State::True;
    }

    std::string Name;
    GameEvents::E_State State = GameEvents::E_State::False;
    float Delay = 0.f;  // seconds of game time, >= 0; 0 still waits for a later frame
};

}  // namespace game
