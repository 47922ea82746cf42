#include "game/effects/QVSlowTimeFX.h"

#include <string>

#include "game/foundation/Log.h"

namespace game {
namespace {

// Wave slots the shader provides.
constexpr int kShaderWaveSlots = 4;

Ref<QVSlowTimeFX> s_instance;

const auto s_type = ComponentType<QVSlowTimeFX>("QVSlowTimeFX")
                        .Field("m_ColorizationIntensity", &QVSlowTimeFX::m_ColorizationIntensity)
                        .Field("m_TimeScale", &QVSlowTimeFX::m_TimeScale)
                        .Field("m_MaxWaves", &QVSlowTimeFX::m_MaxWaves);

}  // namespace

QVSlowTimeFX* QVSlowTimeFX::Instance() {
    return s_instance.Get();
}

void QVSlowTimeFX::Awake() {
    s_instance = this;
    Reset();
}

void QVSlowTimeFX::OnDestroy() {
    if (s_instance.Get() == this) s_instance = nullptr;
}

void QVSlowTimeFX::EmitGrenadeExplosionWave(Vector2 normScreenPos, const S_WaveParams& waveParams) {
    if (m_FreeWaveEmitterSlots.empty()) {
        Log::Warning(E_LogGroup::Quill, "Out of free wave-emitter slots");
        return;
    }
    WaveEmitter wave;
    wave.m_Center = normScreenPos;
    wave.m_Amplitude = waveParams.m_Amplitude;
    wave.m_Frequency = waveParams.m_Freq;
    wave.m_Speed = waveParams.m_Speed;
    wave.m_DistAtt = 1.f / waveParams.m_Radius;
    wave.m_Time = -waveParams.m_Delay;
    wave.m_Duration = waveParams.m_Duration + waveParams.m_Delay;
    wave.m_SlotIdx = m_FreeWaveEmitterSlots.back();
    m_FreeWaveEmitterSlots.pop_back();
    m_ActiveWaves.push_back(wave);
    SetEnabled(true);
}

void QVSlowTimeFX::Reset() {
    if (m_MaxWaves < 0 || m_MaxWaves > kShaderWaveSlots) {
        Log::Error(E_LogGroup::Quill, "QVSlowTimeFX::Reset() ... m_MaxWaves of '" + FullName() + "' is " +
                                          std::to_string(m_MaxWaves) + "; it must be 0 to " +
                                          std::to_string(kShaderWaveSlots) + ", using " +
                                          std::to_string(kShaderWaveSlots));
        m_MaxWaves = kShaderWaveSlots;
    }
    m_ActiveWaves.clear();
    m_FreeWaveEmitterSlots.clear();
    for (int slot = m_MaxWaves - 1; slot >= 0; --slot) m_FreeWaveEmitterSlots.push_back(slot);
}

}  // namespace game
