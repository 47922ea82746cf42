/*
 * Draws a camera at reduced size and stretches the result to the screen with a second camera.
 * Awake builds the auxiliary camera, Init makes the texture and shares it with the auxiliary
 * component, and then the original camera is redirected into it. From there the image effect
 * hooked in UpscalingAuxCam::OnEnable copies the texture out whenever it runs. The order in Awake
 * matters: Init hands the texture over through m_AuxCam, so that must be set first, and the
 * redirect waits until the texture exists.
 */
#include "game/effects/CameraUpscaling.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/Log.h"

namespace game {
namespace {

constexpr float kAuxNearPlane = 0.1f;    // world units
constexpr float kAuxFarPlane = 100.f;    // world units
constexpr float kAuxParkedAt = 9999.f;   // world units on each axis, far from any level
constexpr int kDepthBits = 16;

const auto s_auxType = ComponentType<UpscalingAuxCam>("UpscalingAuxCam");
const auto s_type = ComponentType<CameraUpscaling>("CameraUpscaling")
                        .Field("m_EnableUpscaling", &CameraUpscaling::m_EnableUpscaling)
                        .Field("m_ReduceScreenSizeByPercent", &CameraUpscaling::m_ReduceScreenSizeByPercent)
                        .Field("m_MinRTSize", &CameraUpscaling::m_MinRTSize);

}  // namespace

void UpscalingAuxCam::OnEnable() {
    Camera* camera = GetComponent<Camera>();
    // A nonzero id means the effect is already hooked, so a repeated call does not register a
    // second copy.
    if (camera == nullptr || m_Hook.id != 0) return;
    // The camera is remembered so that OnDisable removes the hook from the same camera that
    // received it.
    m_HookCamera = camera;
    // The callback captures this, so it must be removed before the component goes. It reads
    // m_RenderTex on each run, which lets Init set the texture after the hook is made.
    m_Hook = camera->AddImageEffect([this](RenderTexture*, RenderTexture* destination) {
        if (m_RenderTex != nullptr) Graphics::Blit(m_RenderTex.get(), destination);
    });
}

void UpscalingAuxCam::OnDisable() {
    if (Camera* camera = m_HookCamera.Get()) camera->RemoveImageEffect(m_Hook);
    // The empty token lets a later OnEnable hook the effect again.
    m_Hook = EventToken{};
    m_HookCamera = nullptr;
}

void CameraUpscaling::ReducedSize(int screenWidth, int screenHeight, int percent, int minSize, int& width,
                                  int& height) {
    // For 1280 x 720 and 25 percent f is 0.75, giving 960 x 540. Each side is raised to minSize
    // separately, so the aspect ratio can change: 200 x 100 at 50 percent with a minimum of 64
    // gives 100 x 64. At 100 percent or more both sides end at a positive minSize.
    const float f = 1.f - static_cast<float>(percent) / 100.f;
    width = std::max(static_cast<int>(f * static_cast<float>(screenWidth)), minSize);
    height = std::max(static_cast<int>(f * static_cast<float>(screenHeight)), minSize);
}

void CameraUpscaling::Awake() {
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr || !m_EnableUpscaling || m_ReduceScreenSizeByPercent <= 0) return;

    SceneObject& aux = SceneObject::Create("UpscalingAuxGO");
    // The Camera is added before UpscalingAuxCam, whose OnEnable looks for it on the same object
    // and hooks nothing without one.
    Camera& auxCamera = aux.AddComponent<Camera>();
    m_AuxCam = &aux.AddComponent<UpscalingAuxCam>();
    m_GameObj = &aux;
    auxCamera.SetClearFlags(engine::CameraClearFlags::Nothing);
    auxCamera.SetCullingMask(0);
    auxCamera.SetNearClipPlane(kAuxNearPlane);
    auxCamera.SetFarClipPlane(kAuxFarPlane);
    auxCamera.SetDepth(camera->Depth() + 1.f);  // draws after the camera it scales up
    aux.GetTransform().SetPosition(Vector3(kAuxParkedAt, kAuxParkedAt, kAuxParkedAt));
    aux.SetName("UpscalingAUXCam");

    int width = 0, height = 0;
    ReducedSize(Screen::Width(), Screen::Height(), m_ReduceScreenSizeByPercent, m_MinRTSize, width, height);
    if (!Init(width, height)) {
        // Drawing into a texture nobody shows would leave a black screen: keep the screen instead.
        Log::Error(E_LogGroup::Quill, "CameraUpscaling::Awake() ... '" + FullName() + "' cannot have its " +
                                          std::to_string(width) + " x " + std::to_string(height) +
                                          " texture; the camera draws at full size");
        engine::DestroyImmediate(aux);
        // Both handles are cleared with the object, so OnDestroy finds nothing left to destroy.
        m_AuxCam = nullptr;
        m_GameObj = nullptr;
        return;
    }
    camera->SetTargetTexture(m_RenderTex);
}

bool CameraUpscaling::Init(int width, int height) {
    auto texture = RenderTexture::Create(width, height, kDepthBits, engine::RenderTextureFormat::RGB565);
    texture->SetName("DownscaledRT");
    // m_RenderTex is assigned only after creation succeeds, so a failure leaves the member
    // unchanged.
    if (!texture->Create()) return false;
    m_RenderTex = std::move(texture);
    // Both components share ownership, so the texture lives as long as either still holds it.
    if (UpscalingAuxCam* aux = m_AuxCam.Get()) aux->m_RenderTex = m_RenderTex;
    return true;
}

void CameraUpscaling::OnDestroy() {
    // The auxiliary camera is an object of its own, not a component here, so it has to be
    // destroyed explicitly. The handle is empty when Awake set nothing up.
    if (SceneObject* aux = m_GameObj.Get()) engine::Destroy(*aux);
}

}  // namespace game
