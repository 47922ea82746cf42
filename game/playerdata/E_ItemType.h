#pragma once
// The group of an item; with its behaviour it orders the unlocked items in the shop and loadout lists.

#include <cstdint>

namespace game {

enum class E_ItemType : int32_t {
    Defense = 0,
    Offense = 1,
    PowerUps = 2,
};

}  // namespace game
