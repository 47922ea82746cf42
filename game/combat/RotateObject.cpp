#include "game/combat/RotateObject.h"

#include "game/core/TimeManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<RotateObject>("RotateObject")
                        .Field("m_RotationSpeedX", &RotateObject::m_RotationSpeedX)
                        .Field("m_RotationSpeedY", &RotateObject::m_RotationSpeedY)
                        .Field("m_RotationSpeedZ", &RotateObject::m_RotationSpeedZ)
                        .Field("m_Mesh", &RotateObject::m_Mesh);

}  // namespace

void RotateObject::Awake() {
    // A prefab that holds its model as a child spins the whole object while the model is seen.
    if (!m_Mesh) m_Mesh = Owner().GetComponent<Renderer>();
    if (!m_Mesh) m_Mesh = Owner().GetComponentInChildren<Renderer>(true);
}

void RotateObject::Update() {
    if (Time::DeltaTime() == 0.f) return;
    if (!m_Mesh || !m_Mesh->IsVisible()) return;
    const float step = TimeManager::RealFrameTime() * m_SpeedMultiplier;
    if (step <= kMinStep) return;
    GetTransform().Rotate({step * m_RotationSpeedX, step * m_RotationSpeedY, step * m_RotationSpeedZ});
}

}  // namespace game
