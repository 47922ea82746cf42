#include "game/core/DestructibleObject.h"

#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <limits>

#include "game/ai/AttackPoint.h"
#include "game/characters/Agent.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/HitZone.h"
#include "game/combat/MeleeDamageData.h"
#include "game/combat/Projectile.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"
#include "game/core/NESActionAttribute.h"

namespace game {
namespace {

const auto s_type = ComponentType<DestructibleObject>("DestructibleObject")
                        .Field("Health", &DestructibleObject::Health)
                        .Field("m_IsImportantObject", &DestructibleObject::m_IsImportantObject)
                        .Method("Enable", &DestructibleObject::Enable)
                        .Method("Disable", &DestructibleObject::Disable)
                        .Field("m_AttackAnims", &DestructibleObject::m_AttackAnims);
const auto& s_enable = NESActionAttribute::Declare<DestructibleObject>("Enable");
const auto& s_disable = NESActionAttribute::Declare<DestructibleObject>("Disable");

}  // namespace

void DestructibleObject::Awake() {
    m_TotalHP = Health;
    AttackPoints.clear();
    for (AttackPoint* point : Owner().GetComponentsInChildren<AttackPoint>(true)) AttackPoints.emplace_back(point);
}

void DestructibleObject::OnEnable() {
    RegisterWithZone();
}

void DestructibleObject::OnDisable() {
    UnregisterFromZone();
}

void DestructibleObject::Enable() {
    RegisterWithZone();
}

void DestructibleObject::Disable() {
    UnregisterFromZone();
}

void DestructibleObject::RegisterWithZone() {
    Mission* mission = Mission::Instance();
    GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr;
    // Listed once: the zone keeps every registration it is given.
    if (zone == nullptr || m_Zone.Get() == zone) return;
    if (GameZoneBase* previous = m_Zone.Get()) previous->UnregisterImportantObject(*this);
    zone->RegisterImportantObject(*this);
    m_Zone = zone;
}

void DestructibleObject::UnregisterFromZone() {
    if (GameZoneBase* zone = m_Zone.Get()) zone->UnregisterImportantObject(*this);
    m_Zone = nullptr;
}

float DestructibleObject::HealthCoef() const {
    if (!(m_TotalHP > 0.f)) return 0.f;
    return std::clamp(Health / m_TotalHP, 0.f, 1.f);
}

void DestructibleObject::Compact() {
    std::erase_if(m_RegisteredAgents, [](const Ref<Agent>& agent) { return agent.IsNull(); });
}

AttackPoint* DestructibleObject::FindAttackPoint(const Agent* agent) const {
    for (const Ref<AttackPoint>& ref : AttackPoints) {
        AttackPoint* point = ref.Get();
        if (point == nullptr) continue;
        if (point->RegisteredAgent.Get() == agent) return point;
    }
    return nullptr;
}

Transform* DestructibleObject::GetAttackPoint(const Agent* agent) const {
    if (agent == nullptr) return nullptr;
    AttackPoint* point = FindAttackPoint(agent);
    return point != nullptr ? point->Transform.Get() : nullptr;
}

void DestructibleObject::RegisterAgent(Agent* agent) {
    if (agent == nullptr) return;
    Compact();
    for (const Ref<Agent>& held : m_RegisteredAgents)
        if (held.Get() == agent) return;
    m_RegisteredAgents.emplace_back(agent);
    AttackPoint* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const Vector3 position = agent->Position();
    for (const Ref<AttackPoint>& ref : AttackPoints) {
        AttackPoint* point = ref.Get();
        if (point == nullptr || !point->RegisteredAgent.IsNull()) continue;
        const float distance = (point->GetTransform().Position() - position).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    if (nearest != nullptr) nearest->RegisteredAgent = agent;
}

void DestructibleObject::UnregisterAgent(Agent* agent) {
    if (agent == nullptr) return;
    std::erase_if(m_RegisteredAgents, [agent](const Ref<Agent>& held) { return held.IsNull() || held.Get() == agent; });
    for (const Ref<AttackPoint>& ref : AttackPoints)
        if (AttackPoint* point = ref.Get(); point != nullptr && point->RegisteredAgent.Get() == agent)
            point->RegisteredAgent = nullptr;
}

int DestructibleObject::GetRegisteredAgentsCount() const {
    return static_cast<int>(std::count_if(m_RegisteredAgents.begin(), m_RegisteredAgents.end(),
                                          [](const Ref<Agent>& agent) { return !agent.IsNull(); }));
}

void DestructibleObject::TakeDamage(Agent* /*attacker*/, float damage) {
    if (damage > 0.f) Health = std::max(0.f, Health - damage);
}

void DestructibleObject::OnHitZoneMeleeDamage(HitZone& zone, MeleeDamageData& Data) {
    TakeDamage(Data.Attacker.Get(), Data.Damage * zone.DamageModifier);
}

void DestructibleObject::OnHitZoneProjectileHit(HitZone& zone, Projectile& projectile) {
    projectile.hitProcessed = true;
    TakeDamage(projectile.Agent().Get(), projectile.Damage() * zone.DamageModifier);
}

void DestructibleObject::OnHitZoneRangeDamage(HitZone& zone, Agent* attacker, float damage, const Vector3& /*impulse*/,
                                              E_WeaponID /*weaponID*/, E_WeaponType /*weaponType*/) {
    TakeDamage(attacker, damage * zone.DamageModifier);
}

}  // namespace game
