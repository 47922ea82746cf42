/*
 * Registers AttackPoint under that name as a component type at start-up.
 */
#include "game/ai/AttackPoint.h"

#include "game/characters/Agent.h"

namespace game {
namespace {

const auto s_type = ComponentType<AttackPoint>("AttackPoint");

}  // namespace
}  // namespace game
