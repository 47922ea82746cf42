#pragma once
// The level's surface materials: given a contact, finds what kind of surface was struck and plays
// its impact particles (from pools per particle template) and its sound (on one positional audio
// source that the latest impact moves). On mesh colliders the surface comes from the contact's
// texture coordinate, the texture being an atlas of 4 x 4 material cells (the top two rows hold
// Concrete, Ceramic, Wood, Fabric / Glass, Metal, Paper, Water); elsewhere, and where the cell holds
// no material, from the collider's physics material, compared by identity.
//
// One per level, placed in the level's scene with m_Materials (one entry per E_SemanticMaterialID,
// in value order). Instance() names the manager that registered when it woke and reads null once
// that manager's object is gone, so the next level's manager takes its place.
//
// Callers (all check Instance() for null first):
//   bullets and melee blows    SpawnProjectileImpactEffect(type, hit)
//   thrown objects             SpawnImpactEffect(collision)  (from their OnCollisionEnter)
//   stuck or placed gadgets    SpawnPlacementEffect(hit) or SpawnPlacementEffect(point)
//   level objects' own sounds  Audio()

#include <array>
#include <memory>
#include <vector>

#include "game/combat/E_ProjectileType.h"
#include "game/combat/HitInfo.h"
#include "game/effects/Effect.h"
#include "game/effects/SemanticMaterial.h"
#include "game/foundation/Engine.h"

namespace engine {
class PhysicsMaterial;
struct Collision;
}  // namespace engine

namespace game {

class ResourceCache;

class SemanticMaterialManager : public Component {
public:
    static constexpr int MeshMatTable_Dim = 4;
    static constexpr int MeshMatTable_CellsNum = 16;
    static constexpr float MeshMatTable_CellSize = 0.25f;
    // The lookup divides by slightly more than a cell, so that a coordinate of exactly 1 falls in
    // the last column or row.
    static constexpr float kCellDivisor = 0.2501f;
    // Growth step of the impact particle pools.
    static constexpr int kImpactPoolGrowth = 4;
    // A thrown object must strike at least this fast to sound, (m/s)^2.
    static constexpr float kMinImpactSpeedSqr = 1.f;
    // Mesh colliders of a collision are probed by a ray this long, metres.
    static constexpr float kCollisionProbeLength = 2.f;
    // The placement probe starts this far above the point and is twice as long, metres.
    static constexpr float kPlacementProbeHeight = 0.2f;
    // The audio source's distances, metres.
    static constexpr float kAudioMinDistance = 1.f;
    static constexpr float kAudioMaxDistance = 20.f;

    // ----- Settings (set in the level's scene) -----
    std::vector<SemanticMaterial> m_Materials;  // indexed by E_SemanticMaterialID

    static SemanticMaterialManager* Instance();
    AudioSource* Audio() const { return m_AudioSrc.Get(); }

    // Registers as Instance (an existing one is an error and this manager does nothing), creates
    // the audio object, builds the texture atlas table and the impact pools.
    void Awake() override;
    // Shuts down and forgets every impact effect whose particles are done.
    void Update() override;
    void OnDestroy() override;

    // The entry of `ID`; none when the list has no such entry.
    SemanticMaterial* GetMaterial(E_SemanticMaterialID ID);
    // The material of the atlas cell at `UV`; none outside [0, 1] or for a cell without material.
    SemanticMaterial* GetMaterial(Vector2 UV);
    // The first material of `PhyMat` (none included), else the first entry; none without entries.
    SemanticMaterial* GetMaterial(const engine::PhysicsMaterial* PhyMat);
    SemanticMaterial* GetMaterial(const std::shared_ptr<engine::PhysicsMaterial>& PhyMat) {
        return GetMaterial(PhyMat.get());
    }
    // The surface of a cast contact.
    SemanticMaterial* GetMaterial(const HitInfo& Hit);
    // The surface of a collision (the other collider of the record).
    SemanticMaterial* GetMaterial(const engine::Collision& Coll);

    // Particles and a sound of the struck surface at the contact, facing along its normal.
    void SpawnProjectileImpactEffect(E_ProjectileType ProjType, const HitInfo& Hit);
    // The sound of a thrown object striking a surface, at the first contact, when it struck at
    // 1 m/s or faster.
    void SpawnImpactEffect(const engine::Collision& Coll);
    // The thrown-object sound of material `ID` at `Pos`, with its particles only for Water.
    void SpawnImpactEffect(Vector3 Pos, Vector3 Normal, E_SemanticMaterialID ID);
    // The sticking sound of the surface at a contact.
    void SpawnPlacementEffect(const HitInfo& Hit);
    // The sticking sound of the surface found by a ray from 0.2 m above `Pos` to 0.2 m below it,
    // played at `Pos`; nothing when the ray strikes nothing.
    void SpawnPlacementEffect(Vector3 Pos);
    // Plays `SfxEffect` once at `Pos` on the manager's audio source; nothing for none.
    void SpawnEffect(const std::shared_ptr<AudioClip>& SfxEffect, Vector3 Pos);
    // Takes an instance from `GfxEffectCache` (none: no particles), shows it at `Pos` looking along
    // `Dir` and tracks it until its particles are done; then plays `SfxEffect` as above.
    void SpawnEffect(const std::shared_ptr<ResourceCache>& GfxEffectCache,
                     const std::shared_ptr<AudioClip>& SfxEffect, Vector3 Pos, Vector3 Dir);
    // Forgets the instance if it is this manager.
    void Destroy();

    // For tests and tools: what the manager built.
    const std::vector<std::shared_ptr<ResourceCache>>& ImpactCaches() const { return m_ImpactCaches; }
    const std::vector<Effect>& Effects() const { return m_Effects; }
    SceneObject* AudioObject() const { return m_AudioObj.Get(); }

private:
    static std::shared_ptr<AudioClip> Draw(const std::vector<std::shared_ptr<AudioClip>>& clips);
    void SetUpImpactPool(SemanticMaterial::ProjectileImpact& impact);

    Ref<SceneObject> m_AudioObj;
    Ref<AudioSource> m_AudioSrc;
    std::vector<Effect> m_Effects;
    std::vector<Effect> m_SpareEffects;  // finished records, reused by the next spawns
    std::vector<std::shared_ptr<ResourceCache>> m_ImpactCaches;
    Quaternion m_TempQuat;
    // Atlas cell -> material (pointers into m_Materials, built when the manager wakes).
    std::array<SemanticMaterial*, MeshMatTable_CellsNum> m_UVTable{};

    static inline Ref<SemanticMaterialManager> s_Instance;
};

}  // namespace game
