#pragma once
// The four animation machines: one for the player, three for zombies.

#include <cstdint>

namespace game {

enum class E_AnimFSMTypes : int32_t { Player = 0, ZombieNormal = 1, ZombieVomit = 2, ZombieBoss1 = 3 };

}  // namespace game
