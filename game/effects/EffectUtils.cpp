/*
 * Starts, checks, hides and shows the entries of lists that the caller owns, keeping no state
 * between calls.
 */
#include "game/effects/EffectUtils.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// An empty list, or one with no set entries, gives false, which tells the caller that nothing was
// started.
bool EffectUtils::ActivateParticles(const std::vector<Ref<engine::ParticleSystem>>& List) {
    bool played = false;
    for (const Ref<engine::ParticleSystem>& system : List) {
        if (engine::ParticleSystem* s = system.Get()) {
            s->Play(false);
            played = true;
        }
    }
    return played;
}

bool EffectUtils::AreParticlesFinished(const std::vector<Ref<engine::ParticleSystem>>& List) {
    for (const Ref<engine::ParticleSystem>& system : List) {
        const engine::ParticleSystem* s = system.Get();
        // Both tests are needed: a system that has stopped emitting may still have particles in
        // the air.
        if (s != nullptr && (s->IsEmitting() || s->ParticleCount() > 0)) return false;
    }
    return true;
}

// Only the renderer components are switched; their objects are not deactivated.
void EffectUtils::HideRenderers(const std::vector<Ref<MeshRenderer>>& List) {
    for (const Ref<MeshRenderer>& renderer : List)
        if (MeshRenderer* r = renderer.Get()) r->SetEnabled(false);
}

void EffectUtils::ShowRenderers(const std::vector<Ref<MeshRenderer>>& List) {
    for (const Ref<MeshRenderer>& renderer : List)
        if (MeshRenderer* r = renderer.Get()) r->SetEnabled(true);
}

}  // namespace game
