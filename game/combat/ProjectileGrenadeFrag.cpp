/*
 * Runs a grenade from throw to blast. Init launches the body, lists the grenade in the current
 * zone and starts the fuse; contacts pass through OnCollisionEnter to the virtual OnContact, which
 * may set it off early. Both ways end in Explode, which takes a pooled explosion, fills in its
 * causer and damage and destroys the grenade. OnDestroy then takes it off the zone's list.
 */
#include "game/combat/ProjectileGrenadeFrag.h"

#include <vector>

#include "engine/physics/Collision.h"
#include "game/ai/BlackBoard.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/ExplosionCache.h"
#include "game/combat/HitZone.h"
#include "game/core/GameZoneBase.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"

namespace game {
namespace {

// Ties the names used in template data, such as "Bait", to the enum's values, for fields like
// m_ImportantObjectType below.
const EnumType<E_ImportantObjectType> s_importantType("E_ImportantObjectType",
                                                      {{"Grenade", E_ImportantObjectType::Grenade},
                                                       {"GrenadeBait", E_ImportantObjectType::GrenadeBait},
                                                       {"Bait", E_ImportantObjectType::Bait},
                                                       {"DestructibleObject", E_ImportantObjectType::DestructibleObject},
                                                       {"Vomit", E_ImportantObjectType::Vomit}});

const auto s_type = ComponentType<ProjectileGrenadeFrag>("ProjectileGrenadeFrag")
                        .Field("m_HitSoundLimit", &ProjectileGrenadeFrag::m_HitSoundLimit)
                        .Field("Speed", &ProjectileGrenadeFrag::Speed)
                        .Field("DamageCoef", &ProjectileGrenadeFrag::DamageCoef)
                        .Field("m_ImportantObjectType", &ProjectileGrenadeFrag::m_ImportantObjectType)
                        .Field("m_Explosion", &ProjectileGrenadeFrag::m_Explosion)
                        .Field("m_ExplosionOffset", &ProjectileGrenadeFrag::m_ExplosionOffset)
                        .Field("m_ExplosionDelay", &ProjectileGrenadeFrag::m_ExplosionDelay)
                        .Field("m_ExplodeOnHit", &ProjectileGrenadeFrag::m_ExplodeOnHit)
                        .Field("m_WaterVolume", &ProjectileGrenadeFrag::m_WaterVolume)
                        .Method("Init", &ProjectileGrenadeFrag::Init)
                        .Method("Explode", &ProjectileGrenadeFrag::Explode);

}  // namespace

void ProjectileGrenadeFrag::Awake() {
    m_Thrown.Wake(Owner());
}

void ProjectileGrenadeFrag::Init(const Item::InitData& data) {
    m_Thrown.Launch(data, Speed, m_HitSoundLimit);
    Mission* mission = Mission::Instance();
    // Without a mission or zone the grenade still flies and explodes; it is just not listed
    // anywhere.
    if (GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr) {
        zone->RegisterImportantObject(*this);
        // Kept so that OnDestroy leaves the list it joined, even if the current zone has changed
        // since.
        m_Zone = zone;
    }
    Invoke("Explode", m_ExplosionDelay);
}

void ProjectileGrenadeFrag::Update() {
    m_Thrown.RestStep(Time::DeltaTime());
}

void ProjectileGrenadeFrag::OnCollisionEnter(const engine::Collision& collision) {
    // These checks stand before the virtual call, so a derived OnContact sees neither the
    // thrower's contacts nor any after the blast.
    if (m_Exploded || m_Thrown.IsOwnerContact(collision)) return;
    OnContact(collision);
}

void ProjectileGrenadeFrag::OnCollisionStay(const engine::Collision& /*collision*/) {
    m_Thrown.RefreshPath();
}

void ProjectileGrenadeFrag::OnCollisionExit(const engine::Collision& /*collision*/) {
    m_Thrown.RefreshPath();
}

void ProjectileGrenadeFrag::OnContact(const engine::Collision& collision) {
    const Collider* collider = collision.GetCollider();
    const HitZone* zone = collider != nullptr ? collider->Owner().GetComponent<HitZone>() : nullptr;
    const AgentHuman* agent = ThrownBody::StruckAgent(collision);
    // With m_ExplodeOnHit off, every contact bounces. With it on, a struck agent's blackboard
    // alone decides, and a hit zone counts only where no agent was found; an agent that refuses
    // grenades is therefore bounced off even when its collider has a zone.
    if (m_ExplodeOnHit && ((agent != nullptr && agent->BlackBoard.GrenadesExplodeOnHit) ||
                           (agent == nullptr && zone != nullptr))) {
        Explode();
        return;
    }
    m_Thrown.ImpactSound(collision);
    m_Thrown.RefreshPath();
}

void ProjectileGrenadeFrag::Explode() {
    if (m_Exploded) return;
    // Set before anything else happens, so a second call, from the fuse or from a contact, returns
    // at the top and makes no second blast.
    m_Exploded = true;
    CancelInvoke("Explode");
    Mission* mission = Mission::Instance();
    if (m_Explosion != nullptr && mission != nullptr) {
        // Nodes the blast must not be blocked by; the thrower is added only while it still exists.
        std::vector<Ref<Transform>> exempt{&GetTransform()};
        AgentHuman* thrower = m_Thrown.Owner();
        if (thrower != nullptr) exempt.emplace_back(&thrower->GetTransform());
        const Transform& transform = GetTransform();
        // The offset is added in world axes and does not turn with the grenade: (0, 0.5, 0) lifts
        // the blast half a metre however the body has tumbled. The pool may give null, and then
        // there is no blast.
        if (Explosion* explosion = mission->Explosions().Get(m_Explosion, transform.Position() + m_ExplosionOffset,
                                                             transform.Rotation(), std::move(exempt))) {
            explosion->causer = thrower;
            // With a coefficient of 2 and an enemy health of 50 the blast deals 100.
            explosion->damage = DamageCoef * static_cast<float>(GameplayData::Instance().EnemyHealth());
        }
    }
    // Reached without a prefab, a mission or an explosion too, so a spent grenade never stays
    // behind.
    engine::Destroy(Owner());
}

void ProjectileGrenadeFrag::OnDestroy() {
    // Drops a fuse still pending when the grenade is removed by something other than Explode.
    CancelInvoke();
    m_Explosion = nullptr;
    m_WaterVolume = nullptr;
    m_Thrown.Stop();
    // No zone may keep a grenade that is gone.
    if (GameZoneBase* zone = m_Zone.Get(); zone != nullptr && Mission::Instance() != nullptr)
        zone->UnregisterImportantObject(*this);
    m_Zone = nullptr;
}

}  // namespace game
