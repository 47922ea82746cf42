#pragma once
// The refraction pass on the camera: the rendered image seen through the water drops (and gobs) on
// the screen. It draws the drop mesh of ScreenDrops (on the mesh holder of its own object, or the
// one the scene names) with its refraction material over the image, which each drop bends and tints
// by "_Color"; it forwards water drops and the droplet colour to the screen and to the droplet
// simulation on its object. Only one pass may exist (Instance(); a second fails its set-up).
//
// Level data: {"type": "QVRefractionEffects", "fields": {"shader": "QUORVEL/PostFX/Refraction",
//   "m_WaterScreenRefractionMat": {"resource": "Effects/WaterScreenRefraction"},
//   "m_ScreenDropsSimMeshFilter": {"ref": "MainCamera/ScreenDrops", "component": "MeshFilter"}}}

#include <memory>

#include "game/effects/FullScreenPass.h"

namespace game {

class WaterDroplets;

class QVRefractionEffects : public FullScreenPass {
public:
    QVRefractionEffects() : FullScreenPass("QVRefractionEffects") {}

    std::shared_ptr<Material> m_WaterScreenRefractionMat;  // none: the image is copied unchanged
    float m_WaterDropSizeMin = 1.f;
    float m_WaterDropSizeMax = 2.f;
    int m_ScreenGridXRes = 2;  // each at least 2
    int m_ScreenGridYRes = 2;
    Ref<MeshFilter> m_ScreenDropsSimMeshFilter;  // the drop mesh's holder
    Ref<WaterDroplets> m_WaterDroplets;
    bool m_InitOK = false;

    static QVRefractionEffects* Instance();

    // Asserts that no other pass exists, becomes Instance(), builds the (undrawn) grid, and takes
    // the drop mesh's holder and the droplet simulation of its own object.
    void Awake() override;
    void OnDestroy() override;

    // `num` drops at random points of the screen: to the droplet simulation (which holds none) and
    // to ScreenDrops, whose drops this pass draws.
    void AddWaterDropsToScreen(int num);
    // "_Color" of the refraction material, when set.
    void SetDropletsColor(Color col);
    void Reset() {}

protected:
    // The image, then the drops over it.
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
};

// Whether the refraction pass ran this frame; nothing reads it.
struct PostFXTracking {
    static inline bool RefractionFXActive = false;
};

}  // namespace game
