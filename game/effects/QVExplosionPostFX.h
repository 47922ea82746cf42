#pragma once
// The full-screen pass that shows explosion and alien-gun shock waves. It lives on the main
// camera's object (CamExplosionFXMgr creates it and switches it off once no wave is left); while
// enabled it advances its waves every frame after all updates by the scaled frame time times
// m_TimeScale, so they stand still while the game is paused.

#include "game/effects/ScreenWavePass.h"

namespace game {

class QVExplosionPostFX : public ScreenWavePass {
public:
    QVExplosionPostFX() : ScreenWavePass("QVExplosionPostFX", "Explosion PostFX subsystem not initialized correctly") {}

    // The pass created last; null when it is gone.
    static QVExplosionPostFX* Instance();

    // Becomes the instance and sets the pass up (shader, grid, free slots).
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Starts a wave centred on `normScreenPos` (viewport coordinates); the pass is not enabled by
    // this. With no free slot the warning "Out of free wave-emitter slots" is logged and nothing
    // happens.
    void EmitGrenadeExplosionWave(Vector2 normScreenPos, const S_WaveParams& waveParams);
};

}  // namespace game
