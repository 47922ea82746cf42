#pragma once
// A yes, no or "as configured" switch.

#include <cstdint>

namespace game {

enum class E_TriState : int32_t { False = 0, True = 1, Default = 2 };

}  // namespace game
