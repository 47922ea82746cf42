#include "game/effects/ScreenWavePass.h"

#include "game/foundation/Log.h"

namespace game {
namespace {

// Wave slots the shader provides.
constexpr int kShaderWaveSlots = 4;

}  // namespace

bool ScreenWavePass::EmitWave(Vector2 normScreenPos, const S_WaveParams& waveParams) {
    if (m_FreeWaveEmitterSlots.empty()) {
        Log::Warning(E_LogGroup::Quill, "Out of free wave-emitter slots");
        return false;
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
    return true;
}

std::vector<int> ScreenWavePass::AdvanceWaves(float dt) {
    std::vector<int> freed;
    for (size_t i = m_ActiveWaves.size(); i-- > 0;) {
        WaveEmitter& wave = m_ActiveWaves[i];
        wave.m_Time += dt;
        if (wave.m_Time > wave.m_Duration) {
            m_FreeWaveEmitterSlots.push_back(wave.m_SlotIdx);
            freed.push_back(wave.m_SlotIdx);
            m_ActiveWaves.erase(m_ActiveWaves.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return freed;
}

void ScreenWavePass::Reset() {
    if (m_MaxWaves < 0 || m_MaxWaves > kShaderWaveSlots) {
        Log::Error(E_LogGroup::Quill, m_PassName + "::Reset() ... m_MaxWaves of '" + FullName() + "' is " +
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
