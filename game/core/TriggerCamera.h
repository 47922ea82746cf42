#pragma once
// Editor data for a camera sequence that nothing plays: it marks a volume and carries no fields. It
// loads from level data so that levels carrying it stay valid.

#include "game/foundation/Engine.h"

namespace game {

class TriggerCamera : public Component {};

}  // namespace game
