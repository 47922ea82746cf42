#pragma once
// The level's manager of explosion shock waves on the screen (one per level, placed in the level's
// scene). It turns a world position into a viewport point of the main camera, decides whether a
// wave behind the camera is shown, creates the explosion pass (QVExplosionPostFX) on the main
// camera's object when needed and enables it for each wave, and every frame after all updates
// switches the pass off once no wave is left.
//
// Instance() is taken by a manager only while it is empty and cleared when that manager is
// destroyed (or by ClearInstance at a scene change).

#include "game/effects/QVExplosionPostFX.h"
#include "game/foundation/Engine.h"

namespace game {

class CamExplosionFXMgr : public Component {
public:
    static CamExplosionFXMgr* Instance();
    static void ClearInstance();

    // Creates the explosion pass on the main camera's object unless a pass exists. A level without a
    // main camera yet logs a warning; the pass is then created by the first wave request.
    static void PreloadResources();

    void Awake() override;
    // Switches the pass off when it has no live wave (DisableCamFX).
    void LateUpdate() override;
    void OnDestroy() override;

    // A wave for the world point `worldPos`, its delay forced to 0 (or `inDelay` seconds). True when
    // a wave was asked of the pass (the pass may still drop it when all its slots are taken).
    bool SpawnExplosionWaveFX(Vector3 worldPos, QVExplosionPostFX::S_WaveParams waveParams);
    bool SpawnExplosionWaveFX(Vector3 worldPos, QVExplosionPostFX::S_WaveParams waveParams, float inDelay);
    // Without a main camera: false. The point is taken into the camera's view space (looking along
    // -z); a point behind the camera (z > 0) makes no wave when the wave's radius is below 0.75, and
    // is otherwise mirrored to the front. The point's viewport position is the wave's centre; the
    // pass is created when needed and enabled, and the wave emitted on it.
    bool InternalSpawnExplosionWaveFX(Vector3 worldPos, const QVExplosionPostFX::S_WaveParams& waveParams);
    // The pass created when missing (on the main camera's object), then enabled. Null without a pass.
    QVExplosionPostFX* CreateCamFXInstance();
    // Disables the pass when it exists, is enabled and has no live wave.
    void DisableCamFX();
    // Drops the pass's waves (the checkpoint restart does this).
    void Reset();

private:
    static QVExplosionPostFX* CreatePass();
    static inline Ref<CamExplosionFXMgr> s_Instance;
};

}  // namespace game
