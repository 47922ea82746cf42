#include "game/effects/QVExplosionPostFX.h"

#include <string>

#include "game/foundation/Log.h"

namespace game {
namespace {

// Wave slots the shader provides.
constexpr int kShaderWaveSlots = 4;

Ref<QVExplosionPostFX> s_instance;

const auto s_type = ComponentType<QVExplosionPostFX>("QVExplosionPostFX")
                        .Field("m_WaveAmplitude", &QVExplosionPostFX::m_WaveAmplitude)
                        .Field("m_WaveFreq", &QVExplosionPostFX::m_WaveFreq)
                        .Field("m_WaveSpeed", &QVExplosionPostFX::m_WaveSpeed)
                        .Field("m_WaveDuration", &QVExplosionPostFX::m_WaveDuration)
                        .Field("m_WaveMaxRadius", &QVExplosionPostFX::m_WaveMaxRadius)
                        .Field("m_ColorizationIntensity", &QVExplosionPostFX::m_ColorizationIntensity)
                        .Field("m_TimeScale", &QVExplosionPostFX::m_TimeScale)
                        .Field("m_Color0", &QVExplosionPostFX::m_Color0)
                        .Field("m_Color1", &QVExplosionPostFX::m_Color1)
                        .Field("m_ScreenGridXRes", &QVExplosionPostFX::m_ScreenGridXRes)
                        .Field("m_ScreenGridYRes", &QVExplosionPostFX::m_ScreenGridYRes)
                        .Field("m_MaxWaves", &QVExplosionPostFX::m_MaxWaves);

}  // namespace

QVExplosionPostFX* QVExplosionPostFX::Instance() {
    return s_instance.Get();
}

void QVExplosionPostFX::Awake() {
    s_instance = this;
    Reset();
}

void QVExplosionPostFX::LateUpdate() {
    const float dt = Time::DeltaTime() * m_TimeScale;
    for (size_t i = m_ActiveWaves.size(); i-- > 0;) {
        WaveEmitter& wave = m_ActiveWaves[i];
        wave.m_Time += dt;
        if (wave.m_Time > wave.m_Duration) {
            m_FreeWaveEmitterSlots.push_back(wave.m_SlotIdx);
            m_ActiveWaves.erase(m_ActiveWaves.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void QVExplosionPostFX::OnDestroy() {
    if (s_instance.Get() == this) s_instance = nullptr;
}

void QVExplosionPostFX::EmitGrenadeExplosionWave(Vector2 normScreenPos, const S_WaveParams& waveParams) {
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
}

void QVExplosionPostFX::Reset() {
    if (m_MaxWaves < 0 || m_MaxWaves > kShaderWaveSlots) {
        Log::Error(E_LogGroup::Quill, "QVExplosionPostFX::Reset() ... m_MaxWaves of '" + FullName() + "' is " +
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
