#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// Kinds of agents kept by the level's agent pool; Max is the number of real kinds.
enum class E_AgentType : int32_t {
    None = -1,
    Player = 0,
    ZombieSlow1 = 1,
    ZombieFast1 = 2,
    Berserker1 = 3,
    Walker1 = 4,
    Vomitter1 = 5,
    Boss1 = 6,
    Swat = 7,
    Boss1_small = 8,
    Athlete = 9,
    Max = 10,
};

// The kind's name as written in data ("ZombieSlow1"); "Unknown" for a value outside the list.
std::string_view NameOf(E_AgentType type);

}  // namespace game
