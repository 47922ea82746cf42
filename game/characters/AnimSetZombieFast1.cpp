/*
 * Registers the fast zombie, which keeps the common idle rule with its own bait stare.
 */
#include "game/characters/AnimSetZombieFast1.h"

namespace game {
namespace {

const auto s_type = ComponentType<AnimSetZombieFast1>("AnimSetZombieFast1");

}  // namespace

std::string AnimSetZombieFast1::GetIdleAnim() {
    return IdleAnim("LookIdle3");
}

}  // namespace game
