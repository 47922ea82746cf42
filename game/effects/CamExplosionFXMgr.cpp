/*
 * Turns a request for an explosion wave at a world point into a wave on the single screen pass
 * shared through QVExplosionPostFX::Instance(). Both public spawn methods set the delay and then
 * meet in InternalSpawnExplosionWaveFX, which projects the point, enables the pass and emits. The
 * manager keeps no list of waves: LateUpdate asks the pass for its count of active effects and
 * disables it at zero. Creating the pass needs a main camera, so CreatePass can return null and
 * its callers check for that.
 */
#include "game/effects/CamExplosionFXMgr.h"

namespace game {
namespace {

// Waves of points behind the camera smaller than this radius are not shown.
constexpr float kMinRadiusBehindCamera = 0.75f;

const auto s_type = ComponentType<CamExplosionFXMgr>("CamExplosionFXMgr");

}  // namespace

CamExplosionFXMgr* CamExplosionFXMgr::Instance() {
    return s_Instance.Get();
}

void CamExplosionFXMgr::ClearInstance() {
    s_Instance = nullptr;
}

QVExplosionPostFX* CamExplosionFXMgr::CreatePass() {
    if (QVExplosionPostFX* pass = QVExplosionPostFX::Instance()) return pass;
    Camera* camera = Camera::Main();
    if (camera == nullptr) return nullptr;
    return &camera->Owner().AddComponent<QVExplosionPostFX>();
}

void CamExplosionFXMgr::PreloadResources() {
    if (CreatePass() == nullptr)
        PlatformLog::Warning(
            "CamExplosionFXMgr::PreloadResources() ... no main camera (an enabled camera on an active object "
            "tagged \"MainCamera\"); the explosion pass is made with the first explosion wave");
}

void CamExplosionFXMgr::Awake() {
    // A second manager waking while one is registered leaves the first in place.
    if (s_Instance.IsNull()) s_Instance = this;
}

void CamExplosionFXMgr::LateUpdate() {
    DisableCamFX();
}

void CamExplosionFXMgr::OnDestroy() {
    // The comparison keeps an unregistered manager from clearing the registered one when it is
    // destroyed.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

bool CamExplosionFXMgr::SpawnExplosionWaveFX(Vector3 worldPos, QVExplosionPostFX::S_WaveParams waveParams) {
    // waveParams is a copy, so overwriting its delay leaves the caller's settings as they were.
    waveParams.m_Delay = 0.f;
    return InternalSpawnExplosionWaveFX(worldPos, waveParams);
}

bool CamExplosionFXMgr::SpawnExplosionWaveFX(Vector3 worldPos, QVExplosionPostFX::S_WaveParams waveParams,
                                             float inDelay) {
    waveParams.m_Delay = inDelay;
    return InternalSpawnExplosionWaveFX(worldPos, waveParams);
}

bool CamExplosionFXMgr::InternalSpawnExplosionWaveFX(Vector3 worldPos,
                                                     const QVExplosionPostFX::S_WaveParams& waveParams) {
    Camera* camera = Camera::Main();
    if (camera == nullptr) return false;
    Vector3 p = camera->WorldToCameraMatrix().MultiplyPoint(worldPos);
    if (p.z > 0.f) {
        if (waveParams.m_Radius < kMinRadiusBehindCamera) return false;
        // Only the depth changes sign: a point 3 units behind the camera has z = 3 and becomes z =
        // -3 with the same x and y. Projecting it unmirrored would divide by a negative depth and
        // flip the position across the screen.
        p.z = -p.z;
    }
    // The mirrored point goes back to world space first because WorldToViewportPoint expects world
    // coordinates.
    const Vector3 viewport = camera->WorldToViewportPoint(camera->CameraToWorldMatrix().MultiplyPoint(p));
    // CreateCamFXInstance enables the pass before the wave is emitted. If the pass drops the wave
    // and has no other, LateUpdate switches it off again.
    if (QVExplosionPostFX* pass = CreateCamFXInstance())
        pass->EmitGrenadeExplosionWave(Vector2(viewport.x, viewport.y), waveParams);
    return true;
}

QVExplosionPostFX* CamExplosionFXMgr::CreateCamFXInstance() {
    QVExplosionPostFX* pass = CreatePass();
    if (pass != nullptr) pass->SetEnabled(true);
    return pass;
}

void CamExplosionFXMgr::DisableCamFX() {
    QVExplosionPostFX* pass = QVExplosionPostFX::Instance();
    if (pass != nullptr && pass->Enabled() && pass->NumActiveEffects() == 0) pass->SetEnabled(false);
}

void CamExplosionFXMgr::Reset() {
    // This does not disable the pass; the next LateUpdate does so once the count of active effects
    // is 0.
    if (QVExplosionPostFX* pass = QVExplosionPostFX::Instance()) pass->Reset();
}

}  // namespace game
