/*
 * Looks for the clip by pointer among the player's states, so an equal copy does not match.
 */
#include "game/foundation/AnimationExtension.h"

namespace game {

bool AnimationExtension::Contains(const Animation& inAnimation, const AnimationClip* inClip) {
    if (inClip == nullptr) return false;
    for (const AnimationState* state : inAnimation.States())
        if (state->Clip().get() == inClip) return true;
    return false;
}

}  // namespace game
