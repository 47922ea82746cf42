/*
 * Gives a character a soft ground shadow from three spheres. Awake builds a plane under the
 * character, binds the pelvis and both feet, and records in m_InitOK whether that worked.
 * LateUpdate then sends the current bone positions and the radii to the plane's material each
 * frame, or does nothing when a bone was missing at Awake. The plane and bones are held through
 * Ref and are checked again before use.
 */
#include "game/characters/CharacterShadow.h"

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

const auto s_type = ComponentType<CharacterShadow>("CharacterShadow")
                        .Field("m_Material", &CharacterShadow::m_Material)
                        .Field("m_ShadowPlaneMesh", &CharacterShadow::m_ShadowPlaneMesh)
                        .Field("m_GroundOffset", &CharacterShadow::m_GroundOffset)
                        .Field("m_PelvisAOSphereRadius", &CharacterShadow::m_PelvisAOSphereRadius)
                        .Field("m_FootAOSphereRadius", &CharacterShadow::m_FootAOSphereRadius)
                        .Field("m_PelvisBoneName", &CharacterShadow::m_PelvisBoneName)
                        .Field("m_RFootBoneName", &CharacterShadow::m_RFootBoneName)
                        .Field("m_LFootBoneName", &CharacterShadow::m_LFootBoneName)
                        .Field("m_AOPlaneScale", &CharacterShadow::m_AOPlaneScale);

constexpr float kFootSphereLift = 0.8f;  // of the foot radius

}  // namespace

void CharacterShadow::Awake() {
    SceneObject& plane = SceneObject::Create("characterShadowPlane");
    plane.GetTransform().SetParent(&GetTransform(), false);
    // The mesh lies in its local x and y, which is why LateUpdate scales those two axes; this turn
    // lays it flat.
    plane.GetTransform().SetLocalEulerAngles(Vector3(-90.f, 0.f, 180.f));
    plane.GetTransform().SetLocalPosition(Vector3(0.f, m_GroundOffset, 0.f));
    plane.AddComponent<MeshFilter>().SetSharedMesh(m_ShadowPlaneMesh);
    MeshRenderer& renderer = plane.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(m_Material);
    m_ShadowPlane = &plane;
    m_Renderer = &renderer;

    m_Pelvis = GetTransform().Find(m_PelvisBoneName);
    m_LFoot = GetTransform().Find(m_LFootBoneName);
    m_RFoot = GetTransform().Find(m_RFootBoneName);
    // One missing bone disables the whole shadow, since the material needs a position for each of
    // its three spheres.
    m_InitOK = !m_Pelvis.IsNull() && !m_LFoot.IsNull() && !m_RFoot.IsNull();
    if (!m_InitOK) PlatformLog::Error("CharacterShadow: unable to bind bones");
}

void CharacterShadow::LateUpdate() {
    if (!m_InitOK) return;
    SceneObject* plane = m_ShadowPlane.Get();
    MeshRenderer* renderer = m_Renderer.Get();
    Transform *pelvis = m_Pelvis.Get(), *left = m_LFoot.Get(), *right = m_RFoot.Get();
    if (plane == nullptr || renderer == nullptr || pelvis == nullptr || left == nullptr || right == nullptr) return;
    plane->GetTransform().SetLocalScale(Vector3(m_AOPlaneScale, m_AOPlaneScale, 1.f));
    std::shared_ptr<Material> material = renderer->GetMaterial();
    if (material == nullptr) return;
    const Vector3 p = pelvis->Position(), l = left->Position(), r = right->Position();
    // With the default radius of 0.4 a foot sphere is centred 0.32 m above the foot bone.
    const float footLift = kFootSphereLift * m_FootAOSphereRadius;
    // Each vector packs a world position in x, y, z and the radius in w.
    material->SetVector("_Sphere0", engine::Vector4(p.x, p.y + m_GroundOffset, p.z, m_PelvisAOSphereRadius));
    material->SetVector("_Sphere1", engine::Vector4(l.x, l.y + footLift, l.z, m_FootAOSphereRadius));
    material->SetVector("_Sphere2", engine::Vector4(r.x, r.y + footLift, r.z, m_FootAOSphereRadius));
}

}  // namespace game
