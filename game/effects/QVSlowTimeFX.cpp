/*
 * Publishes one wave pass through a shared instance pointer and switches it on and off around its
 * waves. Emitting a wave enables the component, and the LateUpdate that finds no active wave left
 * disables it again.
 */
#include "game/effects/QVSlowTimeFX.h"

#include <string>

#include "game/foundation/Log.h"

namespace game {
namespace {

Ref<QVSlowTimeFX> s_instance;

const auto s_type = ScreenWavePass::WithWaveFields(ComponentType<QVSlowTimeFX>("QVSlowTimeFX"));

}  // namespace

QVSlowTimeFX* QVSlowTimeFX::Instance() {
    return s_instance.Get();
}

void QVSlowTimeFX::Awake() {
    s_instance = this;
    SetUpPass();
}

void QVSlowTimeFX::LateUpdate() {
    for (int slot : AdvanceWaves(Time::DeltaTime() * m_TimeScale))
        Log::Info(E_LogGroup::Quill, "Removing wave emitter (slot " + std::to_string(slot) + " )");
    if (NumActiveEffects() == 0) SetEnabled(false);
}

void QVSlowTimeFX::OnDestroy() {
    ScreenWavePass::OnDestroy();
    // A pass created later may have taken over the pointer; then it is left alone.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void QVSlowTimeFX::EmitGrenadeExplosionWave(Vector2 normScreenPos, const S_WaveParams& waveParams) {
    if (EmitWave(normScreenPos, waveParams)) SetEnabled(true);
}

}  // namespace game
