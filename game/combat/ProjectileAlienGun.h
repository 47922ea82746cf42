#pragma once
// The alien gun's bullet: a bullet that plays its own hit particle in place of the surface impact,
// sends a shock wave over the screen where it strikes, and carries the colour a victim fades to.
// Each projectile keeps the particle of its last hit and destroys it when it strikes again.
//
// Template data: {"type": "ProjectileAlienGun", "fields": {"m_HitParticle": {"resource": ...},
// "m_FadeoutColor": [r, g, b, a]}}.

#include <memory>

#include "game/combat/ProjectileBullet.h"

namespace game {

class ProjectileAlienGun : public ProjectileBullet {
public:
    Color FadeoutColor() const { return m_FadeoutColor; }
    void SetFadeoutColor(Color color) { m_FadeoutColor = color; }

    std::shared_ptr<Prefab> m_HitParticle;  // none: no particle and no wave
    Color m_FadeoutColor;
    Ref<SceneObject> m_hitPtc;  // the particle of the last hit, or none

protected:
    // The hit particle 0.4 m off the contact along its normal and the shock wave; never the surface
    // impact.
    void SpawnImpactEffect(const HitInfo& hit) override;
    // A wave on the screen at the projectile, weaker and smaller the farther it is from the camera
    // (up to 25 m); nothing without a main camera or a camera explosion manager.
    void GenerateWaveFX();
};

}  // namespace game
