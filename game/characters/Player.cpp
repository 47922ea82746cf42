/*
 * Holds the one reference to the player's component and answers position and direction through its
 * agent.
 */
#include "game/characters/Player.h"

#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"

namespace game {

ComponentPlayer* Player::Instance() {
    return s_Instance.Get();
}

void Player::SetInstance(ComponentPlayer* player) {
    s_Instance = player;
}

void Player::ClearInstance() {
    s_Instance = nullptr;
}

Vector3 Player::Pos() {
    const ComponentPlayer* player = Instance();
    const AgentHuman* owner = player != nullptr ? player->Owner() : nullptr;
    // Zero is also a valid position, so a caller that must tell "no player" apart checks
    // Instance() first.
    return owner != nullptr ? owner->GetTransform().Position() : Vector3::Zero();
}

Vector3 Player::Dir() {
    const ComponentPlayer* player = Instance();
    const AgentHuman* owner = player != nullptr ? player->Owner() : nullptr;
    return owner != nullptr ? owner->GetTransform().Forward() : Vector3::Zero();
}

}  // namespace game
