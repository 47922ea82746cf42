#pragma once
// A place where an agent comes into play; its transform gives position and facing. The player's
// and the enemies' spawn points derive from it, so "Activate" takes either.

#include "game/foundation/Engine.h"

namespace game {

class NESController;

class SpawnPoint : public Component {
public:
    void Awake() override;
    // Raises the level-script event "On Spawn" through the dispatcher above the point, when there
    // is one.
    void OnSpawn();

private:
    Ref<NESController> m_Dispatcher;
};

}  // namespace game
