#pragma once
// The ears of the scene, on its Transform (usually the camera). One listener is used at a time: the
// one enabled last; enabling a second logs a warning. The global volume and pause live here too.

#include "engine/core/Component.h"

namespace engine {

class AudioListener final : public Component {
public:
    // Scale on every source that does not ignore it, 0..1 (default 1).
    static float Volume();
    static void SetVolume(float volume);
    // While paused, sources that do not ignore it hold their position and are silent.
    static bool Pause();
    static void SetPause(bool paused);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
