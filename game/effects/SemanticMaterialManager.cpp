/*
 * Finds the surface behind a contact and answers with pooled particles and a sound. Awake has to
 * run first: it registers the instance, makes the audio source, and fills the atlas table and the
 * pools from m_Materials. The spawn functions resolve a material through a GetMaterial overload,
 * choose a clip and end in one of the two SpawnEffect functions. Running particles stay in
 * m_Effects until Update finds them finished and moves their records to m_SpareEffects. The atlas
 * table holds raw pointers into m_Materials, so that vector must not be resized after Awake.
 */
#include "game/effects/SemanticMaterialManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"  // Collision.h reads the body through its handle
#include "game/core/ObjectLayer.h"
#include "game/foundation/DebugUtils.h"
#include "game/foundation/Log.h"
#include "game/foundation/ResourceCache.h"

namespace game {
namespace {

const auto s_type = ComponentType<SemanticMaterialManager>("SemanticMaterialManager")
                        .Field("m_Materials", &SemanticMaterialManager::m_Materials);

// The texture cells of the atlas that hold a material, cell index -> kind.
constexpr std::pair<int, E_SemanticMaterialID> kAtlasCells[] = {
    {0, E_SemanticMaterialID::Concrete}, {1, E_SemanticMaterialID::Ceramic}, {2, E_SemanticMaterialID::Wood},
    {3, E_SemanticMaterialID::Fabric},   {4, E_SemanticMaterialID::Glass},   {5, E_SemanticMaterialID::Metal},
    {6, E_SemanticMaterialID::Paper},    {7, E_SemanticMaterialID::Water},
};

}  // namespace

SemanticMaterialManager* SemanticMaterialManager::Instance() {
    return s_Instance.Get();
}

void SemanticMaterialManager::Awake() {
    if (!s_Instance.IsNull()) {
        Log::Error(E_LogGroup::Quill,
                   "SemanticMaterialManager::Awake() ... Global instance already/still exists!");
        return;
    }
    // Registration comes before the materials check, so a manager without materials is still
    // returned by Instance(). Its lookups then give null, Audio() is null and its spawn calls do
    // nothing.
    s_Instance = this;
    if (m_Materials.empty()) {
        Log::Error(E_LogGroup::Quill, "SemanticMaterialManager::Awake() ... Materials not initialized!");
        return;
    }

    SceneObject& audioObject = SceneObject::Create("AudioEffectSource");
    m_AudioObj = &audioObject;
    auto& source = audioObject.AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetMinDistance(kAudioMinDistance);
    source.SetMaxDistance(kAudioMaxDistance);
    source.SetRolloffMode(engine::AudioRolloffMode::Linear);
    m_AudioSrc = &source;

    // Cells 8 to 15 stay null, as does a listed cell whose kind has no entry in m_Materials.
    // Lookups on those cells fall back to the physics material.
    m_UVTable.fill(nullptr);
    for (const auto& [cell, id] : kAtlasCells) m_UVTable[static_cast<size_t>(cell)] = GetMaterial(id);

    for (SemanticMaterial& material : m_Materials) SetUpImpactPool(material.m_ProjectileImpact);

    // The first entry is the fallback for unknown physics materials and must also be the match for
    // colliders that have none, hence the null check.
    DebugUtils::Assert(m_Materials.front().m_PhyMaterial == nullptr);
}

// Materials that share a particle template share one pool. The first of them creates it, and later
// ones find it in m_ImpactCaches by comparing the template pointer.
void SemanticMaterialManager::SetUpImpactPool(SemanticMaterial::ProjectileImpact& impact) {
    if (impact.m_Gfx == nullptr) return;
    for (const std::shared_ptr<ResourceCache>& cache : m_ImpactCaches) {
        if (cache->GetResource() == impact.m_Gfx) {
            impact.m_GfxCache = cache;
            return;
        }
    }
    // The pool is sized for the most demanding user of the template, not for the sum: materials
    // expecting 8 and 12 instances get one pool of 12.
    int size = 0;
    for (const SemanticMaterial& other : m_Materials)
        if (other.m_ProjectileImpact.m_Gfx == impact.m_Gfx)
            size = std::max(size, other.m_ProjectileImpact.m_ExpectedNum);
    impact.m_GfxCache = std::make_shared<ResourceCache>(impact.m_Gfx, size, kImpactPoolGrowth);
    m_ImpactCaches.push_back(impact.m_GfxCache);
}

void SemanticMaterialManager::Update() {
    // Walking from the back keeps the indices still to be visited valid when an entry is erased.
    for (size_t i = m_Effects.size(); i-- > 0;) {
        if (m_Effects[i].IsActive()) continue;
        m_Effects[i].ShutDown();
        // Kept for the next spawn with its memory, so that impacts allocate nothing.
        m_SpareEffects.push_back(std::move(m_Effects[i]));
        m_Effects.erase(m_Effects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SemanticMaterialManager::OnDestroy() {
    Destroy();
}

void SemanticMaterialManager::Destroy() {
    // A duplicate manager that was refused in Awake must not clear the registration of the one in
    // use.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

SemanticMaterial* SemanticMaterialManager::GetMaterial(E_SemanticMaterialID ID) {
    // A negative value turns into a huge unsigned index, so the single comparison rejects it too.
    const auto index = static_cast<size_t>(ID);
    return index < m_Materials.size() ? &m_Materials[index] : nullptr;
}

SemanticMaterial* SemanticMaterialManager::GetMaterial(Vector2 UV) {
    // Written as a negated range test so that NaN coordinates, for which every comparison is
    // false, are rejected before the conversion to int.
    if (!(UV.x >= 0.f && UV.x <= 1.f && UV.y >= 0.f && UV.y <= 1.f)) return nullptr;
    const int column = static_cast<int>(std::floor(UV.x / kCellDivisor));
    // Rows count from the top of the texture while UV.y runs upward, hence 1 - UV.y. For UV (0.3,
    // 0.6) the column is floor(0.3 / 0.2501) = 1 and the row is floor(0.4 / 0.2501) = 1, giving
    // cell 1 + 4 * 1 = 5, Metal.
    const int row = static_cast<int>(std::floor((1.f - UV.y) / kCellDivisor));
    const int cell = column + MeshMatTable_Dim * row;
    if (cell < 0 || cell >= MeshMatTable_CellsNum) return nullptr;
    return m_UVTable[static_cast<size_t>(cell)];
}

// A null PhyMat matches the first entry without a physics material, which is the first in the list
// when the check in Awake holds.
SemanticMaterial* SemanticMaterialManager::GetMaterial(const engine::PhysicsMaterial* PhyMat) {
    for (SemanticMaterial& material : m_Materials)
        if (material.m_PhyMaterial.get() == PhyMat) return &material;
    return m_Materials.empty() ? nullptr : &m_Materials.front();
}

SemanticMaterial* SemanticMaterialManager::GetMaterial(const HitInfo& Hit) {
    const Collider* collider = Hit.data.GetCollider();
    // The cast selects the raw pointer overload; a bare nullptr would also fit the shared_ptr one.
    if (collider == nullptr) return GetMaterial(static_cast<const engine::PhysicsMaterial*>(nullptr));
    if (dynamic_cast<const engine::MeshCollider*>(collider) != nullptr)
        if (SemanticMaterial* material = GetMaterial(Hit.data.textureCoord)) return material;
    return GetMaterial(collider->SharedMaterial());
}

SemanticMaterial* SemanticMaterialManager::GetMaterial(const engine::Collision& Coll) {
    const Collider* collider = Coll.GetCollider();
    if (collider == nullptr) return GetMaterial(static_cast<const engine::PhysicsMaterial*>(nullptr));
    if (dynamic_cast<const engine::MeshCollider*>(collider) != nullptr && !Coll.contacts.empty()) {
        const engine::ContactPoint& contact = Coll.contacts.front();
        // The texture coordinate is taken from a ray cast back at the surface. It starts one
        // normal length outside the contact and, with a unit normal, reaches 1 m past it. Only
        // this collider is tested, so other objects cannot block the probe.
        engine::RaycastHit hit;
        if (collider->Raycast(engine::Ray(contact.point + contact.normal, -contact.normal), hit,
                              kCollisionProbeLength))
            if (SemanticMaterial* material = GetMaterial(hit.textureCoord)) return material;
    }
    return GetMaterial(collider->SharedMaterial());
}

std::shared_ptr<AudioClip> SemanticMaterialManager::Draw(
    const std::vector<std::shared_ptr<AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    // The upper bound has to be exclusive, as the result is used directly as an index.
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

void SemanticMaterialManager::SpawnProjectileImpactEffect(E_ProjectileType ProjType, const HitInfo& Hit) {
    SemanticMaterial* material = GetMaterial(Hit);
    if (material == nullptr) return;
    SemanticMaterial::ProjectileImpact& impact = material->GetProjectileImpactData(ProjType);
    // A material without a particle template has a null pool, and then only the sound plays.
    SpawnEffect(impact.m_GfxCache, Draw(impact.m_Sfx), Hit.data.point, Hit.data.normal);
}

void SemanticMaterialManager::SpawnImpactEffect(const engine::Collision& Coll) {
    // Squared speeds avoid a square root: 0.9 m/s gives 0.81 and is ignored. The contacts test
    // also guards the front() call below.
    if (Coll.relativeVelocity.SqrMagnitude() < kMinImpactSpeedSqr || Coll.contacts.empty()) return;
    SemanticMaterial* material = GetMaterial(Coll);
    if (material == nullptr) return;
    SpawnEffect(Draw(material->m_GrenadeImpacts), Coll.contacts.front().point);
}

void SemanticMaterialManager::SpawnImpactEffect(Vector3 Pos, Vector3 Normal, E_SemanticMaterialID ID) {
    SemanticMaterial* material = GetMaterial(ID);
    if (material == nullptr) return;
    const std::shared_ptr<AudioClip> clip = Draw(material->m_GrenadeImpacts);
    // For other kinds the shorter overload is used, so their impact particles are not shown even
    // if they have a pool.
    if (ID == E_SemanticMaterialID::Water)
        SpawnEffect(material->m_ProjectileImpact.m_GfxCache, clip, Pos, Normal);
    else
        SpawnEffect(clip, Pos);
}

void SemanticMaterialManager::SpawnPlacementEffect(const HitInfo& Hit) {
    if (SemanticMaterial* material = GetMaterial(Hit))
        SpawnEffect(material->m_GadgetsSticking, Hit.data.point);
}

void SemanticMaterialManager::SpawnPlacementEffect(Vector3 Pos) {
    HitInfo hit;
    // Inverting the mask lets the ray strike every layer except those in IgnoreRaycast.
    const uint32_t defaultLayers = ~static_cast<uint32_t>(ObjectLayerMask::IgnoreRaycast);
    if (!engine::Physics::Raycast(Pos + Vector3::Up() * kPlacementProbeHeight, Vector3::Down(), hit.data,
                                  2.f * kPlacementProbeHeight, defaultLayers))
        return;
    if (SemanticMaterial* material = GetMaterial(hit)) SpawnEffect(material->m_GadgetsSticking, Pos);
}

void SemanticMaterialManager::SpawnEffect(const std::shared_ptr<AudioClip>& SfxEffect, Vector3 Pos) {
    if (SfxEffect == nullptr) return;
    // Both are references to scene objects that may be gone or, without materials, were never
    // made; the sound is then dropped.
    SceneObject* audioObject = m_AudioObj.Get();
    AudioSource* source = m_AudioSrc.Get();
    if (audioObject == nullptr || source == nullptr) return;
    audioObject->GetTransform().SetPosition(Pos);
    source->PlayOneShot(SfxEffect);
}

void SemanticMaterialManager::SpawnEffect(const std::shared_ptr<ResourceCache>& GfxEffectCache,
                                          const std::shared_ptr<AudioClip>& SfxEffect, Vector3 Pos,
                                          Vector3 Dir) {
    if (GfxEffectCache != nullptr) {
        // A pool that hands out no instance costs only the particles; the sound below still plays.
        if (SceneObject* instance = GfxEffectCache->Get()) {
            instance->SetActive(true);
            m_TempQuat = Quaternion::LookRotation(Dir);
            instance->GetTransform().SetPositionAndRotation(Pos, m_TempQuat);
            if (m_SpareEffects.empty()) {
                m_Effects.emplace_back(instance, GfxEffectCache);
            } else {
                // The spare record is moved out before its emptied slot is popped, then Start
                // binds it to the new instance and its pool.
                m_Effects.push_back(std::move(m_SpareEffects.back()));
                m_SpareEffects.pop_back();
                m_Effects.back().Start(instance, GfxEffectCache);
            }
        }
    }
    SpawnEffect(SfxEffect, Pos);
}

}  // namespace game
