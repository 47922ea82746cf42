#pragma once
// The slots of an agent's sensor component.

#include <cstdint>

namespace game {

enum class E_SensorType : int32_t { EyesAi = 0, EyesPlayer = 1, Positions = 2, Test = 3, Count = 4 };

}  // namespace game
