#pragma once
// Identifiers of the fund packs: the key of the fund settings records.

#include <cstdint>

namespace game {

enum class E_FundID : int32_t {
    Item_None = 0,  // no pack
    Gold099 = 1,    // packs 1 to 5 add gold
    Gold299 = 2,
    Gold499 = 3,
    Gold999 = 4,
    Gold1299 = 5,
    Money99 = 6,  // packs 6 to 9 add money
    Money299 = 7,
    Money499 = 8,
    Money999 = 9,
    ConvertGold = 10,   // paid with gold, adds money
    ConvertMoney = 11,  // paid with money, adds gold
    TapJoyWeb = 12,     // free-gold pack
    TapJoyInApp = 13,   // free-gold pack
};

}  // namespace game
