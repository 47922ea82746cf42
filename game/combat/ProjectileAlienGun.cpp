/*
 * Swaps the bullet's surface impact for a particle of its own and a screen wave. The registration
 * below fills the prefab and the colour from template data, and SpawnImpactEffect, an override of
 * the bullet's hook, makes the particle and then calls GenerateWaveFX. A missing prefab therefore
 * silences the wave too.
 */
#include "game/combat/ProjectileAlienGun.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "game/combat/HitInfo.h"
#include "game/effects/CamExplosionFXMgr.h"

namespace game {
namespace {

const auto s_type = ComponentType<ProjectileAlienGun>("ProjectileAlienGun")
                        .Field("m_HitParticle", &ProjectileAlienGun::m_HitParticle)
                        .Field("m_FadeoutColor", &ProjectileAlienGun::m_FadeoutColor);

constexpr float kParticleOffset = 0.4f;       // metres off the surface, along its normal
constexpr float kWaveFalloffDistance = 25.f;  // metres from the camera to the weakest wave

}  // namespace

void ProjectileAlienGun::SpawnImpactEffect(const HitInfo& hit) {
    if (m_HitParticle == nullptr) return;
    // The old particle goes before the new one is made, so a projectile holds one at a time.
    if (SceneObject* previous = m_hitPtc.Get()) Destroy(*previous);
    SceneObject& particle = Instantiate(*m_HitParticle, hit.data.point + hit.data.normal * kParticleOffset,
                                        Quaternion::Identity());
    m_hitPtc = &particle;
    for (engine::ParticleSystem* system : particle.GetComponentsInChildren<engine::ParticleSystem>())
        system->Play(false);
    GenerateWaveFX();
}

void ProjectileAlienGun::GenerateWaveFX() {
    Camera* camera = Camera::Main();
    CamExplosionFXMgr* waves = CamExplosionFXMgr::Instance();
    if (camera == nullptr || waves == nullptr) return;
    // This reads the projectile's own position, not the hit's point; the bullet's step moves the
    // projectile onto a contact before it calls Strike.
    const Vector3 position = GetTransform().Position();
    // At 10 m t is 0.4, giving amplitude 0.22 and radius 0.19; from 25 m on t stays 1.
    const float t =
        std::min(Vector3::Distance(camera->GetTransform().Position(), position) / kWaveFalloffDistance, 1.f);
    QVExplosionPostFX::S_WaveParams wave;
    wave.m_Amplitude = Mathf::Lerp(0.3f, 0.1f, t);
    wave.m_Freq = 20.f;
    wave.m_Speed = 1.f;
    wave.m_Duration = 3.f;  // seconds
    wave.m_Radius = Mathf::Lerp(0.25f, 0.1f, t);
    wave.m_Delay = 0.f;
    waves->SpawnExplosionWaveFX(position, wave, 0.f);
}

}  // namespace game
