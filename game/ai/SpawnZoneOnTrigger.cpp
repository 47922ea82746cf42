/*
 * Starts a waiting zone when the collider that enters is the player's own character controller, so
 * zombies passing through have no effect.
 */
#include "game/ai/SpawnZoneOnTrigger.h"

#include "engine/physics/CharacterController.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"

namespace game {
namespace {

const auto s_type = ComponentType<SpawnZoneOnTrigger>("SpawnZoneOnTrigger");

}  // namespace

void SpawnZoneOnTrigger::OnTriggerEnter(Collider& other) {
    if (m_State != E_State::E_WAITING_FOR_START) return;
    const ComponentPlayer* player = Player::Instance();
    const AgentHuman* owner = player != nullptr ? player->Owner() : nullptr;
    const engine::CharacterController* controller = owner != nullptr ? owner->CharacterController() : nullptr;
    // Both sides are compared as Collider pointers: this tests for the same object, not for a
    // type.
    if (controller == nullptr || static_cast<const Collider*>(controller) != &other) return;
    StartSpawn();
}

}  // namespace game
