/*
 * Registers the AgentDebugInfo component under its name during static initialisation.
 */
#include "game/characters/AgentDebugInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<AgentDebugInfo>("AgentDebugInfo");

}  // namespace

}  // namespace game
