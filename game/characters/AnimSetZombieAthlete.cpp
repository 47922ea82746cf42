/*
 * Answers run lookups with one fixed sprint clip, without consulting the speed-keyed pools.
 */
#include "game/characters/AnimSetZombieAthlete.h"

namespace game {
namespace {

const auto s_type = ComponentType<AnimSetZombieAthlete>("AnimSetZombieAthlete");

}  // namespace

std::string AnimSetZombieAthlete::GetRunAnim() {
    return "Sprint3";
}

}  // namespace game
