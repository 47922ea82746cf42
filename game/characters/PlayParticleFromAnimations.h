#pragma once
// Sits on an animated object and answers the clip events "AnimNotify_PlayOneShot" and
// "AnimNotify_Stop" with a particle name; neither does anything (the clips name particles that
// this game never shows), so such events are never reported as unanswered.

#include <string>

#include "game/foundation/Engine.h"

namespace game {

class PlayParticleFromAnimations : public Component {
public:
    void AnimNotify_PlayOneShot(std::string name);
    void AnimNotify_Stop(std::string name);
};

}  // namespace game
