#pragma once
// The full-screen pass shown when slow motion begins: up to m_MaxWaves circular waves that bend
// and tint the rendered image around their centres. This holds the waves and their slots; the
// shader set-up, the screen grid, the advance of the waves and the drawing come with the render
// hook of the pass.

#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class QVSlowTimeFX : public Component {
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
    static QVSlowTimeFX* Instance();

    // Becomes the instance and fills the free slots.
    void Awake() override;
    void OnDestroy() override;

    // Starts a wave centred on `normScreenPos` (viewport coordinates) and enables the pass. With no
    // free slot a warning is logged and nothing happens.
    void EmitGrenadeExplosionWave(Vector2 normScreenPos, const S_WaveParams& waveParams);
    // Drops every wave and frees every slot; slot 0 is taken first.
    void Reset();
    int NumActiveEffects() const { return static_cast<int>(m_ActiveWaves.size()); }
    // Live waves in the order they were emitted.
    const std::vector<WaveEmitter>& ActiveWaves() const { return m_ActiveWaves; }

    // ----- Set on the component -----
    float m_ColorizationIntensity = 1.5f;  // tint strength of the waves
    float m_TimeScale = 1.f;               // factor on the frame time with which waves advance
    int m_MaxWaves = 4;                    // wave slots, 0..4 (the shader has four)

private:
    std::vector<int> m_FreeWaveEmitterSlots;  // a stack: the next slot to take is at the back
    std::vector<WaveEmitter> m_ActiveWaves;
};

}  // namespace game
