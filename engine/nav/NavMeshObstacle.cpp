/*
 * Keeps the navigation mesh in step with a box obstacle. The setters and OnEnable lead to Recarve,
 * which records the object's pose and hands the obstacle to NavMesh; Update compares the current
 * pose with that record to decide when to do so again. Disabling or destroying the component takes
 * the obstacle out.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"

namespace engine {

namespace {
const auto s_type = ComponentType<NavMeshObstacle>("NavMeshObstacle")
                        .Field("m_Center", &NavMeshObstacle::m_Center)
                        .Field("m_Size", &NavMeshObstacle::m_Size)
                        .Field("m_Carving", &NavMeshObstacle::m_Carving)
                        .Field("m_CarvingMoveThreshold", &NavMeshObstacle::m_CarvingMoveThreshold)
                        .Method("SetCarving", &NavMeshObstacle::SetCarving);
}  // namespace

void NavMeshObstacle::SetCarving(bool carving) {
    if (m_Carving == carving) return;
    m_Carving = carving;
    Recarve();
}

void NavMeshObstacle::SetCenter(Vector3 center) {
    m_Center = center;
    Recarve();
}

void NavMeshObstacle::SetSize(Vector3 size) {
    m_Size = size;
    Recarve();
}

void NavMeshObstacle::WorldCorners(Vector3 (&corners)[8]) const {
    const Matrix4x4& localToWorld = GetTransform().LocalToWorldMatrix();
    const Vector3 h = m_Size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the signs of x, y and z: with m_Size (2, 4, 6), i = 5 gives
        // (1, -2, 3). m_Center is added before the transform, so the offset turns and scales with
        // the object.
        const Vector3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        corners[i] = localToWorld.MultiplyPoint3x4(m_Center + corner);
    }
}

bool NavMeshObstacle::IsCarvingMesh() const {
    return NavMesh::IsCarving(*this);
}

void NavMeshObstacle::Awake() {
    NavMesh::Touch();
}

void NavMeshObstacle::OnEnable() {
    Recarve();
}

void NavMeshObstacle::Update() {
    // Threshold in metres for moves and in degrees for turns; any change of scale re-carves.
    if (!m_Carving) return;
    const Transform& t = GetTransform();
    const float threshold = m_CarvingMoveThreshold;
    // Measured from the last carved pose, not the last frame, so slow drift adds up: 0.04 m a
    // frame against 0.1 re-carves on the third frame.
    if (Vector3::Distance(t.Position(), m_carvedPosition) > threshold ||
        Quaternion::Angle(t.Rotation(), m_carvedRotation) > threshold ||
        Vector3::Distance(t.LossyScale(), m_carvedScale) > 1e-3f)
        Recarve();
}

void NavMeshObstacle::OnDisable() {
    NavMesh::RemoveObstacle(*this);
}

void NavMeshObstacle::OnDestroy() {
    NavMesh::RemoveObstacle(*this);
}

void NavMeshObstacle::Recarve() {
    const Transform& t = GetTransform();
    // Storing the pose resets what Update measures; without it one large move would re-carve on
    // every later frame.
    m_carvedPosition = t.Position();
    m_carvedRotation = t.Rotation();
    m_carvedScale = t.LossyScale();
    NavMesh::UpdateObstacle(*this);
}

}  // namespace engine
