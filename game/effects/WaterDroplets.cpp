/*
 * Registers the component under the name the level data uses.
 */
#include "game/effects/WaterDroplets.h"

namespace game {
namespace {

const auto s_type = ComponentType<WaterDroplets>("WaterDroplets");

}  // namespace
}  // namespace game
