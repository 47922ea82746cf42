#pragma once
// An amount of one currency, the reward of a money site.

#include <cstdint>

namespace game {

class Funds {
public:
    enum class Type : int32_t { Money = 0, Gold = 1, XP = 2 };

    Funds(Type type, int value) : FundsType(type), Value(value) {}

    Type FundsType;
    int Value;
};

}  // namespace game
