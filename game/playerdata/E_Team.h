#pragma once
// The kind of an equip slot on the loadout screen.

#include <cstdint>

namespace game {

enum class E_Team : int32_t {
    None = 0,
    Good = 1,
    Bad = 2,
};

}  // namespace game
