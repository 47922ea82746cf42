/*
 * Grows and fades a line: InitTrail starts the clock and lays two vertices, AddTrailPos and
 * UpdateTrailPos then work on the last vertex, and Update lowers the alpha by the clock's age.
 * Without a line renderer the vertex calls do nothing.
 */
#include "game/combat/ProjectileTrail.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"

namespace game {
namespace {

const auto s_type = ComponentType<ProjectileTrail>("ProjectileTrail")
                        .Field("m_BeamNoFadeDuration", &ProjectileTrail::m_BeamNoFadeDuration)
                        .Field("m_BeamFadeDuration", &ProjectileTrail::m_BeamFadeDuration);

}  // namespace

void ProjectileTrail::Awake() {
    m_LineRenderer = GetComponent<engine::LineRenderer>();
}

void ProjectileTrail::InitTrail(Vector3 pos) {
    m_InitTimer = Time::TimeSinceLevelLoad();
    m_TrailInitPos = pos;
    engine::LineRenderer* line = m_LineRenderer.Get();
    if (line == nullptr) return;
    line->SetUseWorldSpace(true);
    m_VertexCount = 2;
    line->SetPositionCount(m_VertexCount);
    line->SetPosition(0, pos);
    line->SetPosition(1, pos);
}

void ProjectileTrail::AddTrailPos(Vector3 pos) {
    engine::LineRenderer* line = m_LineRenderer.Get();
    if (line == nullptr || m_VertexCount == 0) return;
    // The last vertex is a loose end that later calls move. From A, A, adding B gives A, B, B, and
    // UpdateTrailPos(C) then gives A, B, C.
    line->SetPosition(m_VertexCount - 1, pos);
    ++m_VertexCount;
    line->SetPositionCount(m_VertexCount);
    line->SetPosition(m_VertexCount - 1, pos);
}

void ProjectileTrail::UpdateTrailPos(Vector3 pos) {
    engine::LineRenderer* line = m_LineRenderer.Get();
    if (line == nullptr || m_VertexCount == 0) return;
    line->SetPosition(m_VertexCount - 1, pos);
}

bool ProjectileTrail::IsVisible() const {
    return Time::TimeSinceLevelLoad() - m_InitTimer < m_BeamNoFadeDuration + m_BeamFadeDuration;
}

void ProjectileTrail::Update() {
    const float age = Time::TimeSinceLevelLoad() - m_InitTimer;
    // A fade duration of 0 has to leave here, as it is the divisor below.
    if (age <= m_BeamNoFadeDuration || m_BeamFadeDuration <= 0.f) return;
    engine::LineRenderer* line = m_LineRenderer.Get();
    if (line == nullptr) return;
    const std::shared_ptr<Material> material = line->GetMaterial();
    if (material == nullptr) return;
    Color tint = material->GetColor("_TintColor");
    // With 1 s of full strength and 2 s of fading, age 2 gives alpha 0.5 and age 3 gives 0; max
    // holds it there afterwards.
    tint.a = std::max(0.f, 1.f - (age - m_BeamNoFadeDuration) / m_BeamFadeDuration);
    material->SetColor("_TintColor", tint);
}

}  // namespace game
