/*
 * Registers the player's spawn point, warns at start about a tilted one and can make one point the
 * only enabled one.
 */
#include "game/ai/SpawnPointPlayer.h"

#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = ComponentType<SpawnPointPlayer>("SpawnPointPlayer");

}  // namespace

void SpawnPointPlayer::Start() {
    if (GetTransform().Rotation().EulerAngles().z != 0.f)
        Log::Warning(E_LogGroup::Quill,
                     "SpawnPointPlayer::Start() ... '" + Owner().Name() + "' rotation around Z isn't zero!");
}

void SpawnPointPlayer::UseAsStart() {
    for (SpawnPointPlayer* point : engine::FindObjectsOfType<SpawnPointPlayer>(true))
        point->SetEnabled(false);
    // Comes after the loop, which may have disabled this point too.
    SetEnabled(true);
}

}  // namespace game
