/*
 * Registers TriggerCamera without fields, so that level data can name it.
 */
#include "game/core/TriggerCamera.h"

namespace game {
namespace {

const auto s_type = ComponentType<TriggerCamera>("TriggerCamera");

}  // namespace
}  // namespace game
