#include "game/ai/SpawnZoneBase.h"

#include "game/core/GameZone.h"

namespace game {
namespace {

using Base = SpawnZoneBase;

const EnumType<Base::E_ShowFirstTimeEnemy> s_showFirst("SpawnZoneBase.E_ShowFirstTimeEnemy",
                                                      {{"No", Base::E_ShowFirstTimeEnemy::No},
                                                       {"Yes", Base::E_ShowFirstTimeEnemy::Yes}});

const auto s_showFirstEnemy = RecordType<Base::ShowFirstEnemy>("SpawnZoneBase.ShowFirstEnemy")
                                  .Field("Delay", &Base::ShowFirstEnemy::Delay)
                                  .Field("Camera", &Base::ShowFirstEnemy::Camera)
                                  .Field("CameraAnim", &Base::ShowFirstEnemy::CameraAnim)
                                  .Field("FadeOutTime", &Base::ShowFirstEnemy::FadeOutTime)
                                  .Field("FadeInTime", &Base::ShowFirstEnemy::FadeInTime)
                                  .Field("PlayerFinalPos", &Base::ShowFirstEnemy::PlayerFinalPos)
                                  .Field("Enemy", &Base::ShowFirstEnemy::Enemy);

const auto s_type = ComponentType<Base>("SpawnZoneBase")
                        .Field("ShowFirstTimeEnemy", &Base::ShowFirstTimeEnemy)
                        .Field("FirstEnemyShow", &Base::FirstEnemyShow)
                        .Field("SpawnPoints", &Base::SpawnPoints)
                        .Field("SendEventWhenNumberOfEnemiesLeft", &Base::SendEventWhenNumberOfEnemiesLeft)
                        .Field("GameEventsToSend", &Base::GameEventsToSend)
                        .Field("GameEventsToSendWhenDone", &Base::GameEventsToSendWhenDone);

}  // namespace

void SpawnZoneBase::Awake() {
    m_State = E_State::E_WAITING_FOR_START;
    SendEvents = true;
    SendEventsWhenDone = true;
    m_GameObject = &Owner();
    const Transform* parent = GetTransform().Parent();
    m_MyGameZone = parent != nullptr ? parent->Owner().GetComponent<GameZone>() : nullptr;
}

GameZone* SpawnZoneBase::MyGameZone() const {
    return m_MyGameZone.Get();
}

void SpawnZoneBase::Disable() {
    StopAllRoutines();
    Owner().SetActiveRecursively(false);
}

void SpawnZoneBase::Enable() {
    if (ShowFirstTimeEnemy == E_ShowFirstTimeEnemy::Yes) {
        if (SceneObject* camera = FirstEnemyShow.Camera.Get()) camera->SetActive(false);
        if (SceneObject* enemy = FirstEnemyShow.Enemy.Get()) enemy->SetActive(false);
    }
    Owner().SetActiveRecursively(true);
}

void SpawnZoneBase::Reset() {
    StopAllRoutines();
    m_State = E_State::E_WAITING_FOR_START;
    SendEvents = true;
    SendEventsWhenDone = true;
}

}  // namespace game
