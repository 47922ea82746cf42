/*
 * Runs a bait from its throw to its timed end. Init launches the thrown body, lists the bait in
 * the current zone and starts the timer, while the frame and contact callbacks pass their work on
 * to the body. OnDestroy undoes what Init set up.
 */
#include "game/combat/ProjectileBait.h"

#include "engine/physics/Collision.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"

namespace game {
namespace {

const auto s_type = ComponentType<ProjectileBait>("ProjectileBait")
                        .Field("m_Speed", &ProjectileBait::m_Speed)
                        .Field("m_Timer", &ProjectileBait::m_Timer)
                        .Field("m_HitSoundLimit", &ProjectileBait::m_HitSoundLimit)
                        .Field("m_ImportantObjectType", &ProjectileBait::m_ImportantObjectType)
                        .Field("m_WaterVolume", &ProjectileBait::m_WaterVolume)
                        .Method("Init", &ProjectileBait::Init)
                        .Method("DestroyBait", &ProjectileBait::DestroyBait);

}  // namespace

void ProjectileBait::Awake() {
    m_Thrown.Wake(Owner());
}

void ProjectileBait::Init(const Item::InitData& data) {
    m_Thrown.Launch(data, m_Speed, m_HitSoundLimit);
    Mission* mission = Mission::Instance();
    if (GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr) {
        zone->RegisterImportantObject(*this);
        // The zone is remembered because the mission's current zone may be another one by the time
        // the bait has to be taken off the list.
        m_Zone = zone;
    }
    // The call goes by name, so the text must match the method registered above.
    Invoke("DestroyBait", m_Timer);
}

void ProjectileBait::Update() {
    m_Thrown.RestStep(Time::DeltaTime());
}

void ProjectileBait::OnCollisionEnter(const engine::Collision& collision) {
    // A contact with the thrower neither sounds nor refreshes the path.
    if (m_Thrown.IsOwnerContact(collision)) return;
    // A set water volume mutes the impact, but the path is refreshed either way.
    if (m_WaterVolume.Get() == nullptr) m_Thrown.ImpactSound(collision);
    m_Thrown.RefreshPath();
}

void ProjectileBait::OnCollisionStay(const engine::Collision& /*collision*/) {
    m_Thrown.RefreshPath();
}

void ProjectileBait::OnCollisionExit(const engine::Collision& /*collision*/) {
    m_Thrown.RefreshPath();
}

void ProjectileBait::DestroyBait() {
    engine::Destroy(Owner());
}

void ProjectileBait::OnDestroy() {
    CancelInvoke();
    m_Thrown.Stop();
    m_WaterVolume = nullptr;
    // Both the zone and the mission may be gone before the bait; then there is no list to leave.
    if (GameZoneBase* zone = m_Zone.Get(); zone != nullptr && Mission::Instance() != nullptr)
        zone->UnregisterImportantObject(*this);
    m_Zone = nullptr;
}

}  // namespace game
