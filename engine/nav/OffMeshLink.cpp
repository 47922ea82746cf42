/*
 * Lets level-placed links be switched and repriced while the game runs. The setters store the new
 * value before they call NavMesh::RefreshLink, and enabling or disabling the component makes the
 * same call, so NavMesh is told after each of these changes.
 */
#include "engine/nav/OffMeshLink.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"

namespace engine {

namespace {
const auto s_type = ComponentType<OffMeshLink>("OffMeshLink")
                        .Field("m_Start", &OffMeshLink::m_Start)
                        .Field("m_End", &OffMeshLink::m_End)
                        .Field("m_BiDirectional", &OffMeshLink::m_BiDirectional)
                        .Field("m_Activated", &OffMeshLink::m_Activated)
                        .Field("m_CostOverride", &OffMeshLink::m_CostOverride)
                        .Field("m_Area", &OffMeshLink::m_Area)
                        .Method("SetActivated", &OffMeshLink::SetActivated)
                        .Method("SetCostOverride", &OffMeshLink::SetCostOverride);
}  // namespace

void OffMeshLink::SetActivated(bool activated) {
    m_Activated = activated;
    NavMesh::RefreshLink(*this);
}

void OffMeshLink::SetCostOverride(float cost) {
    m_CostOverride = cost;
    NavMesh::RefreshLink(*this);
}

bool OffMeshLink::IsUsable() const {
    // All three conditions must hold: a link whose destruction has been requested already counts
    // as unusable, even while m_Activated is still true.
    return m_Activated && IsActiveAndEnabled() && !IsDestroyRequested();
}

void OffMeshLink::Awake() {
    NavMesh::Touch();
}
void OffMeshLink::OnEnable() {
    NavMesh::RefreshLink(*this);
}
void OffMeshLink::OnDisable() {
    NavMesh::RefreshLink(*this);
}

}  // namespace engine
