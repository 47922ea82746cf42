#pragma once
// The refraction pass on the camera: the rendered image seen through the water drops (and gobs) on
// the screen. It draws the drop mesh of ScreenDrops (on the mesh holder of its own object, or the
// one the scene names) with its refraction material over the image, which each drop bends and tints
// by "_Color" (each drop's quad cut down to where its drop picture has cover, see DrawnDrops); it
// forwards water drops and the droplet colour to the screen and to the droplet simulation on its
// object. Only one pass may exist (Instance(); a second fails its set-up).
//
// Level data: {"type": "QVRefractionEffects", "fields": {"shader": "QUORVEL/PostFX/Refraction",
//   "m_WaterScreenRefractionMat": {"resource": "Effects/WaterScreenRefraction"},
//   "m_ScreenDropsSimMeshFilter": {"ref": "MainCamera/ScreenDrops", "component": "MeshFilter"}}}

#include <cstdint>
#include <memory>
#include <vector>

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

    // What the pass draws of the drop mesh: each drop's quad cut down to the part of its atlas tile
    // where the drop texture has cover (with a texel's margin for filtering), its corners' values
    // those the whole quad has there. The pixels it covers get what the whole quad gives them; the
    // rest of the quad would blend nothing over the image, and is not drawn. The holder's mesh
    // itself when it is not laid out as drop quads, or the drop texture's pixels are not at hand.
    const Mesh* DrawnDrops();
    // Whether the drops are cut down to their cover (on from start; off draws each whole quad, the
    // same picture at more cost, for comparing).
    static void SetCutsDropsToCover(bool on);

protected:
    // The image, then the drops over it. As the camera's last pass it draws over the image in
    // place (source == destination, see FullScreenPass::SetDrawsOverImage): the drops read a copy
    // of the part of the image they can reach, and nothing is copied while no drop shows.
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

private:
    // Where an atlas tile's drop has cover, in texture coordinates; empty when it has none.
    struct TileCover {
        Vector2 uvMin, uvMax;  // the tile
        Vector2 coverMin, coverMax;
        bool empty = true;
    };
    const TileCover* CoverOf(Vector2 uvMin, Vector2 uvMax);
    // The pixels of a width x height image that the drops shown now can read (x, y lower left);
    // false when no drop shows.
    bool ReachOf(const Mesh& drops, int width, int height, int& x, int& y, int& w, int& h) const;
    bool CutDrops(const Mesh& drops);

    std::shared_ptr<Mesh> m_DrawnDrops;
    std::weak_ptr<const Mesh> m_DrawnFrom;  // the mesh m_DrawnDrops was cut from, at m_DrawnVersion
    uint64_t m_DrawnVersion = 0;
    bool m_DrawnCut = false;                   // m_DrawnDrops holds the cut form
    std::weak_ptr<const Texture> m_CoverOf;  // the drop texture m_Covers was read from
    std::vector<TileCover> m_Covers;
};

// Whether the refraction pass ran this frame; nothing reads it.
struct PostFXTracking {
    static inline bool RefractionFXActive = false;
};

}  // namespace game
