/*
 * Registers the slow zombie and passes its bait stare to the common idle rule.
 */
#include "game/characters/AnimSetZombieSlow1.h"

namespace game {
namespace {

const auto s_type = ComponentType<AnimSetZombieSlow1>("AnimSetZombieSlow1");

}  // namespace

std::string AnimSetZombieSlow1::GetIdleAnim() {
    return IdleAnim("LookIdle1");
}

}  // namespace game
