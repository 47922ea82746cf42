#pragma once
// Helpers over lists of particle systems and mesh renderers that a component holds as settings.
// Entries may be unset (null); those are skipped.

#include <vector>

#include "game/foundation/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EffectUtils {
public:
    // Plays every set system; true when at least one was played.
    static bool ActivateParticles(const std::vector<Ref<engine::ParticleSystem>>& List);
    // True when no set system is still alive (emitting or with live particles); a list with none
    // set counts as finished.
    static bool AreParticlesFinished(const std::vector<Ref<engine::ParticleSystem>>& List);
    // Disables (enables) every set renderer.
    static void HideRenderers(const std::vector<Ref<MeshRenderer>>& List);
    static void ShowRenderers(const std::vector<Ref<MeshRenderer>>& List);
};

}  // namespace game
