#pragma once
// A marker on agent objects for developers' tools; it has no behaviour.

#include "game/foundation/Engine.h"

namespace game {

class AgentDebugInfo : public Component {};

}  // namespace game
