#pragma once
// The upgrade levels of a weapon: the index into the weapon settings' upgrade data. Stored as their
// numbers in the player's record.

#include <cstdint>

namespace game {

enum class E_UpgradeLevel : int32_t {
    Mk1 = 0,
    Mk2 = 1,
    Mk3 = 2,
    Mk4 = 3,
    COUNT = 4,  // count of levels, not a level
};

}  // namespace game
