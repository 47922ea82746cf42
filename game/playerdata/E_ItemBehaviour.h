#pragma once
// What using an item does. IncreaseMoney items also scale the money of a mission while equipped.

#include <cstdint>

namespace game {

enum class E_ItemBehaviour : int32_t {
    None = 0,
    Throw = 1,
    Place = 2,
    Heal = 3,
    ReviveAndKillAll = 4,
    SloMotion = 5,
    IncreaseMoney = 6,
    IncreaseXp = 7,
    IncreaseSpeed = 8,
    IncreaseDamage = 9,
    BigHeads = 10,
};

}  // namespace game
