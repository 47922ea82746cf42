/*
 * Runs a set of screen waves, each holding one of the shader's numbered slots for its life.
 * EmitWave takes a slot from the free list, AdvanceWaves ages the waves and gives slots back, and
 * OnRenderImage writes the live waves into their slots' shader values and draws the grid.
 * SetUpPass has to succeed first; without it the image is only copied through and an error logged.
 */
#include "game/effects/ScreenWavePass.h"

#include <stdexcept>

#include "game/foundation/Log.h"

namespace game {
namespace {

// Wave slots the shader provides.
constexpr int kShaderWaveSlots = 4;
constexpr const char* kWaveShader = "QUORVEL/PostFX/ExplosionFX";
// The slots' shader values: "_Wave<N>ParamSet0" and "_Wave<N>ParamSet1".
constexpr const char* kWaveParamSet0[kShaderWaveSlots] = {"_Wave0ParamSet0", "_Wave1ParamSet0", "_Wave2ParamSet0",
                                                          "_Wave3ParamSet0"};
constexpr const char* kWaveParamSet1[kShaderWaveSlots] = {"_Wave0ParamSet1", "_Wave1ParamSet1", "_Wave2ParamSet1",
                                                          "_Wave3ParamSet1"};

}  // namespace

ScreenWavePass::ScreenWavePass(std::string passName, std::string notInitialisedError)
    : FullScreenPass(std::move(passName)), m_NotInitialisedError(std::move(notInitialisedError)) {
    m_ShaderName = kWaveShader;
}

void ScreenWavePass::SetUpPass() {
    // Stays false on both early returns, so OnRenderImage falls back to a plain copy.
    m_InitOK = false;
    if (GetShader() == nullptr) {
        Log::Error(E_LogGroup::Quill, "Unable to get ExplosionFX shader");
        return;
    }
    if (!BuildScreenGrid(m_ScreenGridXRes, m_ScreenGridYRes)) return;
    Reset();
    // At most four waves can end in one call, so AdvanceWaves then fills this list without
    // allocating.
    m_FreedSlots.reserve(kShaderWaveSlots);
    m_InitOK = true;
}

void ScreenWavePass::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* material = m_InitOK ? GetMaterial() : nullptr;
    if (material == nullptr) {
        Graphics::Blit(source, destination);
        Log::Error(E_LogGroup::Quill, m_NotInitialisedError);
        return;
    }
    RenderTexture* const previous = RenderTexture::Active();
    Graphics::SetRenderTarget(destination);
    // Zeroes the slots first, so a wave that has ended leaves nothing behind; a live wave is
    // written below with 1 in the last value of its second set, where an empty slot has 0.
    for (int slot = 0; slot < m_MaxWaves; ++slot) {
        if (slot >= kShaderWaveSlots) throw std::out_of_range(PassName() + ": wave slot above 3");
        material->SetVector(kWaveParamSet0[slot], Vector4(0.f, 0.f, 0.f, 0.f));
        material->SetVector(kWaveParamSet1[slot], Vector4(0.f, 0.f, 0.f, 0.f));
    }
    const float width = static_cast<float>(source != nullptr ? source->Width() : Screen::Width());
    const float height = static_cast<float>(source != nullptr ? source->Height() : Screen::Height());
    material->SetVector("_Params", Vector4(m_ColorizationIntensity, 0.f, 0.f, 0.f));
    material->SetColor("_Color0", m_Color0);
    material->SetColor("_Color1", m_Color1);
    // Half a texel in x and y, then the aspect scale: a 1920 x 1080 source gives about (0.00026,
    // 0.00046, 1, 0.5625).
    material->SetVector("_UVOffsAndAspectScale", Vector4(0.5f / width, 0.5f / height, 1.f, height / width));
    for (const WaveEmitter& wave : m_ActiveWaves) {
        if (wave.m_SlotIdx < 0 || wave.m_SlotIdx >= kShaderWaveSlots)
            throw std::out_of_range(PassName() + ": wave slot above 3");
        material->SetVector(kWaveParamSet0[wave.m_SlotIdx],
                            Vector4(wave.m_Center.x, wave.m_Center.y, wave.m_Amplitude, wave.m_Frequency));
        material->SetVector(kWaveParamSet1[wave.m_SlotIdx], Vector4(wave.m_DistAtt, wave.m_Speed, wave.m_Time, 1.f));
    }
    ApplyHandedGrade(*material);
    DrawScreenGrid(source);
    Graphics::SetRenderTarget(previous);
}

bool ScreenWavePass::TakesHandedGrade() {
    return m_InitOK && GetMaterial() != nullptr;
}

bool ScreenWavePass::TakesHandedLight() {
    return TakesHandedGrade();
}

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
    // The clock starts below zero: with a delay of 0.5 it takes 0.5 of advanced time to reach 0.
    wave.m_Time = -waveParams.m_Delay;
    wave.m_Duration = waveParams.m_Duration + waveParams.m_Delay;
    wave.m_SlotIdx = m_FreeWaveEmitterSlots.back();
    m_FreeWaveEmitterSlots.pop_back();
    m_ActiveWaves.push_back(wave);
    return true;
}

// Returns a reference to a member list that the next call clears, so callers must read it before
// then. Walking from the back keeps the index valid across erases, and the slot is saved before
// its wave is erased.
const std::vector<int>& ScreenWavePass::AdvanceWaves(float dt) {
    std::vector<int>& freed = m_FreedSlots;
    freed.clear();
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
    // Zero is allowed and leaves no free slot, so EmitWave then refuses every wave.
    if (m_MaxWaves < 0 || m_MaxWaves > kShaderWaveSlots) {
        Log::Error(E_LogGroup::Quill, PassName() + "::Reset() ... m_MaxWaves of '" + FullName() + "' is " +
                                          std::to_string(m_MaxWaves) + "; it must be 0 to " +
                                          std::to_string(kShaderWaveSlots) + ", using " +
                                          std::to_string(kShaderWaveSlots));
        m_MaxWaves = kShaderWaveSlots;
    }
    m_ActiveWaves.clear();
    m_FreeWaveEmitterSlots.clear();
    // Pushed from high to low because EmitWave takes from the back: with 4 slots the list is 3, 2,
    // 1, 0 and the first wave gets slot 0.
    for (int slot = m_MaxWaves - 1; slot >= 0; --slot) m_FreeWaveEmitterSlots.push_back(slot);
}

}  // namespace game
