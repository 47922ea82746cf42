#pragma once
// The blood on the player's screen (one manager per level, placed in the level's scene). It keeps
// short-lived screen-space decals of two kinds, drops and larger splashes, and draws them as quads
// of one mesh that is rebuilt only when the list changes: every vertex carries its decal's spawn
// time (as -z), its life (second texture coordinate x) and the drop marker (second texture
// coordinate y, -1 on a drop's lower corners), and the decal shader fades them from "_UsrTime".
// Beside the decals an overlay object, instanced from a template, follows the main camera; its
// materials get "_Params" = (strength x 0.8, heart-beat frequency scale, 0, 0) every frame, where
// the strength is what the time manager reports in slow motion (1 without it).
//
// The manager's clock runs on the time manager's real delta time, so slow motion does not slow
// the blood and a pause stops it.
//
// Instance() is taken by a manager only while it is empty, and is cleared when that manager's
// object goes (OnDestroy) or by ClearInstance, which the game calls at every scene change before
// the next level's components are made; so the next level's manager always registers. Callers
// check Instance() for null.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class BloodFXManager : public Component {
public:
    struct DecalInfo {
        Vector2 m_Pos;            // centre, screen space: x and y in [-1, 1]
        Vector2 m_Size;           // width and height in the same units (square)
        Vector2 m_UVMin;          // lower-left texture coordinate of the atlas tile
        Vector2 m_UVMax;          // upper-right texture coordinate of the atlas tile
        float m_Rot = 0.f;        // radians, about the centre
        float m_SpawnTime = 0.f;  // TimeSinceStart at spawn, seconds
        float m_Duration = 0.f;   // life, seconds
        bool m_IsDrop = false;
        int m_Id = -1;
    };

    // ----- Settings (set in the level's scene) -----
    std::shared_ptr<Prefab> m_BloodOverlayMeshGameObj;  // none: no overlay is drawn
    std::shared_ptr<Material> m_Material;               // of the decal mesh; gets "_UsrTime"
    Vector2 m_MinSize{0.5f, 0.5f};                      // splash size range; x only
    Vector2 m_MaxSize{0.6f, 0.6f};
    Vector2 m_DropMinSize{0.1f, 0.1f};  // drop size range; x only
    Vector2 m_DropMaxSize{0.2f, 0.2f};
    float m_Duration = 5.f;                 // splash life, seconds
    float m_DropsDuration = 2.5f;           // drop life, seconds
    float m_DurationVariation = 0.1f;       // a splash lives up to this fraction longer
    float m_DropsDurationVariation = 0.1f;  // a drop lives up to this fraction longer
    uint32_t m_MaxVisibleDrops = 10;
    uint32_t m_MaxVisibleSplashes = 15;
    float m_HeartBeatFreqScale = 1.f;    // "_Params".y
    int m_NumSplashesDropTexTilesU = 2;  // splash atlas: columns, rows
    int m_NumSplashesDropTexTilesV = 2;
    int m_BloodDropsTexNumTilesU = 4;  // drop atlas: columns, rows
    int m_BloodDropsTexNumTilesV = 1;

    BloodFXManager();

    static BloodFXManager* Instance();
    // Drops the instance and its slow-motion hook (the game does this at a scene change).
    static void ClearInstance();

    // Takes the instance when it is empty: then the mesh, the overlay and the slow-motion hook are
    // set up. A second live manager does none of this and only runs its own empty list.
    void Awake() override;
    // Advances the clock; with a main camera: moves the overlay and sets its "_Params", sets
    // "_UsrTime", ages the decals and rebuilds the mesh when the list changed.
    void LateUpdate() override;
    void OnDestroy() override;

    // Up to `count` drops, each in its own column of [-0.95, 0.95], while fewer than
    // m_MaxVisibleDrops live. The list's version is bumped even when nothing was added.
    void SpawnBloodDrops(uint32_t count);
    // On devices of grade High only: up to `count` splashes at random spots while fewer than
    // m_MaxVisibleSplashes live.
    void SpawnBloodSplashes(uint32_t count);
    void SpawnBloodSplatterAuto(float intensity);
    static uint32_t GetNumDropsForIntensity(float intensity);
    static uint32_t GetNumSplashesForIntensity(float intensity);
    // The overlay's strength, in [0, 1] (asserted).
    void SetSlomoEffectNormalized(float value);
    // min + (max - min) x a uniform draw in [0, 1).
    float RandomNext(float min, float max);
    Vector2 CalcHeavySplatterRandomPos();
    // Removes every decal with this id; counters and version are left as they are.
    void KillDecalById(int id);
    // Debug aid: on the press edge of "Fire1", three splashes.
    void DbgEmit();

    // ----- Read-outs -----
    float TimeSinceStart() const { return m_TimeSinceStart; }
    float CurrHealth() const { return m_CurrHealth; }
    const std::vector<DecalInfo>& Decals() const { return m_Decals; }
    uint32_t NumSpawnedDrops() const { return m_NumSpawnedDrops; }
    uint32_t NumSpawnedSplashes() const { return m_NumSpawnedSplashes; }
    uint32_t DecalsVersion() const { return m_DecalsVersion; }
    uint32_t BuffersVersion() const { return m_BuffersVersion; }
    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    SceneObject* OverlayInstance() const { return m_BloodOverlayMeshGOInst.Get(); }

private:
    void SetupMeshes();
    void UpdateMeshBuffers();
    float Uniform01();  // [0, 1)

    Ref<MeshFilter> m_MeshFilter;
    Ref<MeshRenderer> m_MeshRenderer;
    std::shared_ptr<Mesh> m_Mesh;
    Ref<SceneObject> m_BloodOverlayMeshGOInst;
    std::vector<DecalInfo> m_Decals;
    uint32_t m_NumSpawnedDrops = 0;
    uint32_t m_NumSpawnedSplashes = 0;
    uint32_t m_DecalsVersion = 0;
    uint32_t m_BuffersVersion = 0;
    RandomGenerator m_Random;
    float m_TimeSinceStart = 0.f;  // seconds, real time
    float m_CurrHealth = 1.f;
    float m_AspectRatio = 1.f;  // screen width / height, taken at creation
    bool m_PrevDbgKeyState = false;

    static inline Ref<BloodFXManager> s_Instance;
    static inline EventToken s_SlomoHook;
};

}  // namespace game
