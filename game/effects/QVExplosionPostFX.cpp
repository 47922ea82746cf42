/*
 * Keeps the one reachable shock-wave pass and passes set-up, per-frame advance and new waves on to
 * ScreenWavePass.
 */
#include "game/effects/QVExplosionPostFX.h"

namespace game {
namespace {

Ref<QVExplosionPostFX> s_instance;

const auto s_type = ScreenWavePass::WithWaveFields(ComponentType<QVExplosionPostFX>("QVExplosionPostFX"));

}  // namespace

QVExplosionPostFX* QVExplosionPostFX::Instance() {
    return s_instance.Get();
}

void QVExplosionPostFX::Awake() {
    s_instance = this;
    SetUpPass();
}

void QVExplosionPostFX::LateUpdate() {
    AdvanceWaves(Time::DeltaTime() * m_TimeScale);
}

void QVExplosionPostFX::OnDestroy() {
    ScreenWavePass::OnDestroy();
    // Cleared only by its current holder: if a second pass has taken over, destroying the first
    // leaves the second reachable.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void QVExplosionPostFX::EmitGrenadeExplosionWave(Vector2 normScreenPos, const S_WaveParams& waveParams) {
    EmitWave(normScreenPos, waveParams);
}

}  // namespace game
