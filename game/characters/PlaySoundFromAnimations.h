#pragma once
// Sits on an animated object: the clip event "AnimNotify_PlayOneShot" with a sound plays that sound
// once on the object's audio source (nothing without a source or a sound).

#include <memory>

#include "game/foundation/Engine.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

class PlaySoundFromAnimations : public Component {
public:
    void AnimNotify_PlayOneShot(std::shared_ptr<engine::AudioClip> inClip);
};

}  // namespace game
