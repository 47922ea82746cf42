/*
 * Burns what the beams touch and ends the cutter when its damage budget is used up. OnStart
 * collects the beams and derives the damage rate, budget and height band from the settings and the
 * enemy health. While Active, each frame spends the contacts of the beams' last casts and then
 * sets the beam length for the next ones. The base class calls the enter hooks, which switch the
 * beams on and off with the state.
 */
#include "game/combat/CutterLaser.h"

#include <algorithm>
#include <limits>

#include "game/characters/AgentHuman.h"
#include "game/combat/DirectionalMeshSensor.h"
#include "game/combat/HitZone.h"
#include "game/combat/MappingChange.h"
#include "game/core/GameplayData.h"
#include "game/effects/SemanticMaterialManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<CutterLaser>("CutterLaser")
                        .Field("m_Radius", &CutterLaser::m_Radius)
                        .Field("m_AverageKilledSec", &CutterLaser::m_AverageKilledSec)
                        .Field("m_AverageKilledNum", &CutterLaser::m_AverageKilledNum)
                        .Method("ToggleLasers", &CutterLaser::ToggleLasers);

}  // namespace

void CutterLaser::OnStart() {
    m_Lasers.clear();
    // Infinite start values let the first beam set both limits; the band then spans the lowest to
    // the highest beam.
    float low = std::numeric_limits<float>::infinity();
    float high = -std::numeric_limits<float>::infinity();
    for (DirectionalMeshSensor* beam : Owner().GetComponentsInChildren<DirectionalMeshSensor>(true)) {
        beam->m_MaxLength = m_Radius;
        // The beams stay dark during spin-up; OnEnterActive lights them.
        beam->Owner().SetActive(false);
        const float y = beam->GetTransform().Position().y;
        low = std::min(low, y);
        high = std::max(high, y);
        m_Lasers.emplace_back(beam);
    }
    // Without beams the infinities would remain, so the cutter's own height stands in.
    if (m_Lasers.empty()) low = high = GetTransform().Position().y;
    m_LayersHeightMin = low - kHeightMargin;
    m_LayersHeightMax = high + kHeightMargin;
    const float health = static_cast<float>(GameplayData::Instance().EnemyHealth());
    // With health 100 and the default settings, one beam deals 100 / 2 = 50 points per second and
    // the budget is 10 * 100 = 1000. m_AverageKilledSec must not be zero.
    m_DamageSensor = health / m_AverageKilledSec;
    m_DamageTotal = m_DamageRemaining = m_AverageKilledNum * health;
}

void CutterLaser::ToggleLasers(bool Enable) {
    for (const Ref<DirectionalMeshSensor>& beam : m_Lasers)
        if (DirectionalMeshSensor* sensor = beam.Get()) sensor->Owner().SetActive(Enable);
}

void CutterLaser::StateUpdate(float dt) {
    switch (m_State) {
        case State::Activating:
            if (SoundEnded()) EnterActive();
            break;
        case State::Active:
            // The budget is tested before the burn, so the last burning frame may take it slightly
            // below zero, and the next frame starts the spin-down.
            if (m_DamageRemaining > 0.f) ApplyDamage(dt);
            else EnterDeactivating();
            break;
        case State::Deactivating:
            if (SoundEnded()) EnterInactive();
            break;
        case State::Inactive:
            break;
    }
}

float CutterLaser::GetRadius() const {
    float distance = 0.f;
    if (!OwnerWithin(m_Radius, m_LayersHeightMin, m_LayersHeightMax, distance)) return m_Radius;
    const float length = distance - kOwnerGap;
    // An owner at 2 m gives beams of 1.7 m. At 0.4 m only 0.1 m would be left, which is under
    // kMinBeam and becomes 0, as does a negative length.
    return length < kMinBeam ? 0.f : length;
}

void CutterLaser::ApplyDamage(float DeltaTime) {
    const float radius = GetRadius();
    float dealt = 0.f;
    for (const Ref<DirectionalMeshSensor>& beam : m_Lasers) {
        DirectionalMeshSensor* sensor = beam.Get();
        if (sensor == nullptr) continue;
        // A fresh share for each beam, because the call below may cut it; at 50 points per second
        // and a frame of 0.02 s it is 1 point.
        float share = m_DamageSensor * DeltaTime;
        if (sensor->HitFound() && ApplyDamage(sensor->LastHit(), share)) dealt += share;
        // Set after the contact is read, since LastHit comes from a cast made with the earlier
        // length.
        sensor->m_MaxLength = radius;
    }
    m_DamageRemaining -= dealt;
    if (MappingChange* bar = m_LifeBar.Get()) bar->Value = m_DamageTotal > 0.f ? m_DamageRemaining / m_DamageTotal : 0.f;
}

bool CutterLaser::ApplyDamage(const HitInfo& Hit, float& Damage) {
    HitZone* zone = Hit.hitZone.Get();
    if (zone == nullptr) return false;
    if (const AgentHuman* agent = zone->Owner().GetComponentInParent<AgentHuman>(true)) {
        // Never more than the agent has left, and never a negative share (a corpse's health may
        // lie below 0), so the budget only falls by what was really burnt.
        Damage = std::clamp(agent->BlackBoard.Health, 0.f, Damage);
        if (SemanticMaterialManager* surfaces = SemanticMaterialManager::Instance())
            surfaces->SpawnProjectileImpactEffect(E_ProjectileType::None, Hit);
    }
    // A zone without an agent above it takes the full share, which also counts against the budget.
    zone->OnReceiveRangeDamage(m_Owner.Get(), Damage, Vector3::Zero(), E_WeaponID::None, E_WeaponType::Laser);
    return true;
}

}  // namespace game
