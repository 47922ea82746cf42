#pragma once
// The full-screen pass shown when slow motion begins. It sits on the camera of the level's scene,
// enables itself with each wave, advances its waves every frame after all updates by the scaled
// frame time times m_TimeScale (the time manager sets 4 while slow motion begins) and disables
// itself when its last wave has ended.

#include "game/effects/ScreenWavePass.h"

namespace game {

class QVSlowTimeFX : public ScreenWavePass {
public:
    QVSlowTimeFX() : ScreenWavePass("QVSlowTimeFX", "SlowTime PostFX subsystem not initialized correctly") {}

    // The pass created last; null when it is gone.
    static QVSlowTimeFX* Instance();

    // Becomes the instance and sets the pass up (shader, grid, free slots).
    void Awake() override;
    // Each wave that ends logs "Removing wave emitter (slot <n> )".
    void LateUpdate() override;
    void OnDestroy() override;

    // Starts a wave centred on `normScreenPos` (viewport coordinates) and enables the pass. With no
    // free slot the warning "Out of free wave-emitter slots" is logged and nothing happens.
    void EmitGrenadeExplosionWave(Vector2 normScreenPos, const S_WaveParams& waveParams);
};

}  // namespace game
