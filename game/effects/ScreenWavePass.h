#pragma once
// What the two full-screen wave passes share (the explosion pass and the slow-time pass): up to
// m_MaxWaves circular waves that bend and tint the rendered image around their centres, each
// holding one of the shader's four wave slots from its emission until its time (starting at minus
// its delay) exceeds its duration plus delay. The passes differ in what enables and disables them;
// the drawing itself comes with the render hook of the passes.

#include <string>
#include <vector>

#include "game/effects/FullScreenPass.h"

namespace game {

class ScreenWavePass : public FullScreenPass {
public:
    // One wave as asked for by a caller.
    struct S_WaveParams {
        float m_Amplitude = 0.f;
        float m_Freq = 0.f;
        float m_Speed = 0.f;
        float m_Duration = 0.f;  // seconds
        float m_Radius = 0.f;    // > 0
        float m_Delay = 0.f;     // seconds before the wave starts
    };

    // One live wave.
    struct WaveEmitter {
        Vector2 m_Center;  // viewport coordinates, 0..1 across and up the screen
        float m_Amplitude = 0.f;
        float m_Frequency = 0.f;
        float m_Speed = 0.f;
        float m_DistAtt = 0.f;   // 1 / radius
        float m_Time = 0.f;      // seconds; negative while the wave waits for its delay
        float m_Duration = 0.f;  // seconds, delay included
        int m_SlotIdx = 0;       // the shader slot the wave holds, 0..3
    };

    // Drops every wave and frees every slot; slot 0 is taken first. A slot count outside 0..4 is
    // logged and taken as 4.
    void Reset();
    int NumActiveEffects() const { return static_cast<int>(m_ActiveWaves.size()); }
    // Live waves in the order they were emitted.
    const std::vector<WaveEmitter>& ActiveWaves() const { return m_ActiveWaves; }

    // ----- Set on the component -----
    // The debug wave's parameters.
    float m_WaveAmplitude = 0.3f;
    float m_WaveFreq = 20.f;
    float m_WaveSpeed = 1.4f;
    float m_WaveDuration = 1.5f;  // seconds
    float m_WaveMaxRadius = 1.f;
    float m_ColorizationIntensity = 1.5f;  // tint strength of the waves
    float m_TimeScale = 1.f;               // factor on the scaled frame time with which waves advance
    Color m_Color0 = Color(1.f, 1.f, 1.f, 1.f);
    Color m_Color1 = Color(0.5f, 0.3f, 0.f, 1.f);
    int m_ScreenGridXRes = 30;  // vertices of the screen grid across, >= 2
    int m_ScreenGridYRes = 25;  // and up, >= 2
    int m_MaxWaves = 4;         // wave slots, 0..4 (the shader has four)

    // Set once the pass is set up (shader found, grid built, slots filled).
    bool m_InitOK = false;

    // Registers the fields above on a pass's type, for level data.
    template <class Pass>
    static ComponentType<Pass> WithWaveFields(ComponentType<Pass> type) {
        type.Field("m_WaveAmplitude", &ScreenWavePass::m_WaveAmplitude)
            .Field("m_WaveFreq", &ScreenWavePass::m_WaveFreq)
            .Field("m_WaveSpeed", &ScreenWavePass::m_WaveSpeed)
            .Field("m_WaveDuration", &ScreenWavePass::m_WaveDuration)
            .Field("m_WaveMaxRadius", &ScreenWavePass::m_WaveMaxRadius)
            .Field("m_ColorizationIntensity", &ScreenWavePass::m_ColorizationIntensity)
            .Field("m_TimeScale", &ScreenWavePass::m_TimeScale)
            .Field("m_Color0", &ScreenWavePass::m_Color0)
            .Field("m_Color1", &ScreenWavePass::m_Color1)
            .Field("m_ScreenGridXRes", &ScreenWavePass::m_ScreenGridXRes)
            .Field("m_ScreenGridYRes", &ScreenWavePass::m_ScreenGridYRes)
            .Field("m_MaxWaves", &ScreenWavePass::m_MaxWaves);
        return type;
    }

protected:
    // `passName` names the pass in its messages ("QVSlowTimeFX"); `notInitialisedError` is logged
    // each frame the pass draws without having been set up.
    ScreenWavePass(std::string passName, std::string notInitialisedError);

    // The set-up of a new pass (after it became its class's instance): the shader
    // "QUORVEL/PostFX/ExplosionFX" (missing: the error "Unable to get ExplosionFX shader", and the
    // set-up ends with m_InitOK false and no free slot), the grid, Reset(), m_InitOK.
    void SetUpPass();
    // Without set-up: the source copied unchanged and the error logged. Otherwise the slots' values,
    // "_Params" = (m_ColorizationIntensity, 0, 0, 0), "_Color0", "_Color1", the source as main
    // texture and "_UVOffsAndAspectScale" = (0.5 / width, 0.5 / height, 1, height / width) of the
    // source in pixels; then the grid drawn into the destination.
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

    // Starts a wave centred on `normScreenPos` (viewport coordinates). With no free slot the
    // warning "Out of free wave-emitter slots" is logged and false returned.
    bool EmitWave(Vector2 normScreenPos, const S_WaveParams& waveParams);
    // Advances every live wave by `dt` seconds, last first; a wave whose time exceeds its duration
    // frees its slot and is removed. Returns the slots freed, in that order (valid until the next
    // call; no allocation in a steady frame).
    const std::vector<int>& AdvanceWaves(float dt);
    // Set up and with a material: the grid draw grades what it reads and adds the light.
    bool TakesHandedGrade() override;
    bool TakesHandedLight() override;

private:
    std::string m_NotInitialisedError;
    std::vector<int> m_FreedSlots;
    std::vector<int> m_FreeWaveEmitterSlots;  // a stack: the next slot to take is at the back
    std::vector<WaveEmitter> m_ActiveWaves;
};

}  // namespace game
