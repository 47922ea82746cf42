#pragma once
// Tags the object of the final boss; no behaviour.
//
// Level data: {"type": "FinalBoss"}.

#include "game/foundation/Engine.h"

namespace game {

class FinalBoss : public Component {};

}  // namespace game
