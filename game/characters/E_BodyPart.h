#pragma once

#include <cstdint>

namespace game {

// The part of an agent's body a hit lands on.
enum class E_BodyPart : int32_t { Body = 0, Head = 1, LeftArm = 2, RightArm = 3, LeftLeg = 4, RightLeg = 5 };

}  // namespace game
