/*
 * Registers MissionBlackBoard as a component type; its methods are inline in the header.
 */
#include "game/core/MissionBlackBoard.h"

namespace game {
namespace {

const auto s_type = ComponentType<MissionBlackBoard>("MissionBlackBoard");

}  // namespace
}  // namespace game
