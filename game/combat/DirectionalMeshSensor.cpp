/*
 * Casts a ray ahead on each Update, keeps the first accepted contact and gives the material the
 * length to draw. Cast clears m_HitInfo before anything else, so a contact never outlasts the next
 * cast, and Update then derives the beam length from what Cast left there.
 */
#include "game/combat/DirectionalMeshSensor.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "game/combat/HitDetection.h"

namespace game {
namespace {

const auto s_type = ComponentType<DirectionalMeshSensor>("DirectionalMeshSensor")
                        .Field("m_MaxLength", &DirectionalMeshSensor::m_MaxLength)
                        .Field("m_IgnoreTriggers", &DirectionalMeshSensor::m_IgnoreTriggers)
                        .Field("m_LayerMask", &DirectionalMeshSensor::m_LayerMask)
                        .Field("m_Renderer", &DirectionalMeshSensor::m_Renderer);

}  // namespace

void DirectionalMeshSensor::Awake() {
    m_HitInfo = HitInfo{};
    m_HitInfo.data.distance = kNoContact;
    // A renderer set in the data wins. If none is found either, Update still casts and only skips
    // the drawing.
    if (!m_Renderer) m_Renderer = Owner().GetComponent<MeshRenderer>();
}

void DirectionalMeshSensor::Cast() {
    m_HitInfo = HitInfo{};
    m_HitInfo.data.distance = kNoContact;
    if (m_MaxLength <= 0.f) return;
    const Transform& xform = GetTransform();
    HitDetection::RayCast(xform.Position(), xform.Forward(), m_MaxLength, HitDetection::DefaultLayersMask, m_Hits);
    // Distances are not compared here: the first entry that passes is taken, so the order of
    // m_Hits decides which contact is kept.
    for (const HitInfo& hit : m_Hits) {
        const engine::Collider* collider = hit.data.GetCollider();
        if (m_IgnoreTriggers && collider != nullptr && collider->IsTrigger()) continue;
        m_HitInfo = hit;
        return;
    }
}

void DirectionalMeshSensor::Update() {
    Cast();
    // A contact at distance 0 counts as found, but a beam of length 0 would vanish at the emitter:
    // the full reach is drawn instead.
    const float distance = m_HitInfo.data.distance;
    // With a reach of 2, a contact at 1.3 draws 1.3, while kNoContact, being negative, draws the
    // full 2.
    m_BeamLength = distance > 0.f ? distance : m_MaxLength;
    if (!m_Renderer) return;
    const std::shared_ptr<Material> material = m_Renderer->GetMaterial();
    if (!material) return;
    const Transform& xform = GetTransform();
    const Vector3 local = xform.InverseTransformDirection(xform.Forward());
    material->SetVector("_Scaling", engine::Vector4(local.x, local.y, local.z, m_BeamLength));
}

}  // namespace game
