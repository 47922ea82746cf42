#pragma once
// Renders its camera into a smaller texture and has an auxiliary camera draw that texture scaled up
// to the screen: the cheaper image of weak devices. Placed on a camera in the scene; set up when it
// is created. When the reduced texture cannot be made the camera keeps drawing to the screen and no
// auxiliary camera stays.

#include <memory>

#include "game/effects/FullScreenPass.h"

namespace game {

// The auxiliary camera's part: each frame it copies m_RenderTex (when set), scaled, onto its
// destination; without a texture it draws nothing.
class UpscalingAuxCam : public Component {
public:
    std::shared_ptr<RenderTexture> m_RenderTex;

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> m_HookCamera;
    EventToken m_Hook;
};

class CameraUpscaling : public Component {
public:
    bool m_EnableUpscaling = false;
    int m_ReduceScreenSizeByPercent = 10;  // percent, > 0 to reduce
    int m_MinRTSize = 64;                  // pixels, the least width and height
    Ref<UpscalingAuxCam> m_AuxCam;
    Ref<SceneObject> m_GameObj;            // the auxiliary camera's object
    std::shared_ptr<RenderTexture> m_RenderTex;

    // Nothing unless the object has a camera, m_EnableUpscaling is set and the reduction is above
    // 0. Otherwise the auxiliary camera "UpscalingAUXCam" is made (clears nothing, draws no layer,
    // near 0.1, far 100, at (9999, 9999, 9999), after this camera), the reduced texture
    // "DownscaledRT" (16-bit depth, RGB565) is made and the own camera draws into it. When the
    // texture cannot be made, the auxiliary camera goes and the own camera keeps the screen.
    void Awake() override;
    void OnDestroy() override;

    // The reduced texture of `width` x `height` pixels; true when it could be made (then the
    // auxiliary camera gets it).
    bool Init(int width, int height);
    // floor((1 - percent / 100) x size) per side, raised to `minSize`.
    static void ReducedSize(int screenWidth, int screenHeight, int percent, int minSize, int& width, int& height);
};

}  // namespace game
