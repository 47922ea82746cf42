#pragma once
// Where the player is placed when the game zone above it is the current one. The zone takes the
// first enabled one below it; its transform gives the position and the facing, which should turn
// about the vertical only (a tilt about Z is warned about in group Quill).

#include "game/ai/SpawnPoint.h"

namespace game {

class SpawnPointPlayer : public SpawnPoint {
public:
    void Start() override;
    // Disables every player spawn point in the scene and enables this one (a level-editing aid).
    void UseAsStart();
};

}  // namespace game
