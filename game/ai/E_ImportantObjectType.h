#pragma once
// Kinds of level objects that draw the AI's attention or its attacks.

#include <cstdint>

namespace game {

enum class E_ImportantObjectType : int32_t {
    Grenade = 0,
    GrenadeBait = 1,
    Bait = 2,
    DestructibleObject = 3,
    Vomit = 4,
};

}  // namespace game
