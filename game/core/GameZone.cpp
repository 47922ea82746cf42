/*
 * Starts a zone when the player walks in and keeps its enemy list short while it runs.
 * OnTriggerEnter filters the collider and calls Enable, which makes this the mission's current
 * zone, saves, and only then switches children on. State guards the trigger, and Reset puts it
 * back to waiting.
 */
#include "game/core/GameZone.h"

#include <algorithm>

#include "engine/physics/CharacterController.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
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

void GameZone::Update() {
    if (m_Enemies.empty()) return;
    const float now = Time::TimeSinceLevelLoad();
    if (now < TimeToUpdate) return;
    const auto dead = std::find_if(m_Enemies.begin(), m_Enemies.end(), [](const Ref<Agent>& entry) {
        const Agent* enemy = entry.Get();
        // An enemy whose object is gone counts as dead too.
        return enemy == nullptr || !enemy->IsAlive();
    });
    // One entry goes per pass, so three enemies dying together need three passes, at least 0.4 s
    // from the first removal to the last.
    if (dead != m_Enemies.end()) m_Enemies.erase(dead);
    TimeToUpdate = now + UpdatePeriod;
}

void GameZone::OnTriggerEnter(Collider& other) {
    if (State != E_State::E_WAITING_FOR_START) return;
    const ComponentPlayer* player = Player::Instance();
    const AgentHuman* agent = player != nullptr ? player->Owner() : nullptr;
    // Compares identity, so other colliders entering the box, even others of the player, do not
    // start the zone.
    if (agent == nullptr || &other != static_cast<Collider*>(agent->CharacterController())) return;
    Enable();
}

void GameZone::Enable() {
    Mission* mission = Mission::Instance();
    int index = 0;
    if (mission != nullptr) {
        mission->SetCurrentGameZone(this);
        index = mission->GameZoneIndex();
    }
    // The checkpoint takes the mission's current zone, this one, so a reload starts here.
    if (Game* game = Game::Instance()) game->Save_Save();
    if (mission != nullptr) {
        mission->Save_Save();
        // Zone 0 has no predecessor; zone 3 disables zone 2.
        if (index > 0) {
            if (GameZoneBase* previous = mission->GameZoneAt(index - 1)) previous->Disable();
        }
    }
    State = E_State::E_IN_PROGRESS;
    EnableChilds();
    EnableProps();
}

void GameZone::Disable() {
    // State stays as it is, so a started zone remains closed to the trigger until Reset.
    DisableChilds();
}

void GameZone::Reset() {
    State = E_State::E_WAITING_FOR_START;
    GameZoneBase::Reset();
    StopAllRoutines();
    ResetChilds();
    ResetProps();
}

}  // namespace game
