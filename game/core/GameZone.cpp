#include "game/core/GameZone.h"

#include "engine/physics/CharacterController.h"
#include "game/core/Checkpoint.h"
#include "game/core/Game.h"
#include "game/core/Mission.h"

namespace game {
namespace {

const auto s_type = ComponentType<GameZone>("GameZone")
                        .Method("Enable", &GameZone::Enable)
                        .Method("Disable", &GameZone::Disable);

}  // namespace

void GameZone::Awake() {
    m_GameObject = &Owner();
    CollectChilds(false);
}

void GameZone::Start() {
    Initialize();
    TimeToUpdate = Time::TimeSinceLevelLoad() + UpdatePeriod;
}

void GameZone::OnTriggerEnter(Collider& other) {
    if (State != E_State::E_WAITING_FOR_START) return;
    Mission* mission = Mission::Instance();
    if (mission == nullptr) return;
    SceneObject* player = mission->PlayerAgent();
    if (player == nullptr || dynamic_cast<engine::CharacterController*>(&other) == nullptr) return;
    if (&other.Owner() != player) return;
    Enable();
}

void GameZone::Enable() {
    Mission* mission = Mission::Instance();
    int index = 0;
    if (mission != nullptr) {
        mission->SetCurrentGameZone(this);
        index = mission->GameZoneIndex();
    }
    // The zone's own index goes with the checkpoint, so a reload starts here.
    if (Game* game = Game::Instance()) {
        Checkpoint::Save(NameOf(game->GameType()), SceneLoader::LoadedLevelName(), index);
    }
    if (mission != nullptr) {
        mission->Save_Save();
        if (index > 0) {
            if (GameZoneBase* previous = mission->GameZoneAt(index - 1)) previous->Disable();
        }
    }
    State = E_State::E_IN_PROGRESS;
    EnableChilds();
}

void GameZone::Disable() {
    DisableChilds();
}

void GameZone::Reset() {
    State = E_State::E_WAITING_FOR_START;
    GameZoneBase::Reset();
    StopAllRoutines();
    ResetChilds();
}

}  // namespace game
