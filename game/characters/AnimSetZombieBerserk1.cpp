/*
 * Registers the berserker as a component type; no lookup is changed.
 */
#include "game/characters/AnimSetZombieBerserk1.h"

namespace game {
namespace {

const auto s_type = ComponentType<AnimSetZombieBerserk1>("AnimSetZombieBerserk1");

}  // namespace

}  // namespace game
