#pragma once
// Water drops on the player's screen: short-lived screen-space decals (x and y in [-1, 1]) taken
// from a square atlas of m_DropsTexNumTiles x m_DropsTexNumTiles drop pictures, kept as one mesh in
// the blood decals' layout (four corners per decal, z = -spawn time, the second texture coordinate
// (life, marker), the marker +1 on a drop's two lower corners). The mesh is rebuilt when the list
// changes and drawn only through the refraction pass, which bends the picture behind the drops; the
// holder's own renderer stays off.
//
// Instance() is taken by the first one made (while empty) and cleared when it goes.
//
// Level data: {"type": "ScreenDrops"} on the refraction pass's object (the main camera).

#include <cstdint>
#include <memory>
#include <vector>

#include "game/effects/BloodFXManager.h"
#include "game/foundation/Engine.h"

namespace game {

class ScreenDrops : public Component {
public:
    using DecalInfo = BloodFXManager::DecalInfo;

    Vector2 m_DropMinSize{0.1f, 0.1f};  // size range, screen units; x only
    Vector2 m_DropMaxSize{0.2f, 0.2f};
    float m_DropsDuration = 2.5f;           // seconds
    float m_DropsDurationVariation = 0.1f;  // a drop lives up to this fraction longer
    uint32_t m_MaxVisibleDrops = 200;
    int m_DropsTexNumTiles = 2;  // per row and column of the drop atlas

    static ScreenDrops* Instance();

    void Awake() override;
    void OnDestroy() override;
    // With a main camera: the aspect ratio, the ageing of the decals, and the mesh when the list changed.
    void LateUpdate() override;

    // Up to `cnt` drops while fewer than m_MaxVisibleDrops live; the version moves on even when none
    // was added.
    void SpawnDrops(uint32_t cnt);
    int NumDecals() const { return static_cast<int>(m_Decals.size()); }
    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    // Removes every decal of this id, leaving the count and the version as they are.
    void KillDecalById(int id);
    // Debug aid, called by nothing: on the press edge of "Fire1", 30 drops.
    void DbgEmit();

    const std::vector<DecalInfo>& Decals() const { return m_Decals; }
    uint32_t NumSpawnedDrops() const { return m_NumSpawnedDrops; }
    uint32_t DecalsVersion() const { return m_DecalsVersion; }

private:
    void UpdateMeshBuffers();

    uint32_t m_NumSpawnedDrops = 0;
    Ref<MeshFilter> m_MeshFilter;
    Ref<MeshRenderer> m_MeshRenderer;
    std::shared_ptr<Mesh> m_Mesh;
    std::vector<DecalInfo> m_Decals;
    uint32_t m_DecalsVersion = 0;
    uint32_t m_BuffersVersion = 0;
    float m_AspectRatio = 1.f;
    bool m_PrevDbgBtnState = false;
};

}  // namespace game
