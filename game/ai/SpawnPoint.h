#pragma once
// A place where an agent comes into play; its transform gives position and facing. The player's
// and the enemies' spawn points derive from it, so "Activate" takes either. A point is not used
// again within RespawnTime seconds of its last spawn.

#include "game/foundation/Engine.h"

namespace game {

class NESController;

class SpawnPoint : public Component {
public:
    static constexpr float Size = 0.3f;  // metres, radius of the editor marker

    // Finds the level-script controller at or above the point (warned about in group Quill when
    // there is none) and sets RespawnTime to 2 s.
    void Awake() override;
    // Raises the level-script event "On Spawn" through the controller above the point, when there
    // is one.
    void OnSpawn();
    // Moves the point to 0.6 m above the ground found within 5 m below it (a level-editing aid).
    void SnapToGround();

    float RespawnTime = 2.f;  // seconds

private:
    Ref<NESController> m_Dispatcher;
};

}  // namespace game
