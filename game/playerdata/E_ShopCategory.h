#pragma once
// The categories of the shop.

#include <cstdint>

namespace game {

enum class E_ShopCategory : int32_t {
    Weapons = 0,
    Items = 1,
    Upgrade = 2,
    Funds = 3,
};

}  // namespace game
