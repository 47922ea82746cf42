#pragma once
// Reads of one boolean world-state property that tell "unset" apart from a value.

#include "game/ai/WorldState.h"

namespace game {

// The property is set and holds `value`.
inline bool PropIs(const WorldState& state, E_PropKey key, bool value) {
    const WorldStateProp* prop = state.GetWSProperty(key);
    return prop != nullptr && prop->GetBool() == value;
}

}  // namespace game
