#pragma once
// How an item is used: Activate items through their HUD button; a Passive item works by being carried
// (using one does nothing).

#include <cstdint>

namespace game {

enum class E_ItemUse : int32_t {
    Passive = 0,
    Activate = 1,
};

}  // namespace game
