#pragma once
// Queries on an animation player.

#include "game/foundation/Engine.h"

namespace game {

class AnimationExtension {
public:
    // Whether one of the player's states (queued clones included) plays `inClip`; false for null.
    static bool Contains(const Animation& inAnimation, const AnimationClip* inClip);
};

}  // namespace game
