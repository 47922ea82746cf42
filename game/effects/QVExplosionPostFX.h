#pragma once
// The full-screen pass that shows explosion and alien-gun shock waves: up to m_MaxWaves circular
// waves that bend and tint the rendered image around their centres. It lives on the main camera's
// object (CamExplosionFXMgr creates it and switches it off once no wave is left) and holds the
// waves and their shader slots; while enabled it advances them every frame after all updates by
// the scaled frame time times m_TimeScale, so they stand still while the game is paused. The
// drawing itself comes with the render hook of the pass.

#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class QVExplosionPostFX : public Component {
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

    // The pass created last; null when it is gone.
    static QVExplosionPostFX* Instance();

    // Becomes the instance and fills the free slots.
    void Awake() override;
    // Advances the live waves (while enabled); a wave whose time exceeds its duration frees its slot.
    void LateUpdate() override;
    void OnDestroy() override;

    // Starts a wave centred on `normScreenPos` (viewport coordinates); the pass is not enabled by
    // this. With no free slot the warning "Out of free wave-emitter slots" is logged and nothing
    // happens.
    void EmitGrenadeExplosionWave(Vector2 normScreenPos, const S_WaveParams& waveParams);
    // Drops every wave and frees every slot; slot 0 is taken first.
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

private:
    std::vector<int> m_FreeWaveEmitterSlots;  // a stack: the next slot to take is at the back
    std::vector<WaveEmitter> m_ActiveWaves;
};

}  // namespace game
